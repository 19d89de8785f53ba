/*
 * Crosses ten repository requests with eight ways a local HTTP server can misbehave, and checks
 * how each request ends and what it leaves in storage. For a row, serve() builds the server, the
 * application graph and the repositories, request() wraps one repository call in a common
 * coroutine shape, and measure() turns the event loop while an Outcome is filled in. serve() has
 * to come before request() and storage(), which use what it built, and cleanup() drops it all
 * after the row. Redirect limits and the size cap are tested on HttpClient alone, and a last test
 * drives a whole load through ContentStore.
 */
#include "core/codec/data_encode_repository.h"
#include "core/net/http_client.h"
#include "data/content/content_repository.h"
#include "data/portal/playlist_repository.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "support/hostile_http_server.h"
#include "support/test_composition.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Mode = HostileHttpServer::Mode;

// Short enough to keep the run quick, long enough that a trickle of one byte a second never
// looks idle to the transfer time-out: only the time-out as a whole can end it.
constexpr int kTimeoutMs = 2000;
// "It ended at all", with room for a loaded machine.
constexpr int kEndBoundMs = kTimeoutMs + 4000;
// A hang detector, not a benchmark. Under the sanitizers every allocation is checked and its
// stack recorded, which makes the same work several times slower.
#ifdef VEXORA_SANITIZED
constexpr qint64 kLongestGapMs = 1000;
#else
constexpr qint64 kLongestGapMs = 200;
#endif
// Peak memory growth allowed while a 2 GiB answer is refused.
constexpr qint64 kHugeBodyGrowthKb = 64 * 1024;

// Travels through the test table as an int and is cast back in hostileAnswers(). A new value needs
// an entry in kKinds to get rows and a case in request() to be runnable.
enum class Kind {
    Portal,
    PanelLogin,
    Categories,
    Movies,
    Channels,
    Programs,
    MovieDetails,
    SeriesDetails,
    M3u,
    TmdbCredits
};

// The labels only build row names, such as "movies, HTML", so keep them distinct to be able to run
// a single row by name.
const QList<QPair<Kind, const char*>> kKinds{{Kind::Portal, "portal"},
                                             {Kind::PanelLogin, "panel login"},
                                             {Kind::Categories, "categories"},
                                             {Kind::Movies, "movies"},
                                             {Kind::Channels, "channels"},
                                             {Kind::Programs, "EPG"},
                                             {Kind::MovieDetails, "movie details"},
                                             {Kind::SeriesDetails, "series details"},
                                             {Kind::M3u, "M3U"},
                                             {Kind::TmdbCredits, "TMDB credits"}};

// How the server misbehaves in a row.
struct Hostility {
    Mode mode;
    const char* name;
    // Left empty except for the redirect row; serve() hands it to the server in either case.
    QByteArray location = {};
};

// The 2 GiB answer first: peak memory only grows, so it is measured before anything else
// raises it.
const QList<Hostility>& hostilities() {
    // Rows refer to entries by index, and both data functions walk the list in order, so the first
    // entry here is also the first to run within each test.
    static const QList<Hostility> list{
        {Mode::TwoGigabytes, "2 GiB body"},
        {Mode::OneBytePerSecond, "one byte a second"},
        {Mode::EndlessBody, "endless body"},
        {Mode::Html, "HTML"},
        {Mode::WrongTypes, "wrong JSON types"},
        {Mode::RedirectLoop, "redirect loop"},
        // A real category list, should the redirect be followed.
        {Mode::Redirect, "redirect to a file", "file://" VEXORA_FIXTURES_DIR "/hostile/live_categories.json"},
        {Mode::CloseMidBody, "closed mid-body"}};
    return list;
}

// Highest resident size the process has reached so far, in kB, or -1 when it cannot be read. A
// line "VmHWM:   51234 kB" loses its six-character label, is trimmed to "51234 kB" and split at
// the space, giving 51234.
qint64 peakRssKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of 0, so the text is read in one go; a loop on atEnd() would
    // stop before the first line.
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Filled from two sides: finish() sets `ended` and `empty` when the request completes, measure()
// sets the times and the memory growth. `empty` means something only once `ended` is true.
struct Outcome {
    bool ended = false;
    bool empty = false;
    qint64 elapsedMs = 0;
    qint64 longestGapMs = 0;
    qint64 peakGrowthKb = 0;
};

