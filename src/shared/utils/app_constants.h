#pragma once

#include <QString>

struct AppConstants {
    static inline const QString USER_AGENT_DEFAULT = QStringLiteral("Vexora 4K Player");
    // Set by playlist selection; reaches the media player only. HTTP requests always carry
    // USER_AGENT_DEFAULT.
    static inline QString USER_AGENT = USER_AGENT_DEFAULT;
};
