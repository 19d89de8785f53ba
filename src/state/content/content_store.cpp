/*
 * Publishes content in two ways: replaceLists swaps all six lists under one signal, while
 * replaceIn swaps a single record for a marked copy that is announced by its id. A load empties
 * the lists, waits for the repository, drops categories without items and publishes the result,
 * provided its generation number is still the current one. Marks for likes, watched items and
 * movie progress first wait for the player repository and then touch the lists. Search texts and
 * selections are plain values kept beside the lists, and selection indices are stored without a
 * range check.
 */
#include "state/content/content_store.h"

#include "core/log/shell_log.h"
#include "data/content/content_repository.h"
#include "data/records/pseudo_category.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/player/player_repository.h"

#include <QPointer>
#include <QSet>

#include <algorithm>
#include <exception>

namespace {

// Keeps the pseudo-categories and every category at least one item belongs to, in their order.
template <class Item>
CategoryList withItems(const CategoryList& categories, const QList<std::shared_ptr<Item>>& items) {
    // Collecting the ids first makes one pass over the items enough. With categories pseudo, A, B
    // and items only in B, the result is pseudo, B; with no items at all, just the
    // pseudo-categories remain.
    QSet<QString> used;
    used.reserve(items.size());
    for (const auto& item : items)
        used.insert(item->categoryId);
    CategoryList kept;
    for (const auto& category : categories) {
        if (PseudoCategory::of(category->id) != PseudoCategory::None || used.contains(category->id))
            kept.append(category);
    }
    return kept;
}

// Linear search giving the position of the first match, or -1. With ids a, b, b, looking for b
// gives 1, so a later duplicate is never reached by the lookups and marks built on this.
template <class Item> qsizetype indexOfId(const QList<std::shared_ptr<Item>>& items, const QString& id) {
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&id](const std::shared_ptr<Item>& item) { return item->id == id; });
    return found == items.end() ? -1 : found - items.begin();
}

// A copy of every record with `change` applied: the published ones stay as they were.
template <class Item, class Change>
QList<std::shared_ptr<Item>> changedCopies(const QList<std::shared_ptr<Item>>& items, Change change) {
    QList<std::shared_ptr<Item>> copies;
    copies.reserve(items.size());
    for (const auto& item : items) {
        auto copy = std::make_shared<Item>(*item);
        change(*copy);
        copies.append(std::move(copy));
    }
    return copies;
}

// Swaps the pointer at one position and leaves the other records shared. Whoever still holds the
// old pointer keeps the record as it was, and writing through items[index] detaches the list from
// copies taken earlier. An unknown id leaves the list untouched and returns false, which callers
// use to stay silent.
template <class Item, class Change>
bool replaceIn(QList<std::shared_ptr<Item>>& items, const QString& id, Change change) {
    const qsizetype index = indexOfId(items, id);
    if (index < 0)
        return false;
    auto copy = std::make_shared<Item>(*items.at(index));
    change(*copy);
    items[index] = std::move(copy);
    return true;
}

} // namespace

ContentStore::ContentStore(ContentRepository& contents, PlayerRepository& player, StorageRepository& storage,
                           QObject* parent)
    : QObject(parent), m_contents(contents), m_player(player), m_storage(storage) {}

// Returns a reference, so the empty answer for other kinds has to be a static list that outlives
// the call.
const CategoryList& ContentStore::categories(ContentsType type) const {
    static const CategoryList none;
    switch (type) {
    case ContentsType::movie:
        return m_movieCategories;
    case ContentsType::series:
        return m_seriesCategories;
    case ContentsType::channel:
        return m_channelCategories;
    default:
        return none;
    }
}

// Any kind other than movie binds the series list here, so the index is forced to -1 for kinds
// that are neither movie nor series. A channel id therefore gives null instead of a series that
// happens to share it.
std::shared_ptr<ContentModel> ContentStore::item(ContentsType type, const QString& id) const {
    const ContentList& items = type == ContentsType::movie ? m_movies : m_series;
    const qsizetype index =
        type == ContentsType::movie || type == ContentsType::series ? indexOfId(items, id) : -1;
    return index < 0 ? nullptr : items.at(index);
}

