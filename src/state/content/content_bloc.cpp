/*
 * Holds the loaded content of a playlist as one ContentState and moves it through its steps. Each
 * public sender packs its arguments into an event and runs the matching handler, which publishes
 * an in-progress status, does its work and publishes the finished one. Equality skips the second
 * search text and the programme fields, and compares records by pointer, so this change of status
 * is what gets such updates past publish(). Likes, watched marks and resume positions go to the
 * player repository first, and only then onto the shared records. The handlers read state() again
 * after waiting, because the lists may have been replaced meanwhile.
 */
#include "state/content/content_bloc.h"

#include "data/content/content_repository.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/player/player_repository.h"

#include <QSet>

#include <algorithm>
#include <exception>

namespace {

// The ids compared here are exact and case-sensitive. A category with one of them survives
// withItems() even when no item carries its id.
bool isPseudoCategory(const QString& id) {
    return id == QLatin1String("all") || id == QLatin1String("recent") ||
           id == QLatin1String("continue-watching") || id == QLatin1String("favorites");
}

// Keeps the pseudo-categories and every category at least one item belongs to, in their order.
template <class Item>
CategoryList withItems(const CategoryList& categories, const QList<std::shared_ptr<Item>>& items) {
    // Collecting the ids first keeps the work to one pass over the items and one over the
    // categories. With items in categories 5 and 7 and categories all, 5, 6, 7, the result is all,
    // 5, 7.
    QSet<QString> used;
    used.reserve(items.size());
    for (const auto& item : items)
        used.insert(item->categoryId);
    CategoryList kept;
    for (const auto& category : categories) {
        if (isPseudoCategory(category->id) || used.contains(category->id))
            kept.append(category);
    }
    return kept;
}

// Returns the list's own shared pointer, not a copy, so a caller that writes through it changes
// the record for every list holding it. The first match wins, and an unknown id gives null.
template <class Item>
std::shared_ptr<Item> findById(const QList<std::shared_ptr<Item>>& items, const QString& id) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&id](const std::shared_ptr<Item>& item) { return item->id == id; });
    return found == items.end() ? nullptr : *found;
}

// The types whose records live in the state's three lists. onWatchedContent() uses this to tell a
// record that was not found from a type that has no list here.
bool hasMarks(ContentsType type) {
    return type == ContentsType::movie || type == ContentsType::series || type == ContentsType::channel;
}

// Copies of the three lists for republishing, with the record `id` changed in place.
struct MarkedLists {
    // Copying these lists copies only the pointers, so the records stay shared with the published
    // state.
    ContentList movies;
    ContentList series;
    ChannelList channels;
    // Stays false when the id is unknown or the type has no list.
    bool found = false;
};

// Applies `change` to the one record with this id and returns all three lists, ready for
// copyWith(). The write goes to the shared record, so the current state shows it even before the
// caller publishes. As the pointers stay the same, the returned lists compare equal to the old
// ones. `change` must accept both content and channel records, because both branches are compiled.
template <class Change>
MarkedLists markRecord(const ContentState& state, ContentsType type, const QString& id, Change change) {
    MarkedLists lists{state.movies, state.series, state.channels};
    if (type == ContentsType::movie || type == ContentsType::series) {
        if (const auto record = findById(type == ContentsType::movie ? lists.movies : lists.series, id)) {
            change(*record);
            lists.found = true;
        }
    } else if (type == ContentsType::channel) {
        if (const auto record = findById(lists.channels, id)) {
            change(*record);
            lists.found = true;
        }
    }
    return lists;
}

} // namespace

// The repositories are kept as references, so all three must outlive this object and any handler
// still waiting.
ContentBloc::ContentBloc(ContentRepository& contents, PlayerRepository& player, StorageRepository& storage,
                         QObject* parent)
    : Bloc(ContentState(), parent), m_contents(contents), m_player(player), m_storage(storage) {}

// The handler runs at once up to its first wait, so LOADING and the emptied lists are already
// published when contentsRequested goes out. The address is copied into the event, not moved,
// because the signal still needs it.
QCoro::Task<> ContentBloc::loadContents(QString m3uUrl) {
    QCoro::Task<> handler = onLoadContents(LoadContents{m3uUrl});
    Q_EMIT contentsRequested(!m3uUrl.isEmpty(), m3uUrl);
    return handler;
}

QCoro::Task<> ContentBloc::searchTitle(bool isItemSearch, QString title) {
    return onSearchContentTitle(SearchContentTitle{isItemSearch, std::move(title)});
}

