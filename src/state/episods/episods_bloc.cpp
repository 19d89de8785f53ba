/*
 * Turns each call into an event, handles it in a coroutine and publishes the outcome as a new
 * state copied from the current one. The status names the latest step, so a search or a selection
 * overwrites LOADED while the lists stay. Loading, searching and clearing finish without waiting;
 * selecting pauses between two states, and marking waits for the repository. Marks are written
 * into the shared episode records themselves, and episodMarked tells which one changed.
 */
#include "state/episods/episods_bloc.h"

#include "core/util/owned_pause.h"
#include "data/content/series_episodes.h"
#include "data/records/episode_keys.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_bloc.h"
#include "state/player/player_repository.h"

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr auto selectionPause = 10ms;

// The first match, or null. The pointer is the list's own record, so a write through it shows
// wherever that record is shared.
std::shared_ptr<EpisodModel> findById(const EpisodList& episods, const QString& id) {
    const auto found =
        std::find_if(episods.begin(), episods.end(), [&id](const auto& e) { return e->id == id; });
    return found == episods.end() ? nullptr : *found;
}

} // namespace

EpisodsBloc::EpisodsBloc(ContentBloc& contentBloc, const StorageRepository& storage, PlayerRepository& player,
                         const PanelSession& panel, QObject* parent)
    : Bloc(EpisodsState(), parent), m_contentBloc(contentBloc), m_storage(storage), m_player(player),
      m_panel(panel) {}

// No coroutine itself, like the other senders. The handler takes the event by value, so the moved
// arguments live in the coroutine's frame across waits.
QCoro::Task<> EpisodsBloc::loadEpisods(std::shared_ptr<ContentModel> series, QJsonObject details) {
    return onLoadEpisods(LoadEpisods{std::move(series), std::move(details)});
}

QCoro::Task<> EpisodsBloc::selectEpisod(bool isSeason, int index) {
    return onSelectEpisod(SelectEpisod{isSeason, index});
}

QCoro::Task<> EpisodsBloc::watched(QString key) {
    return onWatchedEpisod(WatchedEpisod{std::move(key)});
}

QCoro::Task<> EpisodsBloc::addToContinueEpisods(QString key, double progress) {
    return onAddToContinueEpisods(AddToContinueEpisods{std::move(key), progress});
}

QCoro::Task<> EpisodsBloc::searchTitle(QString title) {
    return onSearchEpisodsTitle(SearchEpisodsTitle{std::move(title)});
}

QCoro::Task<> EpisodsBloc::clear() {
    return onClearEpisods(ClearEpisods{});
}

// QCoro starts a task at once and nothing here waits, so LOADING and the final state are both
// published before the caller gets the task back.
QCoro::Task<> EpisodsBloc::onLoadEpisods(LoadEpisods event) {
    // Empties the lists first; FAILED below names no fields, so a failed load keeps these empty
    // lists rather than the previous series' episodes.
    publish(
        state().copyWith(EpisodsProcessStatus::LOADING, {.seasons = SeasonList(), .episods = EpisodList()}));
    if (!event.series) {
        publish(state().copyWith(EpisodsProcessStatus::FAILED));
        co_return;
    }
    // The state takes the series' own record pointers, so later marks also reach the series.
    if (m_panel.isM3u()) {
        // The M3U parser already attached the series' seasons and episodes.
        publish(state().copyWith(EpisodsProcessStatus::LOADED,
                                 {.seasons = event.series->seasons, .episods = event.series->episodes}));
        co_return;
    }
    const StorageRepository& storage = m_storage;
    const SeriesEpisodes::Marks marks{storage.getFavoriteContents(ContentsType::episod),
                                      storage.getWatchedContents(ContentsType::episod),
                                      storage.getListData(StorageKeys::continueWatchEpisods)};
    const auto result = SeriesEpisodes::fromDetails(*event.series, event.details, marks, qtTrId("season"));
    if (!result) {
        publish(state().copyWith(EpisodsProcessStatus::FAILED));
        co_return;
    }
    publish(state().copyWith(EpisodsProcessStatus::LOADED,
                             {.seasons = result->seasons, .episods = result->episods}));
}

