/*
 * Runs the content repository against two loopback servers and checks the records it returns, the
 * requests it sends and what it leaves in storage. One server replies with bodies set by the test
 * and counts its hits; the other is the developer portal with its panel API installed. Both are
 * built once in initTestCase, while init builds a new composition before each test function and
 * data row. A test typically sets bodies, stored values and the panel account first, then blocks
 * on a repository task with QCoro::waitFor. That wait spins the event loop, which is also what
 * lets servers in this same process answer.
 */
#include "data/content/content_repository.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "panel_catalogue.h"
#include "support/test_composition.h"

#include <QDateTime>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>
#include <QUrlQuery>

namespace {

// A file that cannot be opened gives an empty array, not an error, so the tests check for an empty
// body or list before they compare. Without that check a missing file could pass as two equal
// counts of zero.
QByteArray fixture(const QString& path) {
    QFile file(QStringLiteral(VEXORA_FIXTURES_DIR "/realworld/") + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A panel and TMDB stand-in on loopback that answers each action with a given body and
// counts what it was asked.
class FixtureServer {
public:
    // The route handlers capture this, so the object must stay at one address once built; the test
    // class holds it through a unique_ptr. The handlers run from the event loop of the thread that
    // owns the server, so the counters need no lock.
    FixtureServer() {
        m_http.route("/player_api.php", [this](const QHttpServerRequest& request) {
            const QUrlQuery query(request.url());
            const QString action = query.queryItemValue("action");
            // Counted before the lookup, so a request for an action without a body still shows up
            // in hits.
            ++hits[action];
            lastQuery = query;
            // An absent key and an empty body are different cases: the first gives a 404, the
            // second a normal reply with nothing in it. The "empty" row of badAnswers relies on
            // the second.
            if (!bodies.contains(action))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
            return QHttpServerResponse(contentType, bodies.value(action), status);
        });
        // The two TMDB routes do not check for a missing body; an unknown id gets an empty reply
        // with status 200. Their keys, such as "movie/550", share the hashes with the panel's
        // action names and cannot collide with them because of the slash.
        m_http.route("/3/movie/<arg>/credits", [this](const QString& id, const QHttpServerRequest& request) {
            lastQuery = QUrlQuery(request.url());
            ++hits["movie/" + id];
            return QHttpServerResponse("application/json", bodies.value("movie/" + id));
        });
        m_http.route("/3/person/<arg>/movie_credits",
                     [this](const QString& id, const QHttpServerRequest& request) {
                         lastQuery = QUrlQuery(request.url());
                         ++hits["person/" + id];
                         return QHttpServerResponse("application/json", bodies.value("person/" + id));
                     });
        // Port 0 lets the system choose a free port, so parallel test runs do not clash. The port
        // is known only after this call, so base() is of use only from here on.
        m_port = m_http.listen(QHostAddress::LocalHost, 0);
    }
    // Has no trailing slash, unlike the portal's baseUrl(), which some tests shorten by one
    // character. The same address serves as panel and as TMDB.
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }

    QHash<QString, QByteArray> bodies;
    QHash<QString, int> hits;
    // Holds the query of the latest request on any route. It is not cleared between tests, so read
    // it right after the call that is being checked.
    QUrlQuery lastQuery;
    // This type and the status below apply to the panel route; the TMDB routes reply as JSON with
    // the default status whatever is set here.
    QByteArray contentType = "application/json";
    QHttpServerResponse::StatusCode status = QHttpServerResponse::StatusCode::Ok;

private:
    QHttpServer m_http;
    quint16 m_port = 0;
};

// The order matters twice. refresh() collects the actions it saw in this order before comparing
// lists, and index i here is the request that fills the cache at index i of listKeys, so both
// lists must change together.
const QStringList listActions{"get_vod_categories",  "get_series_categories",
                              "get_live_categories", "get_vod_streams",
                              "get_series",          "get_live_streams"};
const QStringList listKeys{StorageKeys::savedMovieCategories,
                           StorageKeys::savedSeriesCategories,
                           StorageKeys::savedChannelCategories,
                           StorageKeys::savedMovies,
                           StorageKeys::savedSeries,
                           StorageKeys::savedChannels};

// Writes local time without a zone, so a timestamp survives the round trip only if the repository
// reads the text as local time too. The programs test depends on that.
QString localTime(qint64 epochSeconds) {
    return QDateTime::fromSecsSinceEpoch(epochSeconds).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The archive flag is a JSON value so that callers can send it as the number 1 or as the text "0"
// or "1", each of which the repository has to understand.
QJsonObject listing(const QString& id, qint64 start, qint64 stop, const QJsonValue& archive) {
    return QJsonObject{{"id", id},
                       {"title", "VGl0bGU="},
                       {"description", "RGVzYw=="},
                       {"start", localTime(start)},
                       {"end", localTime(stop)},
                       {"has_archive", archive}};
}

} // namespace

class TestContentRepository : public QObject {
    Q_OBJECT

private:
    // Declared first and so destroyed last: the portal keeps its data in a folder below this
    // directory, which must outlive it.
    QTemporaryDir m_dir;
    std::unique_ptr<FixtureServer> m_fixture;
    std::unique_ptr<DevPortalServer> m_simulator;
    std::unique_ptr<TestComposition> m_app;

    // Looked up through m_app on each call because init replaces the composition. A reference kept
    // from one test to the next would dangle.
    ContentRepository& repo() { return m_app->services().contents; }
    StorageRepository& storage() { return m_app->services().storage; }

    // Must come before the first panel request of a test, since the composition is new each time.
    // The fixture server ignores the login; the portal expects the default one.
    void usePanel(const QString& base, const QString& user = "demo", const QString& password = "demo") {
        m_app->services().panel.setAccount({base, user, password});
    }

    // The content load as the content state runs it.
    void loadAll() {
        // Each call finishes before the next starts, so requests arrive one by one.
        // listsConvertTogetherOnOneThread covers the case where three loads overlap.
        QCoro::waitFor(repo().getCategories(ContentsType::movie));
        QCoro::waitFor(repo().getCategories(ContentsType::series));
        QCoro::waitFor(repo().getCategories(ContentsType::channel));
        QCoro::waitFor(repo().getContents(ContentsType::movie));
        QCoro::waitFor(repo().getContents(ContentsType::series));
        QCoro::waitFor(repo().getChannels());
    }

    // One record per list, with ids sent both as text and as numbers. The live category has an
    // empty name on purpose: textAnswers expects "Unknown" in its place.
    void serveSmallLists() {
        m_fixture->bodies["get_vod_categories"] = R"([{"category_id":"1","category_name":"Action"}])";
        m_fixture->bodies["get_series_categories"] = R"([{"category_id":2,"category_name":"Drama"}])";
        m_fixture->bodies["get_live_categories"] = R"([{"category_id":"3","category_name":""}])";
        m_fixture->bodies["get_vod_streams"] = R"([{"stream_id":10,"name":"Film","category_id":"1"}])";
        m_fixture->bodies["get_series"] = R"([{"series_id":20,"name":"Show","category_id":"2"}])";
        m_fixture->bodies["get_live_streams"] = R"([{"stream_id":30,"name":"Chan","category_id":"3"}])";
    }

private Q_SLOTS:
    // Runs once, before the first init, which needs the fixture server's address. The panel API is
    // installed before listen() so that its routes exist when the first request can arrive.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_fixture = std::make_unique<FixtureServer>();
        DevPortalOptions options;
        options.dataDir = m_dir.path() + "/portal";
        m_simulator = std::make_unique<DevPortalServer>(options);
        PanelApi::install(*m_simulator);
        QVERIFY(m_simulator->listen() != 0);
    }

    void init() {
        // The settings point TMDB at the fixture server, so no request leaves the machine. The
        // image address is never fetched here; tmdbCast compares it as text.
        m_app = std::make_unique<TestComposition>(
            QHash<QString, QString>{{"TMDB_KEY", "k3y"},
                                    {"TMDB_API_URL", m_fixture->base()},
                                    {"TMDB_IMAGE_URL", "http://127.0.0.1:9"}});
        // Waited for here because tests save values straight away, and the storage has to be open
        // by then.
        QCoro::waitFor(storage().initDataStorage("P1"));
        // The fixture server lives through the whole run, so bodies, hits and reply settings of
        // the previous test are wiped here. Otherwise a hit count could include requests of an
        // earlier row.
        m_fixture->bodies.clear();
        m_fixture->hits.clear();
        m_fixture->contentType = "application/json";
        m_fixture->status = QHttpServerResponse::StatusCode::Ok;
    }

    // Drops the composition before the next init. Assigning a new one over the old would build the
    // second while the first was still alive.
    void cleanup() { m_app.reset(); }

    void simulatorCatalogue() {
        // The portal's address ends in a slash, which is cut off here to get the same form as the
        // fixture server's base().
        usePanel(m_simulator->baseUrl().chopped(1));
        const auto movieCategories = QCoro::waitFor(repo().getCategories(ContentsType::movie));
        // The repository puts three entries of its own before the five from the panel, so the
        // first panel category is at index 3. Other tests skip the same three.
        QCOMPARE(movieCategories.size(), 3 + 5);
        QCOMPARE(movieCategories[0]->id, QStringLiteral("continue-watching"));
        QCOMPARE(movieCategories[0]->title, QStringLiteral("Resume to Watch"));
        QCOMPARE(movieCategories[3]->title, QStringLiteral("Action"));
        const auto seriesCategories = QCoro::waitFor(repo().getCategories(ContentsType::series));
        QCOMPARE(seriesCategories[0]->id, QStringLiteral("recent"));
        QCOMPARE(seriesCategories[1]->title, QStringLiteral("ALL"));
        QCOMPARE(seriesCategories[2]->title, QStringLiteral("Favorites"));

        const auto movies = QCoro::waitFor(repo().getContents(ContentsType::movie));
        QCOMPARE(movies.size(), 30);
        QCOMPARE(movies[0]->id, QStringLiteral("1000001"));
        QCOMPARE(movies[0]->rating, QStringLiteral("5"));   // sent as the number 5.0
        QCOMPARE(movies[1]->rating, QStringLiteral("5.1")); // sent as text
        QCOMPARE(movies[1]->extension, QStringLiteral("mkv"));
        QCOMPARE(movies[0]->tmdb, QStringLiteral("550"));
        QCOMPARE(movies[2]->tmdb, QString());
        QVERIFY(movies[0]->icon.endsWith("images/poster/1000001.svg"));

        const auto series = QCoro::waitFor(repo().getContents(ContentsType::series));
        QCOMPARE(series.size(), 12);
        QCOMPARE(series[0]->added, QStringLiteral("1710000000"));
        QCOMPARE(series[0]->extension, QStringLiteral("mp4"));

        const auto channels = QCoro::waitFor(repo().getChannels());
        QCOMPARE(channels.size(), 24);
        QVERIFY(channels[0]->tvArchived);
        QVERIFY(!channels[1]->tvArchived);
        QCOMPARE(channels[10]->icon, QString()); // null logo

        // Details come back in the shape the panel sent, without being made uniform: an unknown id
        // has an array under "info", and "episodes" may be an array or an object. Code that uses
        // them must handle both.
        const QJsonObject movie = QCoro::waitFor(repo().getDetails(ContentsType::movie, "1000001"));
        QCOMPARE(movie.value("movie_data").toObject().value("container_extension").toString(),
                 QStringLiteral("mp4"));
        const QJsonObject missing = QCoro::waitFor(repo().getDetails(ContentsType::movie, "42"));
        QVERIFY(missing.value("info").isArray());
        const QJsonObject show = QCoro::waitFor(repo().getDetails(ContentsType::series, "4"));
        QVERIFY(show.value("episodes").isArray()); // this series sends its groups as an array
        QVERIFY(QCoro::waitFor(repo().getDetails(ContentsType::series, "1")).value("episodes").isObject());

        // Channel 1 keeps three days of archive: those days, the programme on air and a day ahead.
        const ChannelPrograms programs = QCoro::waitFor(repo().getPrograms("1"));
        // A day holds 48 half-hour programmes, so three days back and one ahead make 4 * 48 = 192.
        QCOMPARE(programs.programs.size(), 4 * 48);
        QVERIFY(programs.currentProgram);
        QVERIFY(programs.currentProgram->hasArchive);
        // With the second argument true, only programmes marked as archived are listed: 3 * 48 =
        // 144 past ones plus the one on air, 145 together.
        const ChannelPrograms replay = QCoro::waitFor(repo().getPrograms("1", true));
        QCOMPARE(replay.programs.size(), 3 * 48 + 1);
    }

    void simulatorGuideDays_data() {
        QTest::addColumn<QString>("channel");
        QTest::addColumn<int>("archiveDays"); // 0: none
        QTest::newRow("archive of 3 days") << "1" << 3;
        QTest::newRow("archive of 5 days") << "4" << 5;
        QTest::newRow("archive of 7 days") << "7" << 7;
        QTest::newRow("no archive") << "2" << 0;
    }
    // Half-hour programmes over the channel's whole archive (a day without one) and a day ahead;
    // those of the archive up to the one on air can be played again. The channel list names the
    // same archive length.
    void simulatorGuideDays() {
        // Asks the catalogue directly, without a server or repository, and at a fixed time, so the
        // expected counts and dates do not depend on when the test runs.
        QFETCH(QString, channel);
        QFETCH(int, archiveDays);
        const PanelCatalogue catalogue = PanelCatalogue::demo();
        constexpr qint64 slot = 30 * 60;
        constexpr qint64 day = 24 * 3600;
        const QDateTime onAir(QDate(2024, 5, 3), QTime(14, 0), Qt::UTC);
        // 600 seconds past 14:00 is 14:10, in the middle of a slot. The guide must step back to
        // 14:00 for the starts below to match.
        const QByteArray guide = catalogue.simpleDataTable(channel, onAir.addSecs(600));
        const QJsonArray listings = QJsonDocument::fromJson(guide).object().value("epg_listings").toArray();
        // With 3 days of archive this expects (3 + 1) * 48 = 192 listings; with none, (1 + 1) * 48
        // = 96.
        const int daysBack = archiveDays > 0 ? archiveDays : 1;
        QCOMPARE(listings.size(), (daysBack + 1) * 48);
        // For 3 days the first start is 30 April 14:00 UTC, before 1 May 00:00 as the next check
        // asks. Without an archive it is 2 May 14:00, which is why that check leaves the row out.
        qint64 start = onAir.toSecsSinceEpoch() - daysBack * day;
        // With an archive, the day before yesterday is there whole.
        const QDateTime dayBeforeYesterday(QDate(2024, 5, 1), QTime(0, 0), Qt::UTC);
        QVERIFY(archiveDays == 0 || start <= dayBeforeYesterday.toSecsSinceEpoch());
        for (const QJsonValue& value : listings) {
            const QJsonObject programme = value.toObject();
            // Comparing against a start that moves on by one slot per listing proves order, length
            // and the absence of gaps in one pass. The text is in UTC here, whereas listing()
            // writes local time.
            QCOMPARE(programme.value("start").toString(),
                     QDateTime::fromSecsSinceEpoch(start, Qt::UTC).toString("yyyy-MM-dd HH:mm:ss"));
            // The stop time must be sent as text: toString() on a JSON number gives an empty
            // string, which would turn into 0 and fail.
            QCOMPARE(programme.value("stop_timestamp").toString().toLongLong(), start + slot);
            // The slot that starts exactly at 14:00 still counts as archived, hence "<=". Going
            // through a variant accepts the flag as number or text.
            QCOMPARE(programme.value("has_archive").toVariant().toInt(),
                     archiveDays > 0 && start <= onAir.toSecsSinceEpoch() ? 1 : 0);
            start += slot;
        }
        // Channel ids count from 1 in list order, so channel "4" is at index 3. The flag is read
        // with toInt(), which takes JSON numbers only, while the duration may be either number or
        // text.
        const QJsonObject listed = QJsonDocument::fromJson(catalogue.liveStreams("http://127.0.0.1:9/"))
                                       .array()
                                       .at(channel.toInt() - 1)
                                       .toObject();
        QCOMPARE(listed.value("tv_archive").toInt(), archiveDays > 0 ? 1 : 0);
        QCOMPARE(listed.value("tv_archive_duration").toVariant().toInt(), archiveDays);
    }

    // A refused login gives a wholly empty category list, without even the three entries the
    // repository adds itself. Nothing is cached either, so a later load with the right login is
    // not answered from an empty store.
    void simulatorRejectsWrongLogin() {
        usePanel(m_simulator->baseUrl().chopped(1), "demo", "wrong");
        QVERIFY(QCoro::waitFor(repo().getCategories(ContentsType::movie)).isEmpty());
        QVERIFY(QCoro::waitFor(repo().getChannels()).isEmpty());
        QVERIFY(storage().getStringData(StorageKeys::savedMovieCategories).isEmpty());
    }

    void simulatorM3u() {
        // The login is part of the list address, so this test needs no usePanel(). The base keeps
        // its slash because the path is appended directly.
        const QString address = m_simulator->baseUrl() + "get.php?username=demo&password=demo&type=m3u_plus";
        const M3uContents contents = QCoro::waitFor(repo().parseM3U(address));
        QCOMPARE(contents.channels.size(), 24);
        QCOMPARE(contents.movies.size(), 30);
        QCOMPARE(contents.series.size(), 12);
        QCOMPARE(contents.series[0]->seasons.size(), 2);
        QVERIFY(contents.channels[0]->m3uUrl.endsWith("/live/demo/demo/1.ts"));
        QVERIFY(!storage().getUtf8Data(StorageKeys::savedM3uData).isEmpty());

        // Served from the store from now on, even when the address no longer answers.
        const M3uContents again = QCoro::waitFor(repo().parseM3U("http://127.0.0.1:1/gone.m3u"));
        QCOMPARE(again.channels.size(), 24);

        // Saved before the refreshes and compared after one fails, to show that a refresh leaves
        // the user's marks alone.
        storage().saveStringData(StorageKeys::favoriteChannels, "1");
        // A refresh that cannot reach the list loses nothing: the next load finds it again.
        const QByteArray first = storage().getUtf8Data(StorageKeys::savedM3uData);
        // A refresh request counts for one load only, even one that fails. The next parseM3U
        // returns nothing because it skips the store, and the call after that finds the 24 stored
        // channels again.
        repo().requestRefresh();
        QVERIFY(QCoro::waitFor(repo().parseM3U("http://127.0.0.1:1/gone.m3u")).channels.isEmpty());
        QCOMPARE(storage().getUtf8Data(StorageKeys::savedM3uData), first);
        QCOMPARE(QCoro::waitFor(repo().parseM3U("http://127.0.0.1:1/gone.m3u")).channels.size(), 24);
        QCOMPARE(storage().getStringData(StorageKeys::favoriteChannels), QStringLiteral("1"));

        // A refresh that reaches the list replaces the stored one.
        const QString pathForm = m_simulator->baseUrl() + "playlist/demo/demo/m3u_plus";
        repo().requestRefresh();
        QCOMPARE(QCoro::waitFor(repo().parseM3U(pathForm)).movies.size(), 30);
        // Taken after the successful refresh, so the last check compares with the newest list. A
        // wrong password in the path must give no channels and leave these bytes as they are.
        const QByteArray stored = storage().getUtf8Data(StorageKeys::savedM3uData);
        repo().requestRefresh();
        QVERIFY(QCoro::waitFor(repo().parseM3U(m_simulator->baseUrl() + "playlist/demo/x/m3u_plus"))
                    .channels.isEmpty());
        QCOMPARE(storage().getUtf8Data(StorageKeys::savedM3uData), stored);
    }

    // The period counts days, and the rows sit one hour either side of its limit: 23 and 25 hours
    // for one day, 25 and 49 for two. An empty period acts like "1", not like "0", since its
    // second load must come from the cache.
    void refresh_data() {
        QTest::addColumn<QString>("period");
        QTest::addColumn<int>("stampAgeHours"); // -1: no stamp, -2: unreadable stamp
        QTest::addColumn<QStringList>("filledCaches");
        QTest::addColumn<QStringList>("fetched");
        QTest::newRow("period 0") << "0" << 0 << listKeys << listActions;
        QTest::newRow("period 1, 25 hours") << "1" << 25 << listKeys << listActions;
        QTest::newRow("period 1, 23 hours") << "1" << 23 << listKeys << QStringList();
        QTest::newRow("period empty, 25 hours") << "" << 25 << listKeys << listActions;
        QTest::newRow("period 2, 25 hours") << "2" << 25 << listKeys << QStringList();
        QTest::newRow("period 2, 49 hours") << "2" << 49 << listKeys << listActions;
        // Without a stamp the caches count as out of date even where they are filled, so both of
        // these rows expect the full set of requests.
        QTest::newRow("first start") << "1" << -1 << QStringList() << listActions;
        QTest::newRow("first start, some cached") << "1" << -1 << listKeys.mid(0, 3) << listActions;
        // A fresh stamp does not make up for an empty cache. Indexes 2 and 5, channel categories
        // and channels, are left out, so exactly those two actions are requested.
        QTest::newRow("fresh, two caches empty")
            << "1" << 1 << QStringList{listKeys[0], listKeys[1], listKeys[3], listKeys[4]}
            << QStringList{listActions[2], listActions[5]};
        QTest::newRow("unreadable stamp") << "1" << -2 << listKeys << listActions;
    }

    void refresh() {
        QFETCH(QString, period);
        QFETCH(int, stampAgeHours);
        QFETCH(QStringList, filledCaches);
        QFETCH(QStringList, fetched);
        serveSmallLists();
        usePanel(m_fixture->base());
        storage().saveCoreData(StorageKeys::contentUpdatePeriod, period);
        // Read once, because both the stamp and the expected new stamp derive from it. Stamps keep
        // whole hours, so a stored age can look up to an hour older: 23 hours at 10:40 reads as 23
        // hours 40 minutes, still under the 24-hour limit.
        const QDateTime now = QDateTime::currentDateTime();
        if (stampAgeHours >= 0)
            storage().saveCoreData(StorageKeys::savedContentUpdateDate,
                                   now.addSecs(-3600 * stampAgeHours).toString("yyyy-MM-dd HH"));
        else if (stampAgeHours == -2)
            storage().saveCoreData(StorageKeys::savedContentUpdateDate, "yesterday");
        // The record carries all three id names, so one text can stand in any of the six caches.
        for (const QString& key : filledCaches)
            storage().saveUtf8Data(key, R"([{"category_id":"9","stream_id":9,"series_id":9}])");

        loadAll();
        QStringList asked;
        for (const QString& action : listActions) {
            if (m_fixture->hits.value(action) > 0)
                asked.append(action);
            // A load may ask for each list once at most; a second request would mean that a result
            // just fetched was not used.
            QVERIFY(m_fixture->hits.value(action) <= 1);
        }
        QCOMPARE(asked, fetched);
        // The new stamp is checked only in rows that fetch the full set. Where just two caches
        // were empty or nothing was fetched, the test makes no claim about it.
        if (fetched == listActions)
            QCOMPARE(storage().getCoreData(StorageKeys::savedContentUpdateDate),
                     now.toString("yyyy-MM-dd HH"));

        // The next load in the same hour serves everything from the cache.
        m_fixture->hits.clear();
        // Period "0" is left out because it fetches on each load. For the others the load above
        // has filled the caches and the stamp is fresh, so no request may arrive.
        if (period != "0") {
            loadAll();
            QVERIFY(m_fixture->hits.isEmpty());
        }
    }

    void cacheKeepsOldDataWhenFetchIsEmpty() {
        usePanel(m_fixture->base());
        // Period "0" sends each call to the server despite the filled cache, which is what brings
        // the empty answer into play.
        storage().saveCoreData(StorageKeys::contentUpdatePeriod, "0");
        const QByteArray old = R"([{"category_id":"1","category_name":"Old"}])";
        storage().saveUtf8Data(StorageKeys::savedMovieCategories, old);
        m_fixture->bodies["get_vod_categories"] = "[]";
        // Three is the repository's own entries alone; with the old cached category it would be
        // four. So an empty list is a valid result for the caller but does not overwrite the
        // cache.
        QCOMPARE(QCoro::waitFor(repo().getCategories(ContentsType::movie)).size(), 3);
        QCOMPARE(storage().getUtf8Data(StorageKeys::savedMovieCategories), old);
        // The body is still "[]", so the status alone makes the difference: a failed request gives
        // an empty list without the three added entries, and no fallback to the cached data.
        m_fixture->status = QHttpServerResponse::StatusCode::InternalServerError;
        QVERIFY(QCoro::waitFor(repo().getCategories(ContentsType::movie)).isEmpty());
        QCOMPARE(storage().getUtf8Data(StorageKeys::savedMovieCategories), old);
    }

    // A content load converts its three lists at once. Each conversion waits for its pieces on the
    // shared pool; with a single pool thread the waits must not take the thread the pieces need.
    void listsConvertTogetherOnOneThread() {
        DevPortalOptions options;
        options.dataDir = m_dir.path() + "/portal-large";
        options.catalogueSizes = {3000, 3000, 3000};
        // A server of its own, so the large catalogue does not change the counts that other tests
        // expect from the shared one.
        DevPortalServer large(options);
        PanelApi::install(large);
        QVERIFY(large.listen() != 0);
        usePanel(large.baseUrl());
        QThreadPool* pool = QThreadPool::globalInstance();
        const int threads = pool->maxThreadCount();
        pool->setMaxThreadCount(1);
        // The global pool is shared by the whole process, and a failing check returns from the
        // function at once. The guard restores the thread count on that path too.
        auto restore = qScopeGuard([&] { pool->setMaxThreadCount(threads); });

        // Starts at -1 so that an answer with no records, size 0, can be told from one that has
        // not arrived.
        qsizetype movies = -1;
        qsizetype series = -1;
        qsizetype channels = -1;
        // then() does not wait, so all three loads are under way before the event loop runs. The
        // callbacks write to locals by reference, which is why the function waits for all three
        // below.
        repo().getContents(ContentsType::movie).then([&](const auto& list) { movies = list.size(); });
        repo().getContents(ContentsType::series).then([&](const auto& list) { series = list.size(); });
        repo().getChannels().then([&](const auto& list) { channels = list.size(); });
        // Keeps the event loop turning while it polls. If conversions block each other on the pool
        // thread, the counts stay at -1 and the test fails after 60 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(movies >= 0 && series >= 0 && channels >= 0, 60000);
        QCOMPARE(movies, 3000);
        QCOMPARE(series, 3000);
        QCOMPARE(channels, 3000);
    }

    // Bodies are decoded whatever type the panel declares, live streams included.
    void textAnswers() {
        serveSmallLists();
        m_fixture->contentType = "text/html; charset=UTF-8";
        usePanel(m_fixture->base());
        // last() skips the repository's own entries and lands on the single panel category, whose
        // empty name becomes "Unknown".
        QCOMPARE(QCoro::waitFor(repo().getCategories(ContentsType::channel)).last()->title,
                 QStringLiteral("Unknown"));
        QCOMPARE(QCoro::waitFor(repo().getContents(ContentsType::series)).first()->id, QStringLiteral("20"));
        QCOMPARE(QCoro::waitFor(repo().getChannels()).first()->title, QStringLiteral("Chan"));
    }

    // The last three rows matter as much as broken JSON: an object, no bytes at all, or a valid
    // null must each be treated as a failed list, not as a list without entries.
    void badAnswers_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("not json") << QByteArray("<html>Bad gateway</html>");
        QTest::newRow("truncated") << QByteArray(R"([{"stream_id":1,"name":"A")");
        QTest::newRow("object") << QByteArray(R"({"user_info":{"auth":0}})");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("null") << QByteArray("null");
    }
    void badAnswers() {
        QFETCH(QByteArray, body);
        // Fills the six list actions only. The programme guide has no body, so getPrograms gets a
        // 404 and must return an empty result as well.
        for (const QString& action : listActions)
            m_fixture->bodies[action] = body;
        usePanel(m_fixture->base());
        QVERIFY(QCoro::waitFor(repo().getCategories(ContentsType::movie)).isEmpty());
        QVERIFY(QCoro::waitFor(repo().getContents(ContentsType::movie)).isEmpty());
        QVERIFY(QCoro::waitFor(repo().getChannels()).isEmpty());
        QVERIFY(QCoro::waitFor(repo().getPrograms("1")).programs.isEmpty());
        // A bad answer must not reach the cache, or later loads would be served from it.
        QVERIFY(storage().getStringData(StorageKeys::savedMovies).isEmpty());
    }