QCoro::Task<> ContentBloc::clearSearch(bool isItemSearch) {
    return onClearContentSearch(ClearContentSearch{isItemSearch});
}

// The event is passed by value and lives in the handler's coroutine frame. That keeps the id valid
// after the wait, even when the caller drops the task.
QCoro::Task<> ContentBloc::liked(ContentsType type, QString id, bool value) {
    return onLikedContent(LikedContent{type, std::move(id), value});
}

QCoro::Task<> ContentBloc::watched(ContentsType type, QString id) {
    return onWatchedContent(WatchedContent{type, std::move(id)});
}

QCoro::Task<> ContentBloc::addToContinueMovies(QString id, double progress) {
    return onAddToContinueMovies(AddToContinueMovies{std::move(id), progress});
}

QCoro::Task<> ContentBloc::removeFromContinueMovies(QString id) {
    return onRemoveFromContinueMovies(RemoveFromContinueMovies{std::move(id)});
}

QCoro::Task<> ContentBloc::clearLocalContent(ContentsType type) {
    return onClearLocalContent(ClearLocalContent{type});
}

QCoro::Task<> ContentBloc::selectChannel(bool isCategory, int index) {
    return onSelectChannel(SelectChannel{isCategory, index});
}

QCoro::Task<> ContentBloc::updatePrograms(ProgramList programs) {
    return onUpdatePrograms(UpdatePrograms{std::move(programs)});
}

QCoro::Task<> ContentBloc::selectProgram(int index) {
    return onSelectProgram(SelectProgram{index});
}

QCoro::Task<> ContentBloc::clear() {
    return onClearContents(ClearContents{});
}

QCoro::Task<> ContentBloc::onLoadContents(LoadContents event) {
    // Empty values given here do replace the old ones, while fields left out keep theirs: the
    // channel selection and the programmes pass through a load unchanged.
    publish(state().copyWith(ContentProcessStatus::LOADING, {.movieCategories = CategoryList(),
                                                             .seriesCategories = CategoryList(),
                                                             .channelCategories = CategoryList(),
                                                             .movies = ContentList(),
                                                             .series = ContentList(),
                                                             .channels = ChannelList(),
                                                             .searchTitle = QString(),
                                                             .secondSearchTitle = QString()}));
    // The results gather in local lists and are published together, so a failure halfway never
    // shows part of a playlist.
    try {
        CategoryList movieCategories;
        CategoryList seriesCategories;
        CategoryList channelCategories;
        ContentList movies;
        ContentList series;
        ChannelList channels;
        ContentRepository& repository = m_contents;
        // The address alone picks the source: one parse yields all six lists, while a panel needs
        // a request for each.
        if (!event.m3uUrl.isEmpty()) {
            auto parsing = repository.parseM3U(event.m3uUrl);
            M3uContents parsed = co_await parsing;
            movieCategories = std::move(parsed.movieCategories);
            seriesCategories = std::move(parsed.seriesCategories);
            channelCategories = std::move(parsed.channelCategories);
            movies = std::move(parsed.movies);
            series = std::move(parsed.series);
            channels = std::move(parsed.channels);
        } else {
            // All six start at once, in this order: the downloads overlap and each list converts
            // while the others still arrive.
            auto movieCategoriesTask = repository.getCategories(ContentsType::movie);
            auto seriesCategoriesTask = repository.getCategories(ContentsType::series);
            auto channelCategoriesTask = repository.getCategories(ContentsType::channel);
            auto moviesTask = repository.getContents(ContentsType::movie);
            auto seriesTask = repository.getContents(ContentsType::series);
            auto channelsTask = repository.getChannels();
            // Waiting in start order does not slow the others down, as all of them are already
            // running. An exception from any one of them skips the rest and goes to the catch
            // below.
            movieCategories = co_await movieCategoriesTask;
            seriesCategories = co_await seriesCategoriesTask;
            channelCategories = co_await channelCategoriesTask;
            movies = co_await moviesTask;
            series = co_await seriesTask;
            channels = co_await channelsTask;
        }
        // Reached only once every list has arrived; a failed load does not get here.
        m_storage.releaseReadPages();
        // The order of these fields matters. A braced list is evaluated from left to right, so
        // withItems() reads each item list before the later entries move it away. The order must
        // also follow the declaration in ContentChanges, as designated initializers require.
        publish(state().copyWith(ContentProcessStatus::LOADED,
                                 {.movieCategories = withItems(movieCategories, movies),
                                  .seriesCategories = withItems(seriesCategories, series),
                                  .channelCategories = withItems(channelCategories, channels),
                                  .movies = std::move(movies),
                                  .series = std::move(series),
                                  .channels = std::move(channels)}));
    } catch (const std::exception&) {
        // Only the status is replaced, so the state keeps whatever lists it has now; LOADING
        // emptied them at the start.
        publish(state().copyWith(ContentProcessStatus::FAILED));
    }
}

