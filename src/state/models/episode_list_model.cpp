/*
 * Holds a series' episodes and picks those of one season. Loading records also files each
 * episode's season in a group index, so choosing a season compares integers rather than strings
 * across the list. The picked positions keep the record order, and the search text plays no part
 * in the picking here.
 */
#include "state/models/episode_list_model.h"

#include <ranges>

EpisodeListModel::EpisodeListModel(QObject* parent) : SearchableListModel(parent) {}

void EpisodeListModel::setRecords(const EpisodeList& records) {
    replaceRecords([&] {
        m_records = records;
        // Groups are matched to episodes by position. Without clearing, the new seasons would be
        // appended behind the old ones and groupAt() would answer for the wrong episodes.
        m_seasons.clear();
        m_seasons.reserve(records.size());
        indexRecords(records, [this](const EpisodeModel& episode) { m_seasons.append(episode.season); });
    });
}

void EpisodeListModel::replaceRecord(int record, const std::shared_ptr<EpisodeModel>& replacement) {
    // A position outside the current list is ignored.
    if (record < 0 || record >= m_records.size())
        return;
    // The season index is not updated here, so a copy with another season would stay listed under
    // the old one.
    m_records[record] = replacement;
    repaintRecord(record);
}

QVariant EpisodeListModel::data(const QModelIndex& index, int role) const {
    const EpisodeModel* episode = recordIn(m_records, index);
    if (!episode)
        return {};
    switch (role) {
    case IdRole:
        return episode->id;
    case TitleRole:
        return episode->title;
    case IconRole:
        return episode->icon;
    case SeasonRole:
        return episode->season;
    case DurationRole:
        return episode->duration;
    case OverviewRole:
        return episode->overview;
    case WatchedRole:
        return episode->watched;
    case ProgressRole:
        return episode->progress;
    default:
        return {};
    }
}

QHash<int, QByteArray> EpisodeListModel::roleNames() const {
    return {{IdRole, "id"},           {TitleRole, "title"},       {IconRole, "icon"},
            {SeasonRole, "season"},   {DurationRole, "duration"}, {OverviewRole, "overview"},
            {WatchedRole, "watched"}, {ProgressRole, "progress"}};
}

QList<int> EpisodeListModel::candidateRecords() {
    const int season = m_seasons.groupOf(m_seasonNumber);
    // A season number without a group matches no episode, so the scan is skipped and the list is
    // empty.
    if (season < 0)
        return {};
    return pick(std::views::iota(0, int(m_records.size())),
                [this, season](int record) { return m_seasons.groupAt(record) == season; });
}
