/*
 * Indexes the playlist channels by lower-cased id, by normalized guide name and by normalized own
 * name, and answers lookups from those tables. The tables hold positions in the list given to the
 * constructor, so results make sense only against a list in that same order; nothing changes the
 * tables after construction.
 */
#include "data/guide/guide_channel_matcher.h"

#include <QString>

GuideChannelMatcher::GuideChannelMatcher(const QList<GuideChannelTarget>& targets) {
    for (int i = 0; i < targets.size(); ++i) {
        const GuideChannelTarget& target = targets[i];
        if (!target.guideId.isEmpty())
            m_ids[target.guideId.toUtf8().toLower()].append(i);
        // Names that normalize to nothing, such as "_ _", are not indexed; otherwise a blank
        // display name would match all such channels.
        const QByteArray guideName = normalizedName(target.guideName.toUtf8());
        if (!guideName.isEmpty())
            m_guideNames[guideName].append(i);
        const QByteArray name = normalizedName(target.name.toUtf8());
        if (!name.isEmpty())
            m_names[name].append(i);
    }
}

QByteArray GuideChannelMatcher::normalizedName(QByteArrayView name) {
    // Case folding needs the whole of Unicode for names like "Первый канал".
    const QString folded = QString::fromUtf8(name).toCaseFolded();
    QString kept;
    kept.reserve(folded.size());
    for (const QChar c : folded) {
        if (c != u'_' && !c.isSpace())
            kept.append(c);
    }
    return kept.toUtf8();
}

QList<int> GuideChannelMatcher::byId(QByteArrayView id) const {
    return m_ids.value(id.toByteArray().toLower());
}

QList<GuideChannelMatcher::Match> GuideChannelMatcher::matches(QByteArrayView id,
                                                               const QList<QByteArray>& displayNames) const {
    QList<Match> found;
    const auto add = [&found](int target, Level level) {
        // A target met again keeps its lowest level: found by its own name (3) and then by its
        // guide name (2), it ends at 2.
        for (Match& match : found) {
            if (match.target == target) {
                match.level = std::min(match.level, level);
                return;
            }
        }
        found.append({target, level});
    };
    for (const int target : byId(id))
        add(target, ById);
    for (const QByteArray& displayName : displayNames) {
        const QByteArray name = normalizedName(displayName);
        for (const int target : m_guideNames.value(name))
            add(target, ByGuideName);
        for (const int target : m_names.value(name))
            add(target, ByName);
    }
    return found;
}