// Takes the task by value so that this coroutine's frame owns it while waiting; a reference would
// dangle once the lambda in awaiting() returns. If the task throws, the assignments are skipped
// and `ended` stays false.
template <typename T>
QCoro::Task<> finish(QCoro::Task<T> task, std::function<bool(const T&)> isEmpty, Outcome* outcome) {
    const T value = co_await task;
    outcome->empty = isEmpty(value);
    outcome->ended = true;
}

// Turns the event loop until `started` ends or the bound passes, timing the longest pause
// between the 10 ms ticks of a timer meanwhile.
Outcome measure(const std::function<QCoro::Task<>(Outcome*)>& started) {
    Outcome outcome;
    QElapsedTimer sinceTick;
    sinceTick.start();
    // The timer can fire only while the event loop turns, so blocking work shows up as a late
    // tick. If a parser holds the thread for 250 ms, the next restart() returns about 250 and that
    // becomes the longest gap.
    QTimer ticker;
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout,
                     [&] { outcome.longestGapMs = std::max(outcome.longestGapMs, sinceTick.restart()); });
    ticker.start();
    // Read before the request starts, since the peak never falls and a later reading would already
    // include part of the growth.
    const qint64 peakBefore = peakRssKb();
    QElapsedTimer clock;
    clock.start();
    // The coroutine runs at once up to its first suspension, so the ticker and the clocks are
    // started beforehand to count that stretch too.
    QCoro::Task<> running = started(&outcome);
    // Each wait processes events for about 5 ms, which lets the network, the time-outs and the
    // ticker proceed; the bound of 6000 ms stops a request that never ends.
    while (!outcome.ended && clock.elapsed() < kEndBoundMs)
        QTest::qWait(5);
    outcome.elapsedMs = clock.elapsed();
    // Counts the stretch since the last tick as well. Otherwise a stall right at the end, with the
    // request finishing before another tick, would go unnoticed.
    outcome.longestGapMs = std::max(outcome.longestGapMs, sinceTick.elapsed());
    outcome.peakGrowthKb = peakRssKb() - peakBefore;
    return outcome;
}

// Hides the result type so that measure() can handle every kind alike. The call itself is made
// only when the returned function is invoked, which puts its synchronous part under the clocks. T
// is spelled out by the callers because it cannot be deduced from a lambda passed as a
// std::function.
template <typename T>
std::function<QCoro::Task<>(Outcome*)> awaiting(std::function<QCoro::Task<T>()> call,
                                                std::function<bool(const T&)> isEmpty) {
    return [call, isEmpty](Outcome* outcome) { return finish<T>(call(), isEmpty, outcome); };
}

template <typename T> bool noValue(const std::optional<T>& value) {
    return !value.has_value();
}

// Works for anything with isEmpty(), which is why the JSON object of the details requests can use
// it as well as the lists.
template <typename List> bool emptyList(const List& list) {
    return list.isEmpty();
}

// What each list key of the data box holds before a row runs: a list the panel sent earlier.
QHash<QString, QByteArray> cachedLists() {
    const QByteArray categories = R"([{"category_id":"1","category_name":"Cached"}])";
    // Carries both a stream_id and a series_id, so the same bytes can stand for movies, series and
    // channels. Its category_id matches the one category above.
    const QByteArray items = R"([{"stream_id":1,"series_id":1,"name":"Cached","category_id":"1"}])";
    return {{StorageKeys::savedMovieCategories, categories},
            {StorageKeys::savedSeriesCategories, categories},
            {StorageKeys::savedChannelCategories, categories},
            {StorageKeys::savedMovies, items},
            {StorageKeys::savedSeries, items},
            {StorageKeys::savedChannels, items}};
}

// The id P1 is also the one serve() opens the data storage for, and hostileAnswers() expects this
// exact text back.
const QString kStoredPlaylists = QString::fromLatin1(
    "[{\"id\":\"P1\",\"name\":\"Home\",\"url\":\"http://127.0.0.1:9/list.m3u\",\"is_protected\":\"0\"}]");

} // namespace