// Stores one of the two search texts; no filtering takes place here.
QCoro::Task<> ContentBloc::onSearchContentTitle(SearchContentTitle event) {
    // The passing SEARCH status makes the following SEARCHED state differ from the current one.
    // Without it, a second category search in a row would go from SEARCHED to SEARCHED with only
    // secondSearchTitle changed, and publish() would drop it.
    publish(state().copyWith(ContentProcessStatus::SEARCH));
    if (event.isItemSearch)
        publish(state().copyWith(ContentProcessStatus::SEARCHED, {.searchTitle = event.title}));
    else
        publish(state().copyWith(ContentProcessStatus::SEARCHED, {.secondSearchTitle = event.title}));
    co_return;
}

// Clearing the item search also puts the category and channel selection back to -1, while clearing
// the category search leaves the selection alone.
QCoro::Task<> ContentBloc::onClearContentSearch(ClearContentSearch event) {
    publish(state().copyWith(ContentProcessStatus::SEARCH));
    if (event.isItemSearch)
        publish(state().copyWith(
            ContentProcessStatus::SEARCHED,
            {.searchTitle = QString(), .selectedChannelCategoryIndex = -1, .selectedChannelIndex = -1}));
    else
        publish(state().copyWith(ContentProcessStatus::SEARCHED, {.secondSearchTitle = QString()}));
    co_return;
}

// Publishes LIKE, waits for the player repository, then marks the record and publishes LIKED. If
// storing throws, the record is left as it was.
QCoro::Task<> ContentBloc::onLikedContent(LikedContent event) {
    publish(state().copyWith(ContentProcessStatus::LIKE));
    auto storing = m_player.liked(event.contentType, event.id);
    co_await storing;
    // The lists are taken only after the wait. A copy made before it could bring back old lists
    // over those of a load that finished in between.
    MarkedLists lists = markRecord(state(), event.contentType, event.id,
                                   [&event](auto& record) { record.liked = event.liked; });
    if (!lists.found)
        co_return;
    publish(state().copyWith(ContentProcessStatus::LIKED, {.movies = std::move(lists.movies),
                                                           .series = std::move(lists.series),
                                                           .channels = std::move(lists.channels)}));
    // Sent after publishing, so a slot that reads state() already finds the lists that hold the
    // marked record.
    Q_EMIT recordMarked(event.contentType, event.id);
}

// Works like onLikedContent(), but the mark can only be set here; onClearLocalContent() is what
// removes it.
QCoro::Task<> ContentBloc::onWatchedContent(WatchedContent event) {
    publish(state().copyWith(ContentProcessStatus::WATCH));
    auto storing = m_player.watched(event.contentType, event.id);
    co_await storing;
    MarkedLists lists =
        markRecord(state(), event.contentType, event.id, [](auto& record) { record.watched = true; });
    // A missing record ends the handler only for types that have a list. For any other type
    // WATCHED is still published, with the lists as they were and without recordMarked.
    if (!lists.found && hasMarks(event.contentType))
        co_return;
    publish(state().copyWith(ContentProcessStatus::WATCHED, {.movies = std::move(lists.movies),
                                                             .series = std::move(lists.series),
                                                             .channels = std::move(lists.channels)}));
    if (lists.found)
        Q_EMIT recordMarked(event.contentType, event.id);
}

// Stores the position under the movie type and then copies the same value onto the record, with no
// rounding or range check here.
QCoro::Task<> ContentBloc::onAddToContinueMovies(AddToContinueMovies event) {
    publish(state().copyWith(ContentProcessStatus::WATCH));
    auto storing = m_player.saveToContinueWatching(ContentsType::movie, event.id, event.progress);
    co_await storing;
    // A copy of the pointer list: the movie found in it is the very record the current state
    // holds.
    ContentList movies = state().movies;
    const auto movie = findById(movies, event.id);
    if (!movie)
        co_return;
    movie->progress = event.progress;
    publish(state().copyWith(ContentProcessStatus::WATCHED, {.movies = std::move(movies)}));
    Q_EMIT recordMarked(ContentsType::movie, event.id);
}