std::shared_ptr<ChannelModel> ContentStore::channel(const QString& id) const {
    const qsizetype index = indexOfId(m_channels, id);
    return index < 0 ? nullptr : m_channels.at(index);
}

// The bounds are checked here because selectProgram stores any index it is given. With 3
// programmes, 0 to 2 give a record, while -1 and 3 give null.
std::shared_ptr<ProgramModel> ContentStore::selectedProgramRecord() const {
    if (!m_programs || m_selectedProgram < 0 || m_selectedProgram >= m_programs->size())
        return nullptr;
    return m_programs->at(m_selectedProgram);
}

// Signals real changes only: a load that starts while another is running stays at Loading and is
// announced by contentsRequested alone.
void ContentStore::setStatus(Status status) {
    if (m_status == status)
        return;
    m_status = status;
    Q_EMIT statusChanged();
}

// All six lists are in place before the one signal, so a listener never sees new movies beside old
// categories. Passing {} empties everything.
void ContentStore::replaceLists(Lists lists) {
    m_movieCategories = std::move(lists.movieCategories);
    m_seriesCategories = std::move(lists.seriesCategories);
    m_channelCategories = std::move(lists.channelCategories);
    m_movies = std::move(lists.movies);
    m_series = std::move(lists.series);
    m_channels = std::move(lists.channels);
    Q_EMIT contentsChanged();
}

void ContentStore::cancelLoad() {
    if (m_status != Status::Loading)
        return;
    // The generation moves before the downloads are stopped, so a load that resumes because of the
    // stop already finds itself outdated and publishes nothing.
    ++m_loadGeneration;
    m_contents.cancelLoads();
    qCInfo(lcShell) << "content load cancelled";
    setStatus(Status::Cancelled);
}

// The text is taken by value because the coroutine outlives the caller's argument. A QCoro task
// starts at once, so the old lists are gone by the time this first suspends and returns to the
// caller.
QCoro::Task<> ContentStore::load(QString m3uUrl, bool isLocalPlaylist) {
    QPointer<ContentStore> self(this);
    if (m_status == Status::Loading)
        m_contents.cancelLoads();
    // Each load remembers its own number. If load 1 is waiting when load 2 starts, it resumes with
    // 1 against 2 and returns without touching the lists or status of load 2.
    const quint64 generation = ++m_loadGeneration;
    Q_EMIT contentsRequested(!m3uUrl.isEmpty(), m3uUrl);
    setStatus(Status::Loading);
    replaceLists({});
    setSearchText({});
    setCategorySearchText({});
    ContentRepository& repository = m_contents;
    repository.progress().begin(m3uUrl.isEmpty()
                                    ? QStringList{ContentRepository::listName(ContentsType::channel),
                                                  ContentRepository::listName(ContentsType::movie),
                                                  ContentRepository::listName(ContentsType::series)}
                                    : QStringList{ContentRepository::m3uListName});
    try {
        Lists loaded;
        QStringList guideAddresses;
        if (!m3uUrl.isEmpty()) {
            auto parsing = repository.parseM3U(m3uUrl, isLocalPlaylist);
            M3uContents parsed = co_await parsing;
            guideAddresses = std::move(parsed.guideAddresses);
            // The values are matched by position, so this order must follow the member order of
            // Lists.
            loaded = {std::move(parsed.movieCategories),
                      std::move(parsed.seriesCategories),
                      std::move(parsed.channelCategories),
                      std::move(parsed.movies),
                      std::move(parsed.series),
                      std::move(parsed.channels)};
        } else {
            // All six start at once, in this order: the downloads overlap and each list converts
            // while the others still arrive.
            auto movieCategoriesTask = repository.getCategories(ContentsType::movie);
            auto seriesCategoriesTask = repository.getCategories(ContentsType::series);
            auto channelCategoriesTask = repository.getCategories(ContentsType::channel);
            auto moviesTask = repository.getContents(ContentsType::movie);
            auto seriesTask = repository.getContents(ContentsType::series);
            auto channelsTask = repository.getChannels();
            // The order of these waits only decides when each result is picked up. An exception
            // from any of them ends the whole load in the handler below, and no partial set is
            // published.
            loaded.movieCategories = co_await movieCategoriesTask;
            loaded.seriesCategories = co_await seriesCategoriesTask;
            loaded.channelCategories = co_await channelCategoriesTask;
            loaded.movies = co_await moviesTask;
            loaded.series = co_await seriesTask;
            loaded.channels = co_await channelsTask;
        }
        // A later load or a cancel took over while this one waited.
        if (!self || generation != m_loadGeneration)
            co_return;
        repository.progress().end();
        m_storage.releaseReadPages();
        // Filtering needs a kind's categories and items together, so it waits until everything has
        // arrived.
        loaded.movieCategories = withItems(loaded.movieCategories, loaded.movies);
        loaded.seriesCategories = withItems(loaded.seriesCategories, loaded.series);
        loaded.channelCategories = withItems(loaded.channelCategories, loaded.channels);
        // The lists go in before the status changes, so a listener reacting to Loaded finds them
        // filled.
        replaceLists(std::move(loaded));
        setStatus(Status::Loaded);
        // The guide comes after the lists: the home screen does not wait for it. A list that
        // could not be had says nothing about its guides.
        if (!m3uUrl.isEmpty() && !m_channels.isEmpty())
            repository.guide().refresh(m_channels, guideAddresses);
    } catch (const std::exception&) {
        // The pointer is tested first because m_loadGeneration is a member and may not be read
        // once the store is gone. An outdated load that fails must not mark its successor as
        // Failed.
        if (!self || generation != m_loadGeneration)
            co_return;
        repository.progress().end();
        setStatus(Status::Failed);
    }
}