// The real repositories against servers that trickle, never stop, announce gigabytes, answer
// the wrong thing or redirect in circles: every request ends, the event loop keeps turning,
// memory stays bounded and what is stored survives.
class TestHostileServers : public QObject {
    Q_OBJECT

private:
    // Declared in the order serve() builds them: the server's address goes into the application's
    // configuration, and the repositories are made from the application's services. Destruction
    // and cleanup() go the other way round.
    std::unique_ptr<HostileHttpServer> m_server;
    std::unique_ptr<TestComposition> m_app;
    DataEncodeRepository m_encoder;
    std::unique_ptr<ContentRepository> m_contents;
    std::unique_ptr<PlaylistRepository> m_playlists;

    // Valid only between serve() and cleanup(), as m_app is null outside them.
    StorageRepository& storage() { return m_app->services().storage; }

    // The program's graph with its portal, panel and TMDB on the hostile server, a fresh cache
    // of every list, stored playlists, and repositories with short time-outs.
    void serve(const Hostility& hostility) {
        m_server = std::make_unique<HostileHttpServer>(hostility.mode);
        m_server->setLocation(hostility.location);
        const QString base = m_server->baseUrl();
        // A failed check returns from serve() only, not from the test that called it, so callers
        // look at currentTestFailed() before going on.
        QVERIFY(!base.isEmpty());
        m_app = std::make_unique<TestComposition>(QHash<QString, QString>{
            {"API_URL", base + "/api/"}, {"TMDB_API_URL", base}, {"TMDB_KEY", "key"}});
        const AppServices services = m_app->services();
        QCoro::waitFor(storage().initDataStorage(QStringLiteral("P1")));
        // The panel's address is the hostile server's own, so panel requests land there like the
        // portal's and TMDB's.
        services.panel.setAccount({base, QStringLiteral("u"), QStringLiteral("p")});
        // No refresh stamp: every list is due for the panel, so the requests do go out.
        const QHash<QString, QByteArray> lists = cachedLists();
        for (auto it = lists.cbegin(); it != lists.cend(); ++it)
            storage().saveUtf8Data(it.key(), it.value());
        storage().saveCoreData(StorageKeys::playlists, kStoredPlaylists);
        m_contents = std::make_unique<ContentRepository>(services.storage, services.panel, services.device,
                                                         services.configuration, kTimeoutMs);
        m_playlists = std::make_unique<PlaylistRepository>(
            services.storage, m_encoder, services.configuration, services.device, kTimeoutMs, kTimeoutMs);
    }

    // Gives the call for one kind, not yet started. The lambdas capture plain pointers and a copy
    // of the address, so they outlive this method but must run before cleanup() resets the
    // repositories.
    std::function<QCoro::Task<>(Outcome*)> request(Kind kind) {
        ContentRepository* contents = m_contents.get();
        PlaylistRepository* playlists = m_playlists.get();
        const QString base = m_server->baseUrl();
        switch (kind) {
        case Kind::Portal:
            return awaiting<std::optional<PortalAnswer>>([playlists] { return playlists->authenticate(); },
                                                         noValue<PortalAnswer>);
        case Kind::PanelLogin:
            return awaiting<std::optional<PanelLogin>>(
                [playlists, base] {
                    return playlists->login({base, QStringLiteral("u"), QStringLiteral("p")});
                },
                noValue<PanelLogin>);
        case Kind::Categories:
            return awaiting<QList<std::shared_ptr<CategoryModel>>>(
                [contents] { return contents->getCategories(ContentsType::movie); },
                emptyList<QList<std::shared_ptr<CategoryModel>>>);
        case Kind::Movies:
            return awaiting<QList<std::shared_ptr<ContentModel>>>(
                [contents] { return contents->getContents(ContentsType::movie); },
                emptyList<QList<std::shared_ptr<ContentModel>>>);
        case Kind::Channels:
            return awaiting<QList<std::shared_ptr<ChannelModel>>>(
                [contents] { return contents->getChannels(); },
                emptyList<QList<std::shared_ptr<ChannelModel>>>);
        case Kind::Programs:
            // Counts as empty only when there is neither a programme list nor a current programme;
            // either one would mean something was taken from the bad answer.
            return awaiting<ChannelPrograms>(
                [contents] { return contents->getPrograms(QStringLiteral("1")); },
                [](const ChannelPrograms& programs) {
                    return programs.programs.isEmpty() && !programs.currentProgram;
                });
        case Kind::MovieDetails:
        case Kind::SeriesDetails: {
            const ContentsType type = kind == Kind::MovieDetails ? ContentsType::movie : ContentsType::series;
            return awaiting<QJsonObject>(
                [contents, type] { return contents->getDetails(type, QStringLiteral("1")); },
                emptyList<QJsonObject>);
        }
        case Kind::M3u:
            return awaiting<M3uContents>(
                [contents, base] {
                    return contents->parseM3U(base + QStringLiteral("/get.php?username=u&password=p"));
                },
                [](const M3uContents& lists) { return lists.isEmpty(); });
        case Kind::TmdbCredits:
            return awaiting<QList<std::shared_ptr<CastModel>>>(
                [contents] { return contents->getCasts(QStringLiteral("550")); },
                emptyList<QList<std::shared_ptr<CastModel>>>);
        }
        // Reached only by a value without a case. The function returned is then empty, and calling
        // it in measure() throws std::bad_function_call.
        return {};
    }

private Q_SLOTS:
    // QtTest runs this after every data row, failed ones included. The tests that never call
    // serve() leave the pointers null, and resetting those does nothing.
    void cleanup() {
        m_playlists.reset();
        m_contents.reset();
        m_app.reset();
        m_server.reset();
    }