    void unreachablePanel() {
        // Nothing is expected to listen on port 1, so the connection is refused at once and the
        // test need not sit out a timeout.
        usePanel("http://127.0.0.1:1");
        QVERIFY(QCoro::waitFor(repo().getContents(ContentsType::series)).isEmpty());
        QVERIFY(QCoro::waitFor(repo().getDetails(ContentsType::movie, "1")).isEmpty());
        QVERIFY(QCoro::waitFor(repo().parseM3U("http://127.0.0.1:1/list.m3u")).channels.isEmpty());
        QVERIFY(QCoro::waitFor(repo().parseM3U("file:///etc/hostname")).channels.isEmpty());
    }

    // A record that does not convert drops itself only.
    void badRecordDropsOnlyItself() {
        // The second record has a number where the icon's text belongs. The whole record goes, not
        // just the icon, and the order of the rest holds, so index 1 is then id 3.
        m_fixture->bodies["get_vod_streams"] =
            R"([{"stream_id":1,"name":"A"},{"stream_id":2,"name":"B","stream_icon":5},{"stream_id":3,"name":"C"}])";
        usePanel(m_fixture->base());
        const auto movies = QCoro::waitFor(repo().getContents(ContentsType::movie));
        QCOMPARE(movies.size(), 2);
        QCOMPARE(movies[1]->id, QStringLiteral("3"));
    }

