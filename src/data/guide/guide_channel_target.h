#pragma once

#include <QString>

// A playlist channel that wants a guide: `key` names it in the guide file (the caller's own id),
// `guideId` and `guideName` are its tvg-id and tvg-name (empty when the list has none), `name` the
// name it is listed under. Programmes that end at or before `keepFrom` (epoch seconds) are not kept.
struct GuideChannelTarget {
    QString key;
    QString guideId;
    QString guideName;
    QString name;
    qint64 keepFrom = 0;
};
