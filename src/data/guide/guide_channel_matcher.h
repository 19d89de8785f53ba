#pragma once

#include "data/guide/guide_channel_target.h"

#include <QByteArray>
#include <QHash>
#include <QList>

// Finds the playlist channels a guide channel serves. A playlist channel takes the guide channel
// whose id is its tvg-id (case ignored); without one, a guide channel one of whose display names
// is its tvg-name; without that, one named like the channel itself. Names are compared ignoring
// case, spaces and underscores, so "Channel One", "channel_one" and "CHANNELONE" are one name.
class GuideChannelMatcher {
public:
    enum Level { ById = 1, ByGuideName = 2, ByName = 3, Unmatched = 4 };
    struct Match {
        int target;
        Level level;
    };

    explicit GuideChannelMatcher(const QList<GuideChannelTarget>& targets);

    // Every target the guide channel serves, with how well (a target appears once, at its best).
    QList<Match> matches(QByteArrayView id, const QList<QByteArray>& displayNames) const;
    // The targets whose tvg-id is `id`: a programme names its channel by id alone.
    QList<int> byId(QByteArrayView id) const;

    static QByteArray normalizedName(QByteArrayView name);

private:
    QHash<QByteArray, QList<int>> m_ids;         // lower-case tvg-id
    QHash<QByteArray, QList<int>> m_guideNames;  // normalized tvg-name
    QHash<QByteArray, QList<int>> m_names;       // normalized channel name
};