    void marksAndProgress() {
        m_fixture->bodies["get_vod_streams"] = R"([{"stream_id":1},{"stream_id":2},{"stream_id":"3"}])";
        m_fixture->bodies["get_live_streams"] = R"([{"stream_id":7},{"stream_id":8}])";
        usePanel(m_fixture->base());
        // Marks are stored as comma-separated ids and progress as "id-fraction". They are saved
        // before the load because the records come back with the marks already applied.
        storage().saveStringData(StorageKeys::favoriteMovies, "2,3");
        storage().saveStringData(StorageKeys::watchedMovies, "1");
        storage().saveStringData(StorageKeys::continueWatchMovies, "1-0.25,2-0.5,1-0.75");
        storage().saveStringData(StorageKeys::favoriteChannels, "8");
        storage().saveStringData(StorageKeys::watchedChannels, "7");
        const auto movies = QCoro::waitFor(repo().getContents(ContentsType::movie));
        QCOMPARE(movies.size(), 3);
        QVERIFY(!movies[0]->liked && movies[0]->watched);
        // Movie 1 is listed twice, with 0.25 and 0.75, and the first entry counts. Movie 3 has no
        // entry and gets 0.
        QCOMPARE(movies[0]->progress, 0.25);
        QCOMPARE(movies[1]->progress, 0.5);
        QVERIFY(movies[2]->liked);
        QCOMPARE(movies[2]->progress, 0.0);
        QCOMPARE(movies[0]->title, QStringLiteral("Unknown"));
        QCOMPARE(movies[0]->id, QStringLiteral("1"));
        const auto channels = QCoro::waitFor(repo().getChannels());
        // Channels have their own keys, so the movie marks for ids 1 to 3 have no bearing on them.
        QVERIFY(channels[0]->watched && !channels[0]->liked);
        QVERIFY(channels[1]->liked && !channels[1]->watched);
    }

