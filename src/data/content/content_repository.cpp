/*
 * Turns requests for lists, programmes, details and cast into typed records. A panel list load
 * passes from getSavedData through listBody to fetch, is parsed, and its raw answer is stored
 * again only if it was downloaded and held something. Film, series, channel and M3U lists are
 * converted on m_listPool, with the user's marks read beforehand and handed over as values.
 * m_generation ties the steps together: a load notes it before its first wait and compares it
 * afterwards, and cancelLoads makes the noted value stale. Programmes, details and cast are
 * neither stored nor checked against it.
 */
#include "data/content/content_repository.h"

#include "core/config/app_configuration.h"
#include "data/content/m3u_parser.h"
#include "data/content/panel_records.h"
#include "data/portal/launch_playlist.h"
#include "data/records/resume_entry.h"
#include "data/session/device_session.h"
#include "data/session/panel_session.h"
#include "data/storage/content_keys.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"

#include <QCoroFuture>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QtConcurrent>

namespace {

// The refresh stamp is written and read back with this one format, so changing it makes a stored
// stamp unreadable and causes a refresh. Minutes are dropped: a stamp written at 14:59 reads back
// as 14:00.
const QString stampFormat = QStringLiteral("yyyy-MM-dd HH");

// getSavedData removes keys from a copy of this set, using the key ContentKeys::cachedList gives.
// A list whose key is not in here would still be taken from the store after a refresh was asked
// for.
const QSet<QString>& allListKeys() {
    static const QSet<QString> keys{StorageKeys::savedMovieCategories,
                                    StorageKeys::savedSeriesCategories,
                                    StorageKeys::savedChannelCategories,
                                    StorageKeys::savedMovies,
                                    StorageKeys::savedSeries,
                                    StorageKeys::savedChannels};
    return keys;
}

// Ids from outside (panel, TMDB) go into addresses encoded, so they cannot add parameters
// or path segments.
QString encoded(const QString& value) {
    // The encoded text is plain ASCII, so fromLatin1 loses nothing. For example "7&a=b" becomes
    // "7%26a%3Db" and stays one value.
    return QString::fromLatin1(QUrl::toPercentEncoding(value));
}

// The readable records of a TMDB credits answer's "cast", in TMDB's order. An element that is
// not an object (a number, null) is no record and is dropped, as is one of the wrong types.
template <typename Record>
QList<std::shared_ptr<Record>> castRecords(const QJsonObject& answer, const QString& pictureBase) {
    QList<std::shared_ptr<Record>> result;
    // fetchObject gives an empty object for a failed download. It has no "cast", so toArray() is
    // empty and the result is an empty list.
    for (const QJsonValue& element : answer.value(QLatin1StringView("cast")).toArray()) {
        if (!element.isObject())
            continue;
        if (auto record = Record::fromJson(element.toObject(), pictureBase))
            result.append(std::move(record));
    }
    return result;
}

} // namespace

// The name identifies a progress row: the bytes counted through progressOf and the final
// m_progress.read must use the same one. Every type other than movie and series falls to the
// "live" row.
QString ContentRepository::listName(ContentsType type) {
    if (type == ContentsType::movie)
        return QStringLiteral("movies");
    if (type == ContentsType::series)
        return QStringLiteral("series");
    return QStringLiteral("live");
}

// The four collaborators are kept as references, so they must outlive the repository.
ContentRepository::ContentRepository(StorageRepository& storage, const PanelSession& panel,
                                     const DeviceSession& device, const AppConfiguration& configuration,
                                     int timeoutMs)
    : m_storage(storage), m_panel(panel), m_device(device), m_configuration(configuration),
      m_timeoutMs(timeoutMs), m_guide(storage, configuration.cachePath()) {
    // Three conversions can run side by side, such as films, series and channels. Reading a local
    // playlist file uses this pool too, and a fourth job waits for a free thread.
    m_listPool.setMaxThreadCount(3);
}

