#pragma once

#include <QString>
#include <optional>

// Text that panels send Base64-encoded (programme titles and descriptions).
class Base64Text {
public:
    // The UTF-8 text under the Base64; nothing when either layer is malformed.
    static std::optional<QString> decode(const QString& text);
};