// The counterpart of onAddToContinueMovies(): the stored entry goes first, then the record's
// position returns to 0. The watched mark is not touched.
QCoro::Task<> ContentBloc::onRemoveFromContinueMovies(RemoveFromContinueMovies event) {
    publish(state().copyWith(ContentProcessStatus::WATCH));
    auto storing = m_player.removeFromContinueWatching(event.id);
    co_await storing;
    ContentList movies = state().movies;
    const auto movie = findById(movies, event.id);
    if (!movie)
        co_return;
    movie->progress = 0;
    publish(state().copyWith(ContentProcessStatus::WATCHED, {.movies = std::move(movies)}));
    Q_EMIT recordMarked(ContentsType::movie, event.id);
}

// Empties the stored history of one type and resets the marks on all its records. There is no wait
// in between, so the storage calls, the marks and the publishing run in one go.
QCoro::Task<> ContentBloc::onClearLocalContent(ClearLocalContent event) {
    publish(state().copyWith(ContentProcessStatus::CLEAR));
    StorageRepository& storage = m_storage;
    // Without the playlist's data box there is no history to clear.
    if (!storage.dataHive())
        co_return;
    ContentList movies = state().movies;
    ContentList series = state().series;
    ChannelList channels = state().channels;
    switch (event.contentType) {
    // Movies keep their history under two keys, resume positions and watched marks, and both
    // fields are reset on each record to match.
    case ContentsType::movie:
        storage.saveStringData(StorageKeys::continueWatchMovies, QString());
        storage.saveStringData(StorageKeys::watchedMovies, QString());
        for (const auto& movie : movies) {
            movie->watched = false;
            movie->progress = 0;
        }
        break;
    case ContentsType::series:
        // Favourites and the resume positions of episodes stay.
        storage.saveStringData(StorageKeys::watchedEpisodes, QString());
        storage.saveStringData(StorageKeys::watchedSeries, QString());
        for (const auto& item : series) {
            item->watched = false;
            item->progress = 0;
        }
        break;
    case ContentsType::channel:
        storage.saveStringData(StorageKeys::watchedChannels, QString());
        for (const auto& channel : channels)
            channel->watched = false;
        break;
    default:
        break;
    }
    // The records were changed in place, so the lists still compare equal; the step from CLEAR to
    // CLEARED is what publishes them. A type without a case above gets here too, with its lists
    // unchanged.
    publish(state().copyWith(
        ContentProcessStatus::CLEARED,
        {.movies = std::move(movies), .series = std::move(series), .channels = std::move(channels)}));
}

// Choosing what is already selected publishes nothing. A new category drops the channel: from
// category 2 with channel 5, choosing category 3 gives 3 and -1, since a channel index belongs to
// the category it was chosen in.
QCoro::Task<> ContentBloc::onSelectChannel(SelectChannel event) {
    if (event.isCategory) {
        if (event.index != state().selectedChannelCategoryIndex)
            publish(
                state().copyWith(ContentProcessStatus::SELECTED_CATEGORY,
                                 {.selectedChannelCategoryIndex = event.index, .selectedChannelIndex = -1}));
    } else if (event.index != state().selectedChannelIndex) {
        publish(
            state().copyWith(ContentProcessStatus::SELECTED_CONTENT, {.selectedChannelIndex = event.index}));
    }
    co_return;
}

// A new list resets the selected programme to -1, because the old index pointed into the old list.
// Neither field counts for equality, so the two statuses carry the change through publish().
QCoro::Task<> ContentBloc::onUpdatePrograms(UpdatePrograms event) {
    publish(state().copyWith(ContentProcessStatus::UPDATE_PROGRAMS));
    publish(state().copyWith(ContentProcessStatus::UPDATED_PROGRAMS,
                             {.programs = std::move(event.programs), .selectedProgramIndex = -1}));
    co_return;
}

// The index is stored as given, without a check against the programme list. Moving from 3 to 4
// would be dropped as equal if the status did not pass through SELECT_PROGRAM first.
QCoro::Task<> ContentBloc::onSelectProgram(SelectProgram event) {
    publish(state().copyWith(ContentProcessStatus::SELECT_PROGRAM));
    publish(state().copyWith(ContentProcessStatus::SELECTED_PROGRAM, {.selectedProgramIndex = event.index}));
    co_return;
}

// Returns to INIT with empty lists. The search texts, the channel selection and the programmes are
// not named here, so they keep their values.
QCoro::Task<> ContentBloc::onClearContents(ClearContents) {
    publish(state().copyWith(ContentProcessStatus::INIT, {.movieCategories = CategoryList(),
                                                          .seriesCategories = CategoryList(),
                                                          .channelCategories = CategoryList(),
                                                          .movies = ContentList(),
                                                          .series = ContentList(),
                                                          .channels = ChannelList()}));
    co_return;
}
