#pragma once

#include <QString>

// One programme of a channel's guide; times are epoch seconds, [start, stop).
struct GuideProgramme {
    qint64 start = 0;
    qint64 stop = 0;
    QString title;
    QString subTitle;
    QString description;

    bool operator==(const GuideProgramme&) const = default;
};
