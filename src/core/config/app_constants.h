#pragma once

#include <QString>

struct AppConstants {
    // Every HTTP request carries it; streams too unless the playlist names its own agent.
    static inline const QString USER_AGENT_DEFAULT = QStringLiteral("Vexora 4K Player");
};