    // An empty location leaves the server to redirect for the given number of hops; a set one
    // sends the client elsewhere at the first answer. The two rows around maxRedirects pin the
    // limit from both sides.
    void redirects_data() {
        QTest::addColumn<int>("hops");
        QTest::addColumn<QByteArray>("location");
        QTest::addColumn<bool>("succeeds");
        QTest::newRow("none") << 0 << QByteArray() << true;
        QTest::newRow("one") << 1 << QByteArray() << true;
        QTest::newRow("as many as allowed") << HttpClient::maxRedirects << QByteArray() << true;
        QTest::newRow("one too many") << HttpClient::maxRedirects + 1 << QByteArray() << false;
        QTest::newRow("to a file") << 0 << QByteArray("file://" VEXORA_FIXTURES_DIR "/hostile/epg_table.json")
                                   << false;
        QTest::newRow("to another scheme") << 0 << QByteArray("ftp://127.0.0.1:1/list.json") << false;
    }
    void redirects() {
        QFETCH(int, hops);
        QFETCH(QByteArray, location);
        QFETCH(bool, succeeds);
        HostileHttpServer server(Mode::Redirect);
        server.setRedirectHops(hops);
        server.setLocation(location);
        HttpClient client;
        const std::optional<QByteArray> body =
            QCoro::waitFor(client.get(QUrl(server.baseUrl() + QStringLiteral("/start")), kTimeoutMs, 1024));
        QCOMPARE(body.has_value(), succeeds);
        if (succeeds)
            QCOMPARE(*body, QByteArray("ok"));
        // Each redirect followed costs one more request: no hops make 1 request, one hop makes 2.
        // With one hop too many the client still stops after maxRedirects + 1, so the count equals
        // that of the longest chain allowed. A location with a foreign scheme must end the matter
        // after the first request.
        QCOMPARE(server.requests(), location.isEmpty() ? std::min(hops, HttpClient::maxRedirects) + 1 : 1);
    }

    void capIsTheLargestAnswerTaken_data() {
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<bool>("succeeds");
        // The server's plain answer is "ok", two bytes, so a cap of 2 just admits it and a cap of
        // 1 is exceeded by one byte.
        QTest::newRow("exactly the cap") << qint64(2) << true;
        QTest::newRow("one byte over the cap") << qint64(1) << false;
    }
    void capIsTheLargestAnswerTaken() {
        QFETCH(qint64, maxBytes);
        QFETCH(bool, succeeds);
        HostileHttpServer server(Mode::Redirect);
        HttpClient client;
        const std::optional<QByteArray> body =
            QCoro::waitFor(client.get(QUrl(server.baseUrl() + QStringLiteral("/")), kTimeoutMs, maxBytes));
        QCOMPARE(body.has_value(), succeeds);
    }