void ContentStore::setSearchText(const QString& text) {
    if (m_searchText == text)
        return;
    m_searchText = text;
    Q_EMIT searchTextChanged();
}

// Resets both indices under one signal: category 2 with channel 5 becomes -1 and -1. The text is
// cleared first, so listeners to searchTextChanged still read the old selection.
void ContentStore::clearSearchText() {
    setSearchText({});
    if (m_selectedChannelCategory == -1 && m_selectedChannel == -1)
        return;
    m_selectedChannelCategory = -1;
    m_selectedChannel = -1;
    Q_EMIT channelSelectionChanged();
}

void ContentStore::setCategorySearchText(const QString& text) {
    if (m_categorySearchText == text)
        return;
    m_categorySearchText = text;
    Q_EMIT categorySearchTextChanged();
}

// All three branches are compiled for every change passed in, so it must accept both ContentModel
// and ChannelModel; callers use a generic lambda. Changes to a field of one model call replaceIn
// directly.
template <typename Change>
bool ContentStore::replaceRecord(ContentsType type, const QString& id, Change change) {
    bool replaced = false;
    if (type == ContentsType::movie)
        replaced = replaceIn(m_movies, id, change);
    else if (type == ContentsType::series)
        replaced = replaceIn(m_series, id, change);
    else if (type == ContentsType::channel)
        replaced = replaceIn(m_channels, id, change);
    if (replaced)
        Q_EMIT recordReplaced(type, id);
    return replaced;
}

// The record is replaced after the wait, so an exception while storing leaves the published mark
// unchanged.
QCoro::Task<> ContentStore::setLiked(ContentsType type, QString id, bool liked) {
    auto storing = m_player.liked(type, id);
    co_await storing;
    replaceRecord(type, id, [liked](auto& record) { record.liked = liked; });
}