    void realWorldShapes_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("count");
        QTest::newRow("2018 vod categories")
            << "get_vod_categories"
            << "xtream/tellytv-go.xtream-codes/hellraiser/get_vod_categories.json" << -1;
        QTest::newRow("2018 live streams")
            << "get_live_streams"
            << "xtream/tellytv-go.xtream-codes/hellraiser/get_live_streams.json" << -1;
        QTest::newRow("2018 vod streams")
            << "get_vod_streams"
            << "xtream/tellytv-go.xtream-codes/hellraiser/get_vod_streams.json" << -1;
        QTest::newRow("2018 series") << "get_series"
                                     << "xtream/tellytv-go.xtream-codes/hellraiser/get_series.json" << -1;
        QTest::newRow("current live") << "get_live_streams"
                                      << "xtream/ektotv-xtream-api/get_live_streams.json" << -1;
        QTest::newRow("current vod") << "get_vod_streams"
                                     << "xtream/ektotv-xtream-api/get_vod_streams.json" << -1;
        QTest::newRow("current vod nulls")
            << "get_vod_streams"
            << "xtream/ektotv-xtream-api/get_vod_streams.gonull-variant.json" << -1;
        QTest::newRow("current series") << "get_series"
                                        << "xtream/ektotv-xtream-api/get_series.json" << -1;
        QTest::newRow("strings live")
            << "get_live_streams"
            << "xtream/pauli2406-xtream_code_client/get_live_streams.strings.json" << -1;
        QTest::newRow("strings vod") << "get_vod_streams"
                                     << "xtream/pauli2406-xtream_code_client/get_vod_streams.strings.json"
                                     << -1;
        QTest::newRow("strings series")
            << "get_series"
            << "xtream/pauli2406-xtream_code_client/get_series.strings.json" << -1;
    }
    void realWorldShapes() {
        QFETCH(QString, action);
        QFETCH(QString, file);
        const QByteArray body = fixture(file);
        QVERIFY(!body.isEmpty());
        // The expected count and ids come from the same file that is served, so no numbers need
        // updating when a fixture changes.
        const QJsonArray expected = QJsonDocument::fromJson(body).array();
        QVERIFY(!expected.isEmpty());
        m_fixture->bodies[action] = body;
        usePanel(m_fixture->base());
        QStringList ids;
        if (action == "get_vod_categories") {
            // Skips the three entries that the repository adds, which have no counterpart in the
            // file.
            for (const auto& c : QCoro::waitFor(repo().getCategories(ContentsType::movie)).mid(3))
                ids.append(c->id);
        } else if (action == "get_live_streams") {
            for (const auto& c : QCoro::waitFor(repo().getChannels()))
                ids.append(c->id);
        } else {
            const ContentsType type = action == "get_series" ? ContentsType::series : ContentsType::movie;
            for (const auto& c : QCoro::waitFor(repo().getContents(type))) {
                // Holds even for records without a name, because the repository fills in a title
                // for them.
                QVERIFY(!c->title.isEmpty());
                ids.append(c->id);
            }
        }
        // Every record of these real answers converts, with its id in text form.
        QCOMPARE(ids.size(), expected.size());
        const QString idKey = action == "get_vod_categories" ? "category_id"
                              : action == "get_series"       ? "series_id"
                                                             : "stream_id";
        for (int i = 0; i < ids.size(); ++i) {
            const QJsonValue id = expected.at(i).toObject().value(idKey);
            // An id sent as 12 or as "12" must end up as the text "12". Reading it as an integer
            // keeps large ids out of the exponent form that a double could take.
            QCOMPARE(ids[i], id.isString() ? id.toString() : QString::number(id.toInteger()));
        }
    }

    void programs() {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        // One programme for each case: over, on air, still to come, and one whose times cannot be
        // read. The one on air began a second ago and runs for ten minutes, so a slow run still
        // finds it.
        const QJsonArray listings{
            listing("past", now - 7200, now - 3600, 1),
            listing("onAir", now - 1, now + 600, "0"),
            listing("later", now + 600, now + 1200, "1"),
            QJsonObject{{"id", "broken"}, {"start", "soon"}, {"end", "later"}},
        };
        m_fixture->bodies["get_simple_data_table"] =
            QJsonDocument(QJsonObject{{"epg_listings", listings}}).toJson();
        usePanel(m_fixture->base());

        // The id holds characters with a meaning in a query. It must be encoded so that it arrives
        // whole as stream_id; otherwise the tail would be read as a second action.
        const ChannelPrograms all = QCoro::waitFor(repo().getPrograms("12&action=x"));
        QCOMPARE(m_fixture->lastQuery.queryItemValue("stream_id", QUrl::FullyDecoded),
                 QStringLiteral("12&action=x"));
        // Three of four: the listing with unreadable times is dropped and the others stay.
        QCOMPARE(all.programs.size(), 3);
        QVERIFY(all.currentProgram);
        QCOMPARE(all.currentProgram->id, QStringLiteral("onAir"));
        QCOMPARE(all.programs[0]->startTimestamp, QString::number(now - 7200));
        QCOMPARE(all.programs[2]->stopTimestamp, QString::number(now + 1200));
        // The title is passed on exactly as sent, so any decoding is left to the code that uses
        // it.
        QCOMPARE(all.programs[0]->title, QStringLiteral("VGl0bGU="));

        // The filter looks at the archive flag, not at the time, so "later" is listed although it
        // has not begun. The current programme is found apart from the filter and stays "onAir",
        // which is not in the list.
        const ChannelPrograms replay = QCoro::waitFor(repo().getPrograms("12", true));
        QCOMPARE(replay.programs.size(), 2);
        QCOMPARE(replay.programs[0]->id, QStringLiteral("past"));
        QCOMPARE(replay.programs[1]->id, QStringLiteral("later"));
        QVERIFY(replay.currentProgram);
        QCOMPARE(replay.currentProgram->id, QStringLiteral("onAir"));

        // The panel's clock runs 15 minutes behind its wall-clock text.
        m_app->services().panel.setTimeOffset(-900);
        // The offset is added to each time read from the text. "later" moves from now + 600 to now
        // - 300 and ends at now + 300, so it is current, while "onAir" has ended at now - 300.
        const ChannelPrograms shifted = QCoro::waitFor(repo().getPrograms("12"));
        QCOMPARE(shifted.programs[0]->startTimestamp, QString::number(now - 7200 - 900));
        QVERIFY(shifted.currentProgram);
        QCOMPARE(shifted.currentProgram->id, QStringLiteral("later"));
    }

    void programsEdgeCases() {
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        usePanel(m_fixture->base());
        // A reply without the listings key gives an empty result, not an error.
        m_fixture->bodies["get_simple_data_table"] = R"({"result":[]})";
        const ChannelPrograms none = QCoro::waitFor(repo().getPrograms("1"));
        QVERIFY(none.programs.isEmpty() && !none.currentProgram);

        // The two programmes leave a gap from 60 seconds ago to 60 seconds ahead. Nothing is on
        // air, so currentProgram stays null even though the list has entries, and callers must
        // check it.
        const QJsonArray future{listing("a", now + 60, now + 600, 1), listing("b", now - 600, now - 60, 1)};
        m_fixture->bodies["get_simple_data_table"] =
            QJsonDocument(QJsonObject{{"epg_listings", future}}).toJson();
        const ChannelPrograms offAir = QCoro::waitFor(repo().getPrograms("1"));
        QCOMPARE(offAir.programs.size(), 2);
        QVERIFY(!offAir.currentProgram);

        m_fixture->bodies["get_simple_data_table"] =
            fixture("xtream/ektotv-xtream-api/get_simple_data_table.json");
        QVERIFY2(!m_fixture->bodies["get_simple_data_table"].isEmpty(), "the EPG fixture is missing");
        const ChannelPrograms real = QCoro::waitFor(repo().getPrograms("1"));
        QCOMPARE(real.programs.size(), QJsonDocument::fromJson(m_fixture->bodies["get_simple_data_table"])
                                           .object()
                                           .value("epg_listings")
                                           .toArray()
                                           .size());
    }

    // Needs no usePanel(): the address and key for TMDB come from the settings that init passes
    // in.
    void tmdbCast() {
        m_fixture->bodies["movie/550"] = fixture("tmdb/movie_550_credits.json");
        m_fixture->bodies["person/819"] = fixture("tmdb/person_movie_credits.json");
        const QJsonObject credits = QJsonDocument::fromJson(m_fixture->bodies["movie/550"]).object();
        const QJsonArray castJson = credits.value("cast").toArray();
        QVERIFY2(!castJson.isEmpty(), "the TMDB credits fixture is missing");

        const auto cast = QCoro::waitFor(repo().getCasts("550"));
        QCOMPARE(m_fixture->lastQuery.queryItemValue("api_key"), QStringLiteral("k3y"));
        QCOMPARE(m_fixture->lastQuery.queryItemValue("language"), QStringLiteral("en-US"));
        QCOMPARE(cast.size(), castJson.size());
        QCOMPARE(cast[0]->name, castJson[0].toObject().value("name").toString());
        QCOMPARE(cast[0]->id, QString::number(castJson[0].toObject().value("id").toInteger()));
        for (int i = 0; i < cast.size(); ++i) {
            // A person without a picture has null here, which toString() turns into an empty
            // string. The icon is then just the prefix, and the test expects exactly that.
            const QJsonValue path = castJson[i].toObject().value("profile_path");
            QCOMPARE(cast[i]->icon, "http://127.0.0.1:9/t/p/w220_and_h330_face" + path.toString());
        }

        const QJsonArray moviesJson =
            QJsonDocument::fromJson(m_fixture->bodies["person/819"]).object().value("cast").toArray();
        QVERIFY2(!moviesJson.isEmpty(), "the TMDB person credits fixture is missing");
        // The one permitted request for this person; the hit count at the end of the test relies
        // on it.
        const auto movies = QCoro::waitFor(repo().getMoviesOfCast("819"));
        QCOMPARE(movies.size(), moviesJson.size());
        QCOMPARE(movies[0]->title, moviesJson[0].toObject().value("title").toString());

        // An answer without a cast list gives no cast, just like a failed one.
        m_fixture->bodies["movie/1"] = R"({"id":1,"crew":[]})";
        QVERIFY(QCoro::waitFor(repo().getCasts("1")).isEmpty());
        // This id contains path steps which, put into the address as they are, would lead to the
        // person route. The count of 1 below shows that no second request got there.
        QVERIFY(QCoro::waitFor(repo().getCasts("../../3/person/819/movie_credits?")).isEmpty());
        QCOMPARE(m_fixture->hits.value("person/819"), 1);
    }
};

// Provides an application object without a GUI, whose event loop both the servers and the waits
// need.
QTEST_GUILESS_MAIN(TestContentRepository)
#include "test_content_repository.moc"