    void hostileAnswers_data() {
        QTest::addColumn<int>("hostility");
        QTest::addColumn<int>("kind");
        // Hostilities form the outer loop, so all ten kinds meet the 2 GiB body before other rows
        // can raise the peak. Eight hostilities times ten kinds make 80 rows.
        for (int h = 0; h < hostilities().size(); ++h) {
            for (const auto& [kind, name] : kKinds)
                QTest::addRow("%s, %s", name, hostilities()[h].name) << h << int(kind);
        }
    }
    void hostileAnswers() {
        QFETCH(int, hostility);
        QFETCH(int, kind);
        const Hostility& row = hostilities()[hostility];
        serve(row);
        if (QTest::currentTestFailed())
            return;

        const Outcome outcome = measure(request(Kind(kind)));

        // Checked first, because the remaining values describe a finished request only.
        QVERIFY2(outcome.ended,
                 qPrintable(QStringLiteral("still running after %1 ms").arg(outcome.elapsedMs)));
        // Shows that the request really went out; an empty result without any traffic would prove
        // nothing about the server's answer.
        QVERIFY(m_server->requests() >= 1);
        // Storage still holds the "Cached" lists here, yet the failed request has to answer with
        // nothing rather than with those.
        QVERIFY(outcome.empty);
        QVERIFY2(outcome.longestGapMs < kLongestGapMs,
                 qPrintable(QStringLiteral("event loop stalled for %1 ms").arg(outcome.longestGapMs)));
        if (row.mode == Mode::TwoGigabytes)
            QVERIFY2(outcome.peakGrowthKb < kHugeBodyGrowthKb,
                     qPrintable(QStringLiteral("peak memory grew by %1 kB").arg(outcome.peakGrowthKb)));
        // Nothing stored is lost or replaced by what the server sent.
        const QHash<QString, QByteArray> lists = cachedLists();
        for (auto it = lists.cbegin(); it != lists.cend(); ++it)
            QCOMPARE(storage().getUtf8Data(it.key()), it.value());
        // serve() never writes this key, so anything found in it would have come from the hostile
        // answer.
        QCOMPARE(storage().getUtf8Data(StorageKeys::savedM3uData), QByteArray());
        QCOMPARE(storage().getCoreData(StorageKeys::playlists), kStoredPlaylists);
        // Beyond the bytes being unchanged, the repository must still be able to read the stored
        // playlist back as a single entry.
        const std::optional<QList<PlayListModel>> stored = m_playlists->loadLocalContents();
        QVERIFY(stored && stored->size() == 1);
        QCOMPARE(stored->first().id, QStringLiteral("P1"));
    }

    void contentLoadShowsEmptyLists_data() {
        QTest::addColumn<int>("hostility");
        QTest::addColumn<bool>("m3u");
        // Each hostility is loaded twice, once through the panel and once as an M3U address, which
        // makes 16 rows.
        for (int h = 0; h < hostilities().size(); ++h) {
            QTest::addRow("panel, %s", hostilities()[h].name) << h << false;
            QTest::addRow("M3U, %s", hostilities()[h].name) << h << true;
        }
    }
    // A failed load leaves the screens with empty lists, loaded, not a spinner.
    void contentLoadShowsEmptyLists() {
        QFETCH(int, hostility);
        QFETCH(bool, m3u);
        serve(hostilities()[hostility]);
        if (QTest::currentTestFailed())
            return;
        const AppServices services = m_app->services();
        ContentStore store(*m_contents, services.player, services.storage);
        QList<ContentStore::Status> published;
        // Records each status as it is announced, so the check below sees the whole sequence and
        // not just the final state.
        connect(&store, &ContentStore::statusChanged, this, [&] { published.append(store.status()); });
        // Every list goes to the server.
        m_contents->requestRefresh();
        const QString address = m3u ? m_server->baseUrl() + QStringLiteral("/list.m3u") : QString();

        QElapsedTimer clock;
        clock.start();
        QCoro::waitFor(store.load(address));

        // One load covers several lists, so it gets six times the bound of a single request: 6 ×
        // 6000 ms, or 36 s.
        QVERIFY(clock.elapsed() < 6 * kEndBoundMs);
        // The comparison is exact: a repeated status, a missing one or an extra one in between
        // fails the row.
        QCOMPARE(published,
                 (QList<ContentStore::Status>{ContentStore::Status::Loading, ContentStore::Status::Loaded}));
        for (const ContentsType kind : {ContentsType::movie, ContentsType::series, ContentsType::channel})
            QVERIFY(store.categories(kind).isEmpty());
        QVERIFY(store.movies().isEmpty() && store.series().isEmpty() && store.channels().isEmpty());
    }
};

// Runs on a QCoreApplication, which supplies the event loop for sockets and timers without needing
// a display.
QTEST_GUILESS_MAIN(TestHostileServers)
#include "test_hostile_servers.moc"