ContentRepository::~ContentRepository() = default;

QCoro::Task<std::optional<QByteArray>> ContentRepository::fetch(QUrl url, qint64 maxBytes,
                                                                HttpClient::Progress progress) {
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        co_return std::nullopt;
    auto request = m_http.get(url, m_timeoutMs, maxBytes, std::move(progress));
    co_return co_await request;
}

QCoro::Task<QJsonObject> ContentRepository::fetchObject(QUrl url, qint64 maxBytes) {
    auto fetching = fetch(url, maxBytes);
    const std::optional<QByteArray> body = co_await fetching;
    if (!body)
        co_return QJsonObject();
    // Text that is not JSON, or whose top level is a list, also ends as an empty object, so
    // callers cannot tell a failure from an empty answer.
    co_return QJsonDocument::fromJson(*body).object();
}

QUrl ContentRepository::panelUrl(const QString& query) const {
    // The queries passed in begin with "&", so apiUrl() must already contain the start of a query.
    return QUrl(m_panel.apiUrl() + query);
}

ContentMarks ContentRepository::readMarks(ContentsType type) const {
    StorageRepository& storage = m_storage;
    const QStringList favorites = storage.getFavoriteContents(type);
    const QStringList watched = storage.getWatchedContents(type);
    ContentMarks marks{
        QSet<QString>(favorites.begin(), favorites.end()), QSet<QString>(watched.begin(), watched.end()), {}};
    if (type == ContentsType::movie) {
        // Kept in a named local because tokenize yields views into it, which must stay valid
        // throughout the loop.
        const QString entries = storage.getStringData(StorageKeys::continueWatchMovies);
        for (const QStringView text : QStringView(entries).tokenize(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const std::optional<ResumeEntry> entry = ResumeEntry::parse(text);
            // The first entry of an id wins: with 0.4 and later 0.7 stored for one film, its
            // progress is 0.4.
            if (entry && !marks.progress.contains(entry->id))
                marks.progress.insert(entry->id, entry->fraction);
        }
    }
    return marks;
}

// Not a plain read: it may renew the stamp, and it uses up the list's pending refresh. Asked twice
// for the same list after one refresh request, it answers "fetch" first and the stored text the
// second time.
ContentRepository::SavedData ContentRepository::getSavedData(ContentsType type, bool categories) {
    const QString key = ContentKeys::cachedList(type, categories);
    if (key.isEmpty())
        return {};
    StorageRepository& storage = m_storage;
    bool periodOk = false;
    // The period counts days, and an unreadable one counts as 1. The age is cut to whole hours:
    // with a period of 3 the limit is 72, so a stamp 71 hours old keeps the cache and one of 72
    // hours renews it.
    const int period = storage.getCoreData(StorageKeys::contentUpdatePeriod).toInt(&periodOk);
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime stamp =
        QDateTime::fromString(storage.getCoreData(StorageKeys::savedContentUpdateDate), stampFormat);
    // Decided once per content load: a renewed stamp sends every list of the load to the panel,
    // not just the first one examined. A stamp that cannot be read counts as absent.
    if (!stamp.isValid() || stamp.secsTo(now) / 3600 >= qint64(periodOk ? period : 1) * 24) {
        // Once the stamp is renewed, the load's later calls find it fresh. What still sends them
        // to the panel is m_pendingRefresh, so both must be set together.
        storage.saveCoreData(StorageKeys::savedContentUpdateDate, now.toString(stampFormat));
        m_pendingRefresh = allListKeys();
    }
    // remove() is true only if the key was still pending, so each list skips its stored copy once.
    // That copy is not erased here.
    if (m_pendingRefresh.remove(key))
        return {key, {}};
    return {key, storage.getUtf8Data(key)};
}

HttpClient::Progress ContentRepository::progressOf(const QString& list, const QString& download) {
    // The generation is captured when the download is set up, so bytes arriving after cancelLoads
    // no longer move the rows. The callback also holds `this` and must not be called once the
    // repository is gone.
    return [this, list, download, generation = m_generation](qint64 received) {
        if (isCurrent(generation))
            m_progress.received(list, download, received);
    };
}

QCoro::Task<ContentRepository::ListBody> ContentRepository::listBody(ContentsType type, bool categories,
                                                                     QString action) {
    const SavedData saved = getSavedData(type, categories);
    if (!saved.data.isEmpty())
        co_return ListBody{saved.data, false};
    const QUrl url = panelUrl(QStringLiteral("&action=") + action);
    auto fetching = fetch(
        url, listMaxBytes,
        progressOf(listName(type), categories ? QStringLiteral("categories") : QStringLiteral("items")));
    const std::optional<QByteArray> body = co_await fetching;
    // A failed download becomes an empty body that still counts as fetched. The callers store a
    // body only when the list parsed from it has elements, so a failure does not replace the
    // stored copy.
    co_return ListBody{body.value_or(QByteArray()), true};
}

QCoro::Task<QList<std::shared_ptr<CategoryModel>>> ContentRepository::getCategories(ContentsType type) {
    QString action;
    if (type == ContentsType::movie)
        action = QStringLiteral("get_vod_categories");
    else if (type == ContentsType::series)
        action = QStringLiteral("get_series_categories");
    else if (type == ContentsType::channel)
        action = QStringLiteral("get_live_categories");
    else
        co_return {};
    // Must be read before the first co_await; read later, it could already be the number of the
    // next load.
    const quint64 generation = m_generation;
    const ListBody answer = co_await listBody(type, true, action);
    const auto list = PanelRecords::categories(answer.body);
    // An unreadable answer gives no categories at all, whereas a readable but empty list still
    // gives the pseudo categories below.
    if (!list)
        co_return {};
    // A cancelled load only loses the right to store here; its categories are still returned,
    // unlike in getContents.
    if (answer.fetched && !list->isEmpty() && isCurrent(generation))
        m_storage.saveUtf8Data(ContentKeys::cachedList(type, true), answer.body);
    co_return PanelRecords::pseudoCategories(type) + *list;
}

QCoro::Task<QList<std::shared_ptr<ContentModel>>> ContentRepository::getContents(ContentsType type) {
    QString action;
    if (type == ContentsType::movie)
        action = QStringLiteral("get_vod_streams");
    else if (type == ContentsType::series)
        action = QStringLiteral("get_series");
    else
        co_return {};
    const quint64 generation = m_generation;
    const ListBody answer = co_await listBody(type, false, action);
    const QByteArray body = answer.body;
    // Read after the download, so a favourite set while it ran is included.
    const ContentMarks marks = readMarks(type);
    // The job captures its own values and touches no member, so it can run on after a cancel.
    // Copying the body only shares its bytes, as QByteArray is implicitly shared.
    auto converting = QtConcurrent::run(
        &m_listPool, [body, type, marks] { return PanelRecords::contents(body, type, marks); });
    const auto list = co_await converting;
    // Checked before both the progress row and the store are touched, as either may belong to a
    // newer load by now.
    if (!list || !isCurrent(generation))
        co_return {};
    m_progress.read(listName(type), list->size());
    if (answer.fetched && !list->isEmpty())
        m_storage.saveUtf8Data(ContentKeys::cachedList(type, false), body);
    co_return *list;
}

QCoro::Task<QList<std::shared_ptr<ChannelModel>>> ContentRepository::getChannels() {
    const quint64 generation = m_generation;
    const ListBody answer =
        co_await listBody(ContentsType::channel, false, QStringLiteral("get_live_streams"));
    const QByteArray body = answer.body;
    const ContentMarks marks = readMarks(ContentsType::channel);
    auto converting =
        QtConcurrent::run(&m_listPool, [body, marks] { return PanelRecords::channels(body, marks); });
    const auto list = co_await converting;
    if (!list || !isCurrent(generation))
        co_return {};
    m_progress.read(listName(ContentsType::channel), list->size());
    // listBody looks this list up under ContentKeys::cachedList, which must name this same key for
    // the stored list to be found again.
    if (answer.fetched && !list->isEmpty())
        m_storage.saveUtf8Data(StorageKeys::savedChannels, body);
    co_return *list;
}

QCoro::Task<ChannelPrograms> ContentRepository::getPrograms(QString streamId, bool isOnlyReply) {
    const QUrl url = panelUrl(QStringLiteral("&action=get_simple_data_table&stream_id=") + encoded(streamId));
    auto fetching = fetchObject(url, detailMaxBytes);
    const QJsonObject answer = co_await fetching;
    // The clock is read once the answer is here, so a slow request does not give an outdated
    // current programme.
    co_return ChannelPrograms::fromAnswer(answer, m_panel.timeOffset(), QDateTime::currentSecsSinceEpoch(),
                                          isOnlyReply);
}

// The channel is taken as a shared_ptr by value, which keeps it alive in the coroutine's frame
// while the panel answers.
QCoro::Task<ChannelPrograms> ContentRepository::getPrograms(std::shared_ptr<const ChannelModel> channel,
                                                            bool isOnlyReply) {
    if (!channel)
        co_return ChannelPrograms();
    if (m_panel.isM3u())
        co_return m_guide.programs(*channel, QDateTime::currentSecsSinceEpoch(), isOnlyReply);
    auto asking = getPrograms(channel->id, isOnlyReply);
    co_return co_await asking;
}

QCoro::Task<QJsonObject> ContentRepository::getDetails(ContentsType type, QString id) {
    // Every type but movie is asked for as a series, so `id` must then be a series id.
    const QString query = type == ContentsType::movie ? QStringLiteral("&action=get_vod_info&vod_id=")
                                                      : QStringLiteral("&action=get_series_info&series_id=");
    const QUrl url = panelUrl(query + encoded(id));
    auto fetching = fetchObject(url, detailMaxBytes);
    co_return co_await fetching;
}

// No generation is compared: an answer that arrives after cancelLoads still reaches its caller.
QCoro::Task<QList<std::shared_ptr<CastModel>>> ContentRepository::getCasts(QString movieId) {
    const QUrl url(m_configuration.tmdbApiUrl() + QStringLiteral("/3/movie/") + encoded(movieId) +
                   QStringLiteral("/credits?api_key=") + encoded(m_device.tmdbKey()) +
                   QStringLiteral("&language=en-US"));
    auto fetching = fetchObject(url, tmdbMaxBytes);
    const QJsonObject answer = co_await fetching;
    co_return castRecords<CastModel>(answer, m_configuration.facePictureUrl());
}

QCoro::Task<QList<std::shared_ptr<CastMovieModel>>> ContentRepository::getMoviesOfCast(QString personId) {
    const QUrl url(m_configuration.tmdbApiUrl() + QStringLiteral("/3/person/") + encoded(personId) +
                   QStringLiteral("/movie_credits?api_key=") + encoded(m_device.tmdbKey()) +
                   QStringLiteral("&language=en-US"));
    auto fetching = fetchObject(url, tmdbMaxBytes);
    const QJsonObject answer = co_await fetching;
    co_return castRecords<CastMovieModel>(answer, m_configuration.facePictureUrl());
}

void ContentRepository::cancelLoads() {
    // Raised first, so whatever resumes because of the calls below already finds itself stale. A
    // load that noted 4 sees 5 and drops its result, even if its conversion was still running on
    // m_listPool, which abort() does not stop.
    ++m_generation;
    m_http.abort();
    m_guide.cancel();
    m_progress.end();
}

void ContentRepository::requestRefresh() {
    // Only marks the lists; nothing is requested until the next load. The M3U list has a flag of
    // its own because its key is not in this set.
    m_pendingRefresh = allListKeys();
    m_refreshM3u = true;
}

QCoro::Task<M3uContents> ContentRepository::parseM3U(QString url, bool isLocalPlaylist) {
    StorageRepository& storage = m_storage;
    const quint64 generation = m_generation;
    QByteArray text =
        m_refreshM3u || isLocalPlaylist ? QByteArray() : storage.getUtf8Data(StorageKeys::savedM3uData);
    // Cleared before the first wait, so one request for a refresh serves one load.
    m_refreshM3u = false;
    // Decided while `text` still shows what the store held, since it is filled below. It stays
    // false for a stored list and for one the person named, and neither is written back at the
    // end.
    const bool fetched = text.isEmpty() && !isLocalPlaylist;
    if (isLocalPlaylist) {
        auto reading = launchListText(url);
        const std::optional<QByteArray> body = co_await reading;
        if (!body || body->isEmpty() || !isCurrent(generation))
            co_return M3uContents();
        text = *body;
    } else if (fetched) {
        auto fetching = fetch(QUrl(url), listMaxBytes, progressOf(m3uListName, QStringLiteral("items")));
        const std::optional<QByteArray> body = co_await fetching;
        if (!body || body->isEmpty() || !isCurrent(generation))
            co_return M3uContents();
        text = *body;
    }
    // The marks are given by position: film, series, episode, channel. The last value is true only
    // for a named list that is itself a local file; one named by a web address gets false.
    const M3uParser::Marks marks{readMarks(ContentsType::movie), readMarks(ContentsType::series),
                                 readMarks(ContentsType::episode), readMarks(ContentsType::channel),
                                 isLocalPlaylist && QUrl(url).isLocalFile()};
    // Straight from the stored UTF-8: the parser decodes piece by piece, never the whole list.
    auto parsing = QtConcurrent::run(&m_listPool,
                                     [text, marks] { return M3uParser::parse(QByteArrayView(text), marks); });
    M3uContents contents = co_await parsing;
    // Parsing a long list takes time, so the load may have been cancelled since the check after
    // the download.
    if (!isCurrent(generation))
        co_return M3uContents();
    m_progress.read(m3uListName, contents.channels.size() + contents.movies.size() + contents.series.size());
    // Kept only when it is a list: an error page stored here would stand in for the list at every
    // start, never fetched again.
    if (fetched && !contents.isEmpty())
        storage.saveUtf8Data(StorageKeys::savedM3uData, text);
    co_return contents;
}

QCoro::Task<std::optional<QByteArray>> ContentRepository::launchListText(QString url) {
    const QUrl address(url);
    // An address that names a stream is not downloaded: listText makes the list from the address
    // alone.
    if (LaunchPlaylist::namesStream(url))
        co_return LaunchPlaylist::listText(QByteArray(), url);
    std::optional<QByteArray> body;
    if (address.isLocalFile()) {
        const QString path = address.toLocalFile();
        // A list on a slow disk or a network mount must not hold up the window.
        auto reading = QtConcurrent::run(&m_listPool, [path]() -> std::optional<QByteArray> {
            QFile file(path);
            // The size is checked before reading, so an oversized file never enters memory. One of
            // exactly listMaxBytes is still read.
            if (!file.open(QIODevice::ReadOnly) || file.size() > listMaxBytes)
                return std::nullopt;
            return file.readAll();
        });
        body = co_await reading;
    } else {
        auto fetching = fetch(address, listMaxBytes, progressOf(m3uListName, QStringLiteral("items")));
        body = co_await fetching;
    }
    if (!body)
        co_return std::nullopt;
    co_return LaunchPlaylist::listText(*body, url);
}

void ContentRepository::endRequests() {
    // m_generation stays as it is, so a load that already has its text can still finish and store
    // it.
    m_http.close();
}