// An unchanged mark returns early, which spares the lists a copy and a repaint. The index test
// comes first because at() needs a valid position.
void ContentStore::markFailed(const QString& channelId, bool failed) {
    const qsizetype index = indexOfId(m_channels, channelId);
    if (index < 0 || m_channels.at(index)->failed == failed)
        return;
    if (replaceIn(m_channels, channelId, [failed](ChannelModel& channel) { channel.failed = failed; }))
        Q_EMIT recordReplaced(ContentsType::channel, channelId);
}

QCoro::Task<> ContentStore::markWatched(ContentsType type, QString id) {
    auto storing = m_player.watched(type, id);
    co_await storing;
    replaceRecord(type, id, [](auto& record) { record.watched = true; });
}

QCoro::Task<> ContentStore::saveMovieProgress(QString id, double progress) {
    auto storing = m_player.saveToContinueWatching(ContentsType::movie, id, progress);
    co_await storing;
    if (replaceIn(m_movies, id, [progress](ContentModel& movie) { movie.progress = progress; }))
        Q_EMIT recordReplaced(ContentsType::movie, id);
}

QCoro::Task<> ContentStore::forgetMovieProgress(QString id) {
    auto storing = m_player.removeFromContinueWatching(id);
    co_await storing;
    if (replaceIn(m_movies, id, [](ContentModel& movie) { movie.progress = 0; }))
        Q_EMIT recordReplaced(ContentsType::movie, id);
}

void ContentStore::clearHistory(ContentsType type) {
    // Without the playlist's data box there is no history to clear.
    if (!m_storage.dataHive())
        return;
    // Starts from the current lists, which are cheap to copy because QList shares its data. Each
    // case then replaces just its own kind, and the others are published again with the same
    // records.
    Lists lists{m_movieCategories, m_seriesCategories, m_channelCategories, m_movies, m_series, m_channels};
    switch (type) {
    case ContentsType::movie:
        m_storage.saveStringData(StorageKeys::continueWatchMovies, QString());
        m_storage.saveStringData(StorageKeys::watchedMovies, QString());
        lists.movies = changedCopies(m_movies, [](ContentModel& movie) {
            movie.watched = false;
            movie.progress = 0;
        });
        break;
    case ContentsType::series:
        // Favourites and the resume positions of episodes stay.
        m_storage.saveStringData(StorageKeys::watchedEpisodes, QString());
        m_storage.saveStringData(StorageKeys::watchedSeries, QString());
        lists.series = changedCopies(m_series, [](ContentModel& series) {
            series.watched = false;
            series.progress = 0;
        });
        break;
    case ContentsType::channel:
        m_storage.saveStringData(StorageKeys::watchedChannels, QString());
        lists.channels = changedCopies(m_channels, [](ChannelModel& channel) { channel.watched = false; });
        break;
    // Leaves before replaceLists, so other kinds cause no contentsChanged.
    default:
        return;
    }
    replaceLists(std::move(lists));
}

// With category 1 and channel 4 chosen, picking category 2 gives 2 and -1 under one signal.
// Picking category 1 again keeps channel 4.
void ContentStore::selectChannelCategory(int index) {
    if (index == m_selectedChannelCategory)
        return;
    m_selectedChannelCategory = index;
    m_selectedChannel = -1;
    Q_EMIT channelSelectionChanged();
}

void ContentStore::selectChannel(int index) {
    if (index == m_selectedChannel)
        return;
    m_selectedChannel = index;
    Q_EMIT channelSelectionChanged();
}

void ContentStore::setPrograms(ProgramList programs) {
    m_programs = std::move(programs);
    // Reset before either signal, so no listener pairs the new list with an old index. The
    // selection signal is sent even if the index was already -1.
    m_selectedProgram = -1;
    Q_EMIT programsChanged();
    Q_EMIT selectedProgramChanged();
}

void ContentStore::selectProgram(int index) {
    if (index == m_selectedProgram)
        return;
    m_selectedProgram = index;
    Q_EMIT selectedProgramChanged();
}

// The status signal goes out first, so its listeners can still read the old lists; contentsChanged
// follows once they are empty.
void ContentStore::clear() {
    setStatus(Status::Empty);
    replaceLists({});
}