QCoro::Task<> EpisodsBloc::onSelectEpisod(SelectEpisod event) {
    if (event.isSeason) {
        if (event.index == state().selectedSeasonIndex)
            co_return;
        publish(state().copyWith(EpisodsProcessStatus::SELECT_SEASON));
        OwnedPause pause(this, selectionPause);
        // A false result ends the handler before it reads the state again; no SELECTED_SEASON
        // follows.
        if (!co_await pause)
            co_return;
        // The episode index counts within a season, so both change in one state. The state
        // comparison ignores the indices; only the status makes this state differ from the one
        // before the pause.
        publish(state().copyWith(EpisodsProcessStatus::SELECTED_SEASON,
                                 {.selectedSeasonIndex = event.index, .selectedEpisodIndex = -1}));
        co_return;
    }
    if (event.index == state().selectedEpisodIndex)
        co_return;
    publish(state().copyWith(EpisodsProcessStatus::SELECT_EPISOD));
    OwnedPause pause(this, selectionPause);
    if (!co_await pause)
        co_return;
    publish(state().copyWith(EpisodsProcessStatus::SELECTED_EPISOD, {.selectedEpisodIndex = event.index}));
}

QCoro::Task<> EpisodsBloc::onWatchedEpisod(WatchedEpisod event) {
    publish(state().copyWith(EpisodsProcessStatus::WATCH));
    const QString seriesId = EpisodeKeys::seriesIdOf(event.key);
    const QString episodeId = EpisodeKeys::episodeIdOf(event.key);

    const StorageRepository& storage = m_storage;
    const QStringList watchedEpisods = storage.getWatchedContents(ContentsType::episod);
    // Either list is enough: with "12-7" among the watched episodes, key "12-8" counts series 12
    // as seen even if the series list lacks it.
    const bool seriesSeen =
        storage.getWatchedContents(ContentsType::series).contains(seriesId) ||
        std::any_of(watchedEpisods.begin(), watchedEpisods.end(),
                    [&seriesId](const QString& key) { return EpisodeKeys::seriesIdOf(key) == seriesId; });
    // QCoro keeps a task running after its handle is dropped, so the marking outlives this block.
    if (!seriesSeen) {
        // Sent, not awaited: the series becomes watched with its first watched episode.
        QCoro::Task<> marking = m_contentBloc.watched(ContentsType::series, seriesId);
    }

    auto storing = m_player.watched(ContentsType::episod, event.key);
    co_await storing;
    // Read after the wait, because a load or clear may have changed the state meanwhile. For an
    // episode no longer listed, no WATCHED follows.
    EpisodList episods = state().episods;
    const auto episod = findById(episods, episodeId);
    if (!episod)
        co_return;
    episod->watched = true;
    // The record was changed in place, so this list equals the one already in the state; the
    // status and episodMarked are what tell listeners of the mark.
    publish(state().copyWith(EpisodsProcessStatus::WATCHED, {.episods = std::move(episods)}));
    Q_EMIT episodMarked(episod->id);
}

QCoro::Task<> EpisodsBloc::onAddToContinueEpisods(AddToContinueEpisods event) {
    publish(state().copyWith(EpisodsProcessStatus::WATCH));
    auto storing = m_player.saveToContinueWatching(ContentsType::episod, event.key, event.progress);
    co_await storing;
    EpisodList episods = state().episods;
    const auto episod = findById(episods, EpisodeKeys::episodeIdOfResumeKey(event.key));
    if (!episod)
        co_return;
    episod->progress = event.progress;
    publish(state().copyWith(EpisodsProcessStatus::WATCHED, {.episods = std::move(episods)}));
    Q_EMIT episodMarked(episod->id);
}

QCoro::Task<> EpisodsBloc::onSearchEpisodsTitle(SearchEpisodsTitle event) {
    publish(state().copyWith(EpisodsProcessStatus::SEARCH, {.searchTitle = std::move(event.title)}));
    co_return;
}

QCoro::Task<> EpisodsBloc::onClearEpisods(ClearEpisods) {
    // Every field is named because copyWith keeps the ones left out; designated initializers must
    // follow the order of the fields in EpisodsChanges.
    publish(state().copyWith(EpisodsProcessStatus::INIT, {.seasons = SeasonList(),
                                                          .episods = EpisodList(),
                                                          .searchTitle = QString(),
                                                          .selectedSeasonIndex = 0,
                                                          .selectedEpisodIndex = -1}));
    co_return;
}
