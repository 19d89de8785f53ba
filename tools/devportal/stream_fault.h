#pragma once

#include <QString>
#include <optional>

// A way for one stream to fail on purpose (--stream-fault ID=KIND), so the player's reactions
// to broken channels can be seen and tested: "404", "403" and "500" answer that status; "garbage"
// sends endless bytes that are not a transport stream; "cut:N" sends N seconds of the live
// loop and closes the connection; "stall:N" sends N seconds and then nothing, staying open.
struct StreamFault {
    enum class Kind { notFound, forbidden, serverError, garbage, cut, stall };

    Kind kind = Kind::notFound;
    int seconds = 0; // cut and stall only

    // Nothing for a text that names no fault.
    static std::optional<StreamFault> parse(const QString& text);
    // The KIND text it was parsed from.
    QString text() const;
};
