/*
 * Keeps the seasons and episodes of one open series, together with the user's selection. A load
 * fills both lists, either with the series' own records or with ones built from panel details and
 * stored marks. Marking goes the other way: the repository stores the mark first, then the loaded
 * record is swapped for a changed copy. Loading leaves the selection and search text as they are;
 * clear resets them.
 */
#include "state/episodes/episode_store.h"

#include "state/content/content_store.h"
#include "data/content/series_episodes.h"
#include "data/records/episode_keys.h"
#include "state/player/player_repository.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "data/session/panel_session.h"

#include <QPointer>

#include <algorithm>

// Only references are kept, so all four collaborators must outlive the store.
EpisodeStore::EpisodeStore(ContentStore& contentStore, const StorageRepository& storage,
                           PlayerRepository& player, const PanelSession& panel, QObject* parent)
    : QObject(parent), m_contentStore(contentStore), m_storage(storage), m_player(player), m_panel(panel) {}

void EpisodeStore::loadEpisodes(const std::shared_ptr<ContentModel>& series, const QJsonObject& details) {
    // Dropped before any branch: replaceEpisode writes into this series, so one left from an
    // earlier M3U load would still be searched after a panel load.
    m_m3uSeries.reset();
    if (!series) {
        setLists({}, {});
        setLoadFailed(true);
        return;
    }
    if (m_panel.isM3u()) {
        // The M3U parser already attached the series' seasons and episodes.
        m_m3uSeries = series;
        setLists(series->seasons, series->episodes);
        setLoadFailed(false);
        return;
    }
    const SeriesEpisodes::Marks marks{m_storage.getFavoriteContents(ContentsType::episode),
                                      m_storage.getWatchedContents(ContentsType::episode),
                                      m_storage.getListData(StorageKeys::continueWatchEpisodes)};
    const auto result = SeriesEpisodes::fromDetails(*series, details, marks, qtTrId("season"));
    if (!result) {
        setLists({}, {});
        setLoadFailed(true);
        return;
    }
    setLists(result->seasons, result->episodes);
    setLoadFailed(false);
}

void EpisodeStore::setLists(const SeasonList& seasons, const EpisodeList& episodes) {
    // Lists compare by their records' identity: a new load is new records.
    if (m_seasons != seasons) {
        m_seasons = seasons;
        Q_EMIT seasonsChanged();
    }
    if (m_episodes != episodes) {
        m_episodes = episodes;
        Q_EMIT episodesChanged();
    }
}

void EpisodeStore::setLoadFailed(bool failed) {
    if (m_loadFailed == failed)
        return;
    m_loadFailed = failed;
    Q_EMIT loadFailedChanged();
}

void EpisodeStore::selectSeason(int index) {
    if (index == m_selectedSeasonIndex)
        return;
    m_selectedSeasonIndex = index;
    Q_EMIT selectedSeasonIndexChanged();
    // Episode indices count within a season, so the old one means nothing in the new season. From
    // season 1, episode 4, selectSeason(2) ends at season 2, episode -1; the season signal comes
    // first.
    setSelectedEpisodeIndex(-1);
}

void EpisodeStore::selectEpisode(int index) {
    setSelectedEpisodeIndex(index);
}

void EpisodeStore::setSelectedEpisodeIndex(int index) {
    if (index == m_selectedEpisodeIndex)
        return;
    m_selectedEpisodeIndex = index;
    Q_EMIT selectedEpisodeIndexChanged();
}

void EpisodeStore::setSearchTitle(const QString& title) {
    if (m_searchTitle == title)
        return;
    m_searchTitle = title;
    Q_EMIT searchTitleChanged();
}

void EpisodeStore::clear() {
    m_m3uSeries.reset();
    setLists({}, {});
    setLoadFailed(false);
    setSearchTitle(QString());
    selectSeason(0);
    // Needed besides selectSeason: with season 0 already selected that call returns early and
    // would keep the episode.
    setSelectedEpisodeIndex(-1);
}

QCoro::Task<> EpisodeStore::markWatched(QString key) {
    // The store may be destroyed while the coroutine waits; the pointer then turns null and the
    // code after the wait touches no member.
    QPointer<EpisodeStore> self(this);
    const QString seriesId = EpisodeKeys::seriesIdOf(key);
    const QString episodeId = EpisodeKeys::episodeIdOf(key);

    const QStringList watchedEpisodes = m_storage.getWatchedContents(ContentsType::episode);
    // Judged before this episode is stored, or its own key would make the series look seen. With
    // "12-7" stored, key "12-8" finds series 12 already seen.
    const bool seriesSeen =
        m_storage.getWatchedContents(ContentsType::series).contains(seriesId) ||
        std::any_of(watchedEpisodes.begin(), watchedEpisodes.end(), [&seriesId](const QString& stored) {
            return EpisodeKeys::seriesIdOf(stored) == seriesId;
        });
    if (!seriesSeen) {
        // Sent, not awaited: the series becomes watched with its first watched episode.
        QCoro::Task<> marking = m_contentStore.markWatched(ContentsType::series, seriesId);
    }

    auto storing = m_player.watched(ContentsType::episode, key);
    co_await storing;
    if (!self)
        co_return;
    replaceEpisode(episodeId, [](EpisodeModel& episode) { episode.watched = true; });
}

QCoro::Task<> EpisodeStore::saveResumePosition(QString key, double progress) {
    QPointer<EpisodeStore> self(this);
    auto storing = m_player.saveToContinueWatching(ContentsType::episode, key, progress);
    co_await storing;
    if (!self)
        co_return;
    // Resume keys join the ids with a colon, not a dash, hence the other lookup function. The list
    // is searched only after the wait, since a load may have replaced it meanwhile.
    replaceEpisode(EpisodeKeys::episodeIdOfResumeKey(key),
                   [progress](EpisodeModel& episode) { episode.progress = progress; });
}

void EpisodeStore::replaceEpisode(const QString& id, const std::function<void(EpisodeModel&)>& change) {
    const auto found = std::find_if(m_episodes.begin(), m_episodes.end(),
                                    [&id](const auto& episode) { return episode->id == id; });
    if (found == m_episodes.end())
        return;
    const int position = int(found - m_episodes.begin());
    const std::shared_ptr<EpisodeModel> previous = *found;
    auto replacement = std::make_shared<EpisodeModel>(*previous);
    change(*replacement);
    m_episodes[position] = replacement;
    // Both lists share records but are separate QList values, so writing to one leaves the old
    // record in the other. Without this step, reopening the series would bring back the old mark.
    if (m_m3uSeries) {
        const qsizetype at = m_m3uSeries->episodes.indexOf(previous);
        if (at >= 0)
            m_m3uSeries->episodes[at] = replacement;
    }
    Q_EMIT episodeReplaced(position);
}
