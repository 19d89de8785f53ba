/*
 * Drives the controllers of the movie detail, cast and search pages over the program's services,
 * with loopback servers in place of the panel and TMDB. Before each test init() builds a new
 * composition whose addresses point at those servers. A test then sets up a controller the way QML
 * would, waits for loading to end, sends it key intents and reads the outcome from the controller,
 * the dialog service and the navigator's push and pop signals. No window acts on those signals, so
 * the test itself calls onPageRemoved() with the pushed token to say that a page has closed. Two
 * tests load the real QML pages into a view.
 */
#include "data/session/panel_session.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "state/content/content_store.h"
#include "state/models/content_lists.h"
#include "support/test_composition.h"
#include "ui/controls/dialog_service.h"
#include "ui/controls/youtube_link.h"
#include "ui/movie/cast_movies_screen_controller.h"
#include "ui/movie/content_detail_screen_controller.h"
#include "ui/search/search_screen_controller.h"

#include <QDesktopServices>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QUrlQuery>
#include <QtQml/QQmlExtensionPlugin>

// Pulls the statically linked QML module into the executable; without it the pages under
// qrc:/Vexora could not resolve their types.
Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

// Limit for a single wait; a condition that is met earlier ends the wait at once.
constexpr int kWaitMs = 20'000;

// The panel's movie information for the vod ids of the hostile cases.
const QHash<QString, QByteArray>& panelInfos() {
    // The key is the movie id that the page sends as vod_id, so the name of a case doubles as its
    // id. Some keys contain spaces, which means the id has to survive being encoded into the
    // request and decoded again.
    static const QHash<QString, QByteArray> infos{
        {"plot", R"({"info":{"plot":"Only a plot","duration":"02:05:00","releasedate":"2019-04-05",
                    "rating":7.25,"country":"US, FR","genre":"Drama","video":{"codec_name":"h264"},
                    "cover_big":"http://127.0.0.1:9/backdrop.jpg"}})"},
        {"both", R"({"info":{"description":"The description","plot":"The plot","duration":"1:45",
                    "youtube_trailer":"from-info"}})"},
        {"nulls", R"({"info":{"description":null,"plot":null,"duration":null,"releasedate":null,
                     "rating":null,"country":null,"genre":null,"video":null,"youtube_trailer":null,
                     "cover_big":null}})"},
        {"wrong types", R"({"info":{"description":["x"],"plot":{"a":1},"duration":125,"releasedate":true,
                           "rating":{"v":1},"country":7,"genre":false,"video":"h264",
                           "youtube_trailer":["id"],"cover_big":"../../etc/passwd"}})"},
        {"missing vod", R"({"info":[]})"},
        {"info is text", R"({"info":"no such movie"})"},
        {"no info", R"({"movie_data":{"stream_id":1}})"},
        {"garbage", "<html>not json"},
    };
    return infos;
}

// TMDB's answers by movie id (credits) and person id (movie credits).
QByteArray castAnswer() {
    // The second member has no picture. Tests rely on there being four members and on their order.
    return R"({"id":550,"cast":[
        {"id":11,"name":"Ann Example","profile_path":"/ann.jpg"},
        {"id":12,"name":"Bob Sample","profile_path":null},
        {"id":13,"name":"Cid Third","profile_path":"/cid.jpg"},
        {"id":14,"name":"Dee Fourth","profile_path":"/dee.jpg"}]})";
}

QByteArray personMoviesAnswer() {
    // The ratings cover a fraction, an integer and a text that is no number. Only the second film
    // carries a trailer key, one with characters that have a meaning in a query.
    return R"({"cast":[
        {"id":101,"title":"First Film","poster_path":"/1.jpg","overview":"One","release_date":"2001-01-01",
         "vote_average":7.46},
        {"id":102,"title":"Second Film","poster_path":"/2.jpg","overview":"Two","release_date":"2002-02-02",
         "vote_average":6,"key":"trailer&key=1"},
        {"id":103,"title":"Third Film","poster_path":"/3.jpg","overview":"Three","release_date":"",
         "vote_average":"n/a"}]})";
}

// The id in the address selects the answer: "401" and "404" fail with that status, "0" is a valid
// answer without entries, and other ids get the good body. The id "500" is not a server error but
// a status of 200 with a body that is not JSON.
QHttpServerResponse tmdbAnswer(const QString& id, const QByteArray& good) {
    if (id == QLatin1String("401"))
        return QHttpServerResponse("application/json", R"({"status_code":7,"status_message":"Invalid API key"})",
                                   QHttpServerResponse::StatusCode::Unauthorized);
    if (id == QLatin1String("404"))
        return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
    if (id == QLatin1String("500"))
        return QHttpServerResponse("text/plain", "<html>garbage", QHttpServerResponse::StatusCode::Ok);
    if (id == QLatin1String("0"))
        return QHttpServerResponse("application/json", R"({"cast":[]})");
    return QHttpServerResponse("application/json", good);
}

// Receives what would have gone to the system browser.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls the handler by its method name, so this has to stay a slot called
    // "open" that takes a QUrl.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

// The movie detail page, the cast page and the search page opened from it, over the program's
// own graph: the demo panel in-process, a loopback stand-in for TMDB and its hostile answers.
class TestMovieDetail : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DevPortalServer> m_portal;
    QHttpServer m_http; // TMDB and the hostile panel
    quint16 m_port = 0;
    // Counts requests to both TMDB routes, so a test can prove that nothing was asked or that
    // nothing was asked twice.
    int m_tmdbRequests = 0;
    // Accepts connections and never answers.
    QTcpServer m_silent;
    // Connections taken by m_silent. They are kept open so that the client goes on waiting, and
    // cleanup() deletes them.
    QList<QTcpSocket*> m_held;
    std::unique_ptr<TestComposition> m_root;
    BrowserStandIn m_browser;

    // The returned struct holds references into m_root, so a service obtained through it must not
    // be used after makeRoot() or cleanup() has replaced or destroyed the composition.
    AppServices services() { return m_root->services(); }
    AppShell* app() { return &m_root->app(); }
    QString local(quint16 port) const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    // Builds the composition anew with the given TMDB address and signs in to the demo panel. A
    // test that needs another TMDB address calls it again, which discards what init() made,
    // including loaded content.
    void makeRoot(const QString& tmdbUrl) {
        // Destroys the old composition before the new one is built. The assignment alone would
        // construct the second while the first is still alive.
        m_root.reset();
        m_root = std::make_unique<TestComposition>(QHash<QString, QString>{
            {QStringLiteral("TMDB_API_URL"), tmdbUrl},
            {QStringLiteral("TMDB_IMAGE_URL"), local(m_port)},
            {QStringLiteral("TMDB_KEY"), QStringLiteral("test-key")}});
        // Blocks in an event loop until storage is ready, so the code after it can rely on the
        // profile's data.
        QCoro::waitFor(services().storage.initDataStorage(QStringLiteral("P1")));
        // The account takes its address without the trailing slash, the same form that local()
        // gives.
        services().panel.setAccount({m_portal->baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
    }

    void loadPanel() {
        QCoro::waitFor(services().contentStore.load());
        QCOMPARE(services().contentStore.status(), ContentStore::Status::Loaded);
    }

    // The demo panel's movie at `index` (its tmdb id: a number, a text, then none, in turn).
    std::shared_ptr<ContentModel> demoMovie(int index) {
        // Read from the store on each call. After a like the store holds a different record for
        // the same movie, so a pointer taken earlier and a new call can differ. An index past the
        // end gives null.
        const ContentList& movies = services().contentStore.movies();
        return index < movies.size() ? movies.at(index) : nullptr;
    }

    // The trailer and poster have values of their own, so a test can tell whether the page shows
    // the list's data or the panel's.
    static std::shared_ptr<ContentModel> movieRecord(const QString& id, const QString& tmdb = {}) {
        auto movie = std::make_shared<ContentModel>();
        movie->id = id;
        movie->title = QStringLiteral("Listed ") + id;
        movie->icon = QStringLiteral("http://127.0.0.1:9/poster.jpg");
        movie->trailer = QStringLiteral("from-list");
        movie->tmdb = tmdb;
        return movie;
    }

    // A detail page's controller as its QML file sets it up.
    std::unique_ptr<ContentDetailScreenController> openDetail(const std::shared_ptr<ContentModel>& movie,
                                                              int pageToken = -1) {
        // The order follows QML: properties first, componentComplete() last. With a panel account
        // the page is already loading when this returns. The default token of -1 is for tests that
        // never go back from the page.
        auto screen = std::make_unique<ContentDetailScreenController>();
        screen->setAppShell(app());
        screen->setContentValue(QVariant::fromValue(movie));
        screen->setPageToken(pageToken);
        screen->componentComplete();
        return screen;
    }

    std::unique_ptr<CastMoviesScreenController> openCast(const QString& personId, int pageToken = -1) {
        auto cast = std::make_shared<CastModel>();
        cast->id = personId;
        cast->name = QStringLiteral("Person ") + personId;
        auto screen = std::make_unique<CastMoviesScreenController>();
        screen->setAppShell(app());
        screen->setCastValue(QVariant::fromValue(cast));
        screen->setPageToken(pageToken);
        screen->componentComplete();
        return screen;
    }

    // Points the panel account at the test's own server for the hostile information.
    void useHostilePanel() {
        // Goes between init(), which signs in to the demo panel, and openDetail(), which starts
        // the request. The same server plays TMDB and the hostile panel.
        services().panel.setAccount({local(m_port), QStringLiteral("demo"), QStringLiteral("demo")});
    }

    // Takes key names separated by spaces and calls the matching intents by name, so one helper
    // serves the three controllers although they share no interface here. The calls run directly,
    // so their immediate effects can be checked as soon as it returns.
    static void press(QObject& screen, const QString& keys) {
        // The intents each key of the page's Keys handler calls.
        static const QHash<QString, const char*> intents{
            {"Down", "moveDown"},  {"Up", "moveUp"},      {"Left", "moveLeft"}, {"Right", "moveRight"},
            {"Tab", "switchArea"}, {"Enter", "activate"}, {"Escape", "goBack"}};
        for (const QString& name : keys.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            QVERIFY(QMetaObject::invokeMethod(&screen, intents.value(name)));
    }

private Q_SLOTS:
    void initTestCase() {
        DevPortalOptions options;
        m_portal = std::make_unique<DevPortalServer>(options);
        PanelApi::install(*m_portal);
        QVERIFY(m_portal->listen() != 0);

        m_http.route("/player_api.php", [](const QHttpServerRequest& request) {
            // Full decoding turns an encoded id such as "wrong types" back into the key used in
            // panelInfos().
            const QString id = QUrlQuery(request.url()).queryItemValue("vod_id", QUrl::FullyDecoded);
            // An id without an entry gets a status of 500; the "server error" row uses "unknown"
            // for this.
            if (!panelInfos().contains(id))
                return QHttpServerResponse(QHttpServerResponse::StatusCode::InternalServerError);
            return QHttpServerResponse("application/json", panelInfos().value(id));
        });
        // The path segment in place of <arg> arrives as the id. Counting before answering includes
        // the requests that are refused.
        m_http.route("/3/movie/<arg>/credits", [this](const QString& id) {
            ++m_tmdbRequests;
            return tmdbAnswer(id, castAnswer());
        });
        m_http.route("/3/person/<arg>/movie_credits", [this](const QString& id) {
            ++m_tmdbRequests;
            return tmdbAnswer(id, personMoviesAnswer());
        });
        m_port = m_http.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_port != 0);

        connect(&m_silent, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so they are taken until none
            // is left.
            while (QTcpSocket* socket = m_silent.nextPendingConnection())
                m_held.append(socket);
        });
        QVERIFY(m_silent.listen(QHostAddress::LocalHost, 0));
        // Handlers apply to the whole process. Both schemes are redirected so that no test can
        // start a real browser, whichever kind of address is opened.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_browser, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_browser, "open");
    }

    void cleanupTestCase() {
        // m_browser goes away with the test object, so the handlers must not point at it any
        // longer.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    }

    void init() {
        // Runs before each data row as well, so rows share no likes, searches or pages. The
        // counters are cleared afterwards to start the row at zero.
        makeRoot(local(m_port));
        m_tmdbRequests = 0;
        m_browser.opened.clear();
    }

    void cleanup() {
        // The composition goes first, so that dropping the held connections cannot reach services
        // that are still running. qDeleteAll() leaves the pointers in the list, and without
        // clear() the next cleanup would delete them again.
        m_root.reset();
        qDeleteAll(m_held);
        m_held.clear();
    }

    // A demo panel movie: the facts of its information, its trailer, its cast from TMDB.
    void factsAndCastOfAPanelMovie() {
        loadPanel();
        const auto movie = demoMovie(1);
        QVERIFY(movie);
        QCOMPARE(movie->tmdb, QStringLiteral("551"));
        const auto screen = openDetail(movie);
        // Checked before the event loop runs again, so this is the state in which the page first
        // appears.
        QVERIFY(screen->loading());
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), kWaitMs);
        // The cast comes from another server than the facts and may arrive after loading has
        // ended, so it gets its own wait.
        QTRY_COMPARE_WITH_TIMEOUT(screen->casts()->count(), 4, kWaitMs);
        const ContentFacts facts = screen->facts();
        // The panel names the movie without its year in the information.
        const QString name = movie->title.left(movie->title.lastIndexOf(QStringLiteral(" (")));
        // The title is cut at its last " (", so "Some Town (1999)" is compared as "Some Town".
        // Searching from the end keeps an earlier bracket that belongs to the name.
        QCOMPARE(facts.description, name + QStringLiteral(" follows a stranger who arrives in town."));
        QCOMPARE(facts.duration, QStringLiteral("1hr 36min"));
        QCOMPARE(facts.languageCount, QStringLiteral("1"));
        QCOMPARE(screen->trailerId(), QStringLiteral("dQw4w9WgXcQ"));
        QCOMPARE(screen->backdrop(), movie->icon);
        QCOMPARE(screen->title(), movie->title);
        QCOMPARE(screen->casts()->recordAt(2)->name, QStringLiteral("Cid Third"));
        // The address is made of the configured image base, a fixed size segment and the
        // profile_path from the answer, which brings its own slash.
        QCOMPARE(screen->casts()->recordAt(2)->icon, local(m_port) + "/t/p/w220_and_h330_face/cid.jpg");
        // The whole page costs a single TMDB request.
        QCOMPARE(m_tmdbRequests, 1);
    }

    // Each fact of the panel's information stands alone; only an answer the page cannot read
    // as information is reported.
    void panelInformation_data() {
        // The id picks the hostile answer and also appears in the title that movieRecord() gives,
        // which stays the list's own in each row.
        QTest::addColumn<QString>("vodId");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("trailer");
        QTest::addColumn<QString>("backdrop");
        QTest::addColumn<bool>("toast");
        // Same address as in movieRecord(): a row that expects it says that the backdrop stayed
        // with the list's picture.
        const QString poster = QStringLiteral("http://127.0.0.1:9/poster.jpg");
        // The list entry had a trailer; the information names none, so there is none.
        QTest::newRow("plot only, long duration")
            << "plot" << "Only a plot" << "2hr 5min" << "2019" << "" << "http://127.0.0.1:9/backdrop.jpg" << false;
        // Durations come with or without seconds: "1:45" becomes "1hr 45min", and "02:05:00" in
        // the row above becomes "2hr 5min", without leading zeros.
        QTest::newRow("description before plot")
            << "both" << "The description" << "1hr 45min" << "" << "from-info" << poster << false;
        QTest::newRow("nulls") << "nulls" << "" << "" << "" << "" << poster << false;
        // A value of the wrong type counts as absent and does not spoil the answer, so no toast
        // appears. The list's trailer is gone here, because the information was readable and named
        // none.
        QTest::newRow("wrong types") << "wrong types" << "" << "" << "" << "" << poster << false;
        // An empty array in place of the object is taken as a movie the panel does not know: the
        // list's trailer stays and nothing is reported.
        QTest::newRow("missing vod keeps the list record")
            << "missing vod" << "" << "" << "" << "from-list" << poster << false;
        // Valid JSON whose "info" is a text or is absent raises the toast. A body that is not JSON
        // and a failing status, in the last two rows, do not.
        QTest::newRow("info is text") << "info is text" << "" << "" << "" << "from-list" << poster << true;
        QTest::newRow("no info") << "no info" << "" << "" << "" << "from-list" << poster << true;
        QTest::newRow("not json") << "garbage" << "" << "" << "" << "from-list" << poster << false;
        QTest::newRow("server error") << "unknown" << "" << "" << "" << "from-list" << poster << false;
    }
    void panelInformation() {
        QFETCH(QString, vodId);
        QFETCH(QString, description);
        QFETCH(QString, duration);
        QFETCH(QString, year);
        QFETCH(QString, trailer);
        QFETCH(QString, backdrop);
        QFETCH(bool, toast);
        useHostilePanel();
        // Attached before the page opens, so that a toast shown early is counted.
        QSignalSpy toasts(&services().dialogs, &DialogService::toastChanged);
        const auto screen = openDetail(movieRecord(vodId));
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), kWaitMs);
        QCOMPARE(screen->facts().description, description);
        QCOMPARE(screen->facts().duration, duration);
        QCOMPARE(screen->facts().year, year);
        QCOMPARE(screen->trailerId(), trailer);
        QCOMPARE(screen->backdrop(), backdrop);
        QCOMPARE(screen->title(), QStringLiteral("Listed ") + vodId);
        // Comparing the two booleans checks both directions: the message appears in the rows that
        // ask for it and stays away in the others.
        QCOMPARE(services().dialogs.toastText() == QStringLiteral("Failed to load the details"), toast);
        QCOMPARE(!toasts.isEmpty(), toast);
        // No tmdb id: no cast row and no question to TMDB.
        QCOMPARE(screen->casts()->count(), 0);
        QCOMPARE(m_tmdbRequests, 0);
    }

    // Enter outside the cast row plays; inside it opens the selected member's page. The keys stay
    // with the page on top until it closes.
    void keyWalks_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("castName");
        // Down enters the row at index 0 and two steps to the right reach index 2, the third
        // member.
        QTest::newRow("Down Right Right Enter") << "Down Right Right Enter" << "CastMoviesScreen" << "Cid Third";
        QTest::newRow("Enter") << "Enter" << "PlayerScreen" << "";
        // Up leaves the cast row again, and Tab in the next row switches into it and back, so
        // Enter plays in both cases.
        QTest::newRow("Down Up Enter") << "Down Up Enter" << "PlayerScreen" << "";
        QTest::newRow("Tab Tab Enter") << "Tab Tab Enter" << "PlayerScreen" << "";
        QTest::newRow("Right from none enters the row") << "Right Enter" << "CastMoviesScreen" << "Ann Example";
        QTest::newRow("Left stops at the first") << "Down Left Left Enter" << "CastMoviesScreen" << "Ann Example";
        // Tab selects index 0 and six steps to the right would lead to 6, but the selection stops
        // at 3, the last of four.
        QTest::newRow("Right stops at the last")
            << "Tab Right Right Right Right Right Right Enter" << "CastMoviesScreen" << "Dee Fourth";
    }
    void keyWalks() {
        QFETCH(QString, keys);
        QFETCH(QString, page);
        QFETCH(QString, castName);
        loadPanel();
        const auto movie = demoMovie(0);
        const auto screen = openDetail(movie);
        // The keys act on the row only once it has members, so pressing earlier would test
        // something else.
        QTRY_COMPARE_WITH_TIMEOUT(screen->casts()->count(), 4, kWaitMs);
        Navigator& navigator = services().navigator;
        QSignalSpy pushes(&navigator, &Navigator::pushRequested);
        press(*screen, keys);
        QCOMPARE(pushes.size(), 1);
        // A push carries the page's token, its name and its initial properties, in that order.
        const int token = pushes.at(0).at(0).toInt();
        QCOMPARE(pushes.at(0).at(1).toString(), page);
        const QVariantMap properties = pushes.at(0).at(2).toMap();
        if (page == QLatin1String("PlayerScreen")) {
            QCOMPARE(properties.value("contentType").toInt(), int(ContentsType::movie));
            // Compares pointers: the player gets the very record the page was opened with, not a
            // copy.
            QCOMPARE(properties.value("content").value<std::shared_ptr<ContentModel>>(), movie);
        } else {
            QCOMPARE(properties.value("cast").value<std::shared_ptr<CastModel>>()->name, castName);
        }
        QVERIFY(!screen->keysEnabled());
        // With another page on top the keys are ignored, Escape included, so the count stays at
        // one.
        press(*screen, "Enter Escape Down Right Enter");
        QCOMPARE(pushes.size(), 1);
        // Stands for the window reporting that the player or cast page has closed. The token has
        // to be the one from the push.
        navigator.onPageRemoved(token);
        QVERIFY(screen->keysEnabled());
        // Shows that Enter works again, not merely that the flag was set back.
        press(*screen, "Enter");
        QCOMPARE(pushes.size(), 2);
    }

    // Whatever TMDB does, the page shows the movie without a cast row: Down does nothing and
    // Enter plays.
    void withoutCast_data() {
        QTest::addColumn<QString>("tmdbUrl");
        QTest::addColumn<QString>("tmdbId");
        QTest::newRow("no tmdb id") << "here" << "";
        QTest::newRow("401") << "here" << "401";
        QTest::newRow("404") << "here" << "404";
        QTest::newRow("garbage") << "here" << "500";
        QTest::newRow("empty cast") << "here" << "0";
        QTest::newRow("unreachable") << "closed" << "550";
        QTest::newRow("never answers") << "silent" << "550";
    }
    void withoutCast() {
        QFETCH(QString, tmdbUrl);
        QFETCH(QString, tmdbId);
        if (tmdbUrl == QLatin1String("closed")) {
            // Binding and closing again gives a port number that refuses connections.
            QTcpServer closed;
            QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
            const quint16 port = closed.serverPort();
            closed.close();
            // Has to happen before loadPanel(), since a new composition starts without content.
            makeRoot(local(port));
        } else if (tmdbUrl == QLatin1String("silent")) {
            makeRoot(local(m_silent.serverPort()));
        }
        loadPanel();
        // A copy, so that the changed tmdb id does not reach the record in the store.
        auto movie = std::make_shared<ContentModel>(*demoMovie(1));
        movie->tmdb = tmdbId;
        const auto screen = openDetail(movie);
        // The facts do not wait for TMDB.
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), kWaitMs);
        QVERIFY(!screen->facts().description.isEmpty());
        // Only this server counts its requests, and without an id none is made, so waiting in the
        // other cases would run into the limit.
        if (tmdbUrl == QLatin1String("here") && !tmdbId.isEmpty())
            QTRY_COMPARE_WITH_TIMEOUT(m_tmdbRequests, 1, kWaitMs);
        // The request is counted before its answer is handled; the pause gives a late answer the
        // chance to add a cast row by mistake.
        QTest::qWait(200);
        QCOMPARE(screen->casts()->count(), 0);
        QSignalSpy pushes(&services().navigator, &Navigator::pushRequested);
        // With no members none of the three keys may enter the row, so the selection stays at -1.
        press(*screen, "Down Right Tab");
        QVERIFY(!screen->inCastRow());
        QCOMPARE(screen->selectedCastIndex(), -1);
        press(*screen, "Enter");
        QCOMPARE(pushes.size(), 1);
        QCOMPARE(pushes.at(0).at(1).toString(), QStringLiteral("PlayerScreen"));
    }

    // Liking shows the toast above the bottom edge, replaces the store's record with a liked
    // copy, and reaches the browsers' lists.
    void likeAndUnlike() {
        loadPanel();
        const auto movie = demoMovie(2);
        QVERIFY(!movie->liked);
        // A second consumer of the same store, used to see whether a like made on the page reaches
        // a list that is already open.
        ContentLists browser(services().contentStore, {ContentsType::movie});
        const auto screen = openDetail(movie);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), kWaitMs);
        DialogService& dialogs = services().dialogs;
        // Looks the record up by id each time, because a like replaces it in the store and a kept
        // pointer would show the old state.
        const auto likedInStore = [&] {
            return services().contentStore.item(ContentsType::movie, movie->id)->liked;
        };
        // Reads through the model's role as a view does, and finds the row again on each call.
        const auto likedInBrowser = [&] {
            const int row = browser.movies()->rowOf(movie->id);
            return browser.movies()->data(browser.movies()->index(row), ContentListModel::LikedRole).toBool();
        };

        screen->onLike();
        // The page changes at once. The store and the open list follow later, which is why those
        // two are polled.
        QVERIFY(screen->liked());
        QCOMPARE(dialogs.toastText(), QStringLiteral("Added to favorite"));
        QCOMPARE(dialogs.toastBottomPadding(), 50.0);
        QTRY_VERIFY_WITH_TIMEOUT(likedInStore(), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(likedInBrowser(), kWaitMs);
        // The id is also in storage, not only in the store's record.
        QVERIFY(services().storage.getFavoriteContents(ContentsType::movie).contains(movie->id));

        screen->onLike();
        QVERIFY(!screen->liked());
        QCOMPARE(dialogs.toastText(), QStringLiteral("Removed from favorite"));
        QCOMPARE(dialogs.toastBottomPadding(), 50.0);
        QTRY_VERIFY_WITH_TIMEOUT(!likedInStore(), kWaitMs);
        // The record held since the start is still unliked at the end.
        QVERIFY(!movie->liked);
        QTRY_VERIFY_WITH_TIMEOUT(!likedInBrowser(), kWaitMs);
        QVERIFY(!services().storage.getFavoriteContents(ContentsType::movie).contains(movie->id));
    }

    // The trailer id becomes the video parameter and nothing else of the address.
    void trailerAddress_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("plain") << "dQw4w9WgXcQ" << QByteArray("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
        // Unencoded, "a&b=c#d" would end the video id at "a", add a parameter b and turn "d" into
        // a fragment. As %26, %3D and %23 they all stay inside v.
        QTest::newRow("query and fragment")
            << "a&b=c#d" << QByteArray("https://www.youtube.com/watch?v=a%26b%3Dc%23d");
        // The plus sign must become %2B, because servers commonly read a bare plus in a query as a
        // space.
        QTest::newRow("path and space") << "../x y+z" << QByteArray("https://www.youtube.com/watch?v=..%2Fx%20y%2Bz");
        QTest::newRow("another host") << "@evil.example/" << QByteArray("https://www.youtube.com/watch?v=%40evil.example%2F");
        // Without an id no address is expected, and the test then checks that nothing was opened.
        QTest::newRow("none") << "" << QByteArray();
    }
    void trailerAddress() {
        QFETCH(QString, id);
        QFETCH(QByteArray, address);
        // An M3U playlist has no panel information: the list's trailer id stays.
        services().panel.setIsM3u(true);
        auto movie = movieRecord(QStringLiteral("7"));
        movie->trailer = id;
        const auto screen = openDetail(movie);
        // With a playlist account there is nothing to ask for, so the page is ready as soon as it
        // is set up.
        QVERIFY(!screen->loading());
        screen->openYoutubeTrailer();
        if (address.isEmpty()) {
            QVERIFY(m_browser.opened.isEmpty());
            return;
        }
        QCOMPARE(m_browser.opened.size(), 1);
        const QUrl opened = m_browser.opened.first();
        // Compares the encoded bytes, since the readable form of a QUrl may show escaped
        // characters decoded and hide a difference.
        QCOMPARE(opened.toEncoded(), address);
        QCOMPARE(opened.host(), QStringLiteral("www.youtube.com"));
        // Decoding the parameter has to give back the exact id, so nothing was lost or encoded
        // twice.
        QCOMPARE(QUrlQuery(opened).queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded), id);
    }

    // The person's movies: the first is selected, the keys move along the row, Enter searches the
    // playlist for the selected title and the keys wait for that page.
    void castScreenFindsAMovie() {
        Navigator& navigator = services().navigator;
        // Registers the page with the navigator to obtain a real token, as in the running program.
        // It happens before the spy is attached, so the spy counts only what the page itself asks
        // for.
        const int ownToken = navigator.push(QStringLiteral("CastMoviesScreen"));
        const auto screen = openCast(QStringLiteral("11"), ownToken);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), kWaitMs);
        QCOMPARE(screen->movies()->count(), 3);
        QCOMPARE(screen->selectedIndex(), 0);
        QCOMPARE(screen->selectedTitle(), QStringLiteral("First Film"));
        // The first film's 7.46 is rounded to one decimal.
        QCOMPARE(screen->selectedVoteAverage(), QStringLiteral("7.5"));
        QVERIFY(!screen->hasTrailer());

        // Three steps over three films: the selection goes from 0 to 2 and the last step has no
        // effect. The rating there is the text "n/a", shown as 0.0.
        press(*screen, "Right Right Right");
        QCOMPARE(screen->selectedIndex(), 2);
        QCOMPARE(screen->selectedVoteAverage(), QStringLiteral("0.0"));
        press(*screen, "Left");
        QCOMPARE(screen->selectedTitle(), QStringLiteral("Second Film"));
        QVERIFY(screen->hasTrailer());
        screen->openYoutubeTrailer();
        // value(0) gives an empty address when nothing was opened, so a missing call fails the
        // comparison instead of reading past the end.
        QCOMPARE(m_browser.opened.value(0).toEncoded(),
                 QByteArray("https://www.youtube.com/watch?v=trailer%26key%3D1"));

        QSignalSpy pushes(&navigator, &Navigator::pushRequested);
        press(*screen, "Enter");
        QCOMPARE(pushes.size(), 1);
        QCOMPARE(pushes.at(0).at(1).toString(), QStringLiteral("SearchScreen"));
        const QVariantMap properties = pushes.at(0).at(2).toMap();
        QCOMPARE(properties.value("ownPage").toBool(), true);
        QCOMPARE(properties.value("initialText").toString(), QStringLiteral("Second Film"));
        QVERIFY(!screen->navigationAllowed());
        // Between them these calls move the selection from 1 to 0, but with the search page on top
        // neither Enter nor the tap may push a second page.
        press(*screen, "Left Enter");
        screen->findMovie(0);
        QCOMPARE(pushes.size(), 1);
        QCOMPARE(screen->selectedIndex(), 0);

        // Reports the search page as closed, after which taps and keys may open pages again.
        navigator.onPageRemoved(pushes.at(0).at(0).toInt());
        QVERIFY(screen->navigationAllowed());
        // A tap on a card searches for that card's movie.
        screen->findMovie(2);
        QCOMPARE(pushes.size(), 2);
        QCOMPARE(pushes.at(1).at(2).toMap().value("initialText").toString(), QStringLiteral("Third Film"));
    }

    // A person without movies, or TMDB failing: an empty page where only Escape acts.
    void castScreenWithoutMovies_data() {
        QTest::addColumn<QString>("personId");
        QTest::newRow("no movies") << "0";
        QTest::newRow("401") << "401";
        QTest::newRow("404") << "404";
        // This id gives a successful status with a body that cannot be parsed.
        QTest::newRow("garbage") << "500";
    }
    void castScreenWithoutMovies() {
        QFETCH(QString, personId);
        Navigator& navigator = services().navigator;
        const int ownToken = navigator.push(QStringLiteral("CastMoviesScreen"));
        const auto screen = openCast(personId, ownToken);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), kWaitMs);
        // A failed answer is not asked for again.
        QCOMPARE(m_tmdbRequests, 1);
        QCOMPARE(screen->movies()->count(), 0);
        QSignalSpy pushes(&navigator, &Navigator::pushRequested);
        QSignalSpy pops(&navigator, &Navigator::popRequested);
        // With an empty list each of these keys has to leave the selection at -1 and neither open
        // nor close a page.
        press(*screen, "Down Up Left Right Tab Enter");
        QCOMPARE(screen->selectedIndex(), -1);
        QVERIFY(!screen->hasSelection());
        QCOMPARE(pushes.size(), 0);
        QCOMPARE(pops.size(), 0);
        press(*screen, "Escape");
        QCOMPARE(pops.size(), 1);
        // The request names the page's own token, so it is this page that is to be closed.
        QCOMPARE(pops.at(0).at(0).toInt(), ownToken);
    }

    // The drawn cast page says so when the person has no films (or TMDB gave none), and only then.
    void castPageSaysWhenEmpty_data() {
        QTest::addColumn<QString>("personId");
        QTest::addColumn<int>("films");
        QTest::newRow("films") << "11" << 3;
        QTest::newRow("no films") << "0" << 0;
        QTest::newRow("TMDB refuses") << "401" << 0;
    }
    void castPageSaysWhenEmpty() {
        QFETCH(QString, personId);
        QFETCH(int, films);
        // The empty text is compared in English further down, so the language is loaded before the
        // page is created.
        services().localeSwitcher.load(QStringLiteral("en"), nullptr);
        QQuickView view;
        // Lets the engine find the Vexora module inside the program's resources.
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(1300, 800);
        auto cast = std::make_shared<CastModel>();
        cast->id = personId;
        cast->name = QStringLiteral("Person ") + personId;
        QQmlComponent component(view.engine(), QUrl(QStringLiteral("qrc:/Vexora/CastMoviesScreen.qml")));
        // The properties are handed over at creation so that they are set before the page
        // completes and starts its request. The pointer owns the page; setParentItem() below only
        // places it in the scene. Declared after the view, it is destroyed first.
        std::unique_ptr<QQuickItem> page(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"appShell", QVariant::fromValue(app())}, {"pageToken", 1}, {"cast", QVariant::fromValue(cast)}})));
        QVERIFY2(page, qPrintable(component.errorString()));
        page->setParentItem(view.contentItem());
        page->setSize(QSizeF(1300, 800));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Found by its object name and owned by the page, so it must not be used once the page is
        // gone.
        auto* controller = page->findChild<CastMoviesScreenController*>("castController");
        QTRY_VERIFY_WITH_TIMEOUT(!controller->loading(), kWaitMs);
        QCOMPARE(page->findChild<QQuickItem*>("movieList")->property("count").toInt(), films);
        auto* empty = page->findChild<QQuickItem*>("castEmpty");
        // Checks both directions: the notice is visible without films and hidden with them.
        QCOMPARE(empty->isVisible(), films == 0);
        if (films == 0)
            QCOMPARE(empty->property("text").toString(), QStringLiteral("No movies found"));
    }

    // The search page finds the playlist's titles containing its text in any letter case, with
    // its own text: the state's search is neither used nor changed.
    void searchPageResults() {
        loadPanel();
        const ContentStore& store = services().contentStore;
        // The last word of a title that is in the list, so at least that movie matches. Changing
        // it to upper case puts the letter-case rule to the test where it has letters.
        const QString noun = demoMovie(1)->title.section(QLatin1Char(' '), -1);
        const QString text = noun.toUpper();
        // Works out the expected ids straight from the store, independently of the page. Both
        // sides are sorted, because the order of results is not in question here.
        const auto contains = [&text](const ContentList& list) {
            QStringList ids;
            for (const auto& record : list) {
                if (record->title.contains(text, Qt::CaseInsensitive))
                    ids << record->id;
            }
            ids.sort();
            return ids;
        };
        const auto shown = [](ContentListModel* model) {
            QStringList ids;
            for (int row = 0; row < model->count(); ++row)
                ids << model->idAt(row);
            ids.sort();
            return ids;
        };

        SearchScreenController page;
        page.setOwnPage(true);
        page.setAppShell(app());
        page.setSearchText(text);
        page.componentComplete();
        // Together with the size check below this excludes the two trivial outcomes, a search that
        // finds nothing and one that lets everything through.
        QVERIFY(!contains(store.movies()).isEmpty());
        QCOMPARE(shown(page.movies()), contains(store.movies()));
        QCOMPARE(shown(page.series()), contains(store.series()));
        QVERIFY(shown(page.movies()).size() < store.movies().size());

        // Sets the shared search to a text of its own: the page must keep its results, and the
        // shared text must not be overwritten by the page.
        services().contentStore.setSearchText(QStringLiteral("zzz"));
        QCOMPARE(shown(page.movies()), contains(store.movies()));
        QCOMPARE(store.searchText(), QStringLiteral("zzz"));

        // An empty text filters nothing, so the counts equal those of the store.
        page.setSearchText(QString());
        QCOMPARE(page.movies()->count(), int(store.movies().size()));
        QCOMPARE(page.series()->count(), int(store.series().size()));
        page.setSearchText(QStringLiteral("no title has this"));
        QCOMPARE(page.movies()->count(), 0);
        QCOMPARE(page.series()->count(), 0);
    }

    // Keys move among the results; Enter opens the detail page of a movie or a series, one at a
    // time; Escape closes the page.
    void searchPageOpensDetails() {
        loadPanel();
        Navigator& navigator = services().navigator;
        const int ownToken = navigator.push(QStringLiteral("SearchScreen"));
        SearchScreenController page;
        page.setOwnPage(true);
        page.setAppShell(app());
        page.setPageToken(ownToken);
        // The full title narrows the movies to a single result, which makes the selection steps
        // below predictable.
        page.setSearchText(demoMovie(1)->title.toLower());
        page.componentComplete();
        QCOMPARE(page.movies()->count(), 1);
        QSignalSpy pushes(&navigator, &Navigator::pushRequested);

        // Nothing is selected yet, so Enter has nothing to open.
        press(page, "Enter");
        QCOMPARE(pushes.size(), 0);
        // Down selects the only result; Right and Left find no neighbour and stay at 0.
        press(page, "Down Right Left");
        QCOMPARE(page.selectedMovieIndex(), 0);
        press(page, "Enter");
        QCOMPARE(pushes.size(), 1);
        QCOMPARE(pushes.at(0).at(1).toString(), QStringLiteral("ContentDetailScreen"));
        QCOMPARE(pushes.at(0).at(2).toMap().value("content").value<std::shared_ptr<ContentModel>>(), demoMovie(1));
        // Ignored while the detail page is open, until its removal is reported.
        press(page, "Enter");
        QCOMPARE(pushes.size(), 1);
        navigator.onPageRemoved(pushes.at(0).at(0).toInt());

        // A series of a harmless category, found by its id among all.
        page.setSearchText(QString());
        const auto series = services().contentStore.series().at(1);
        // The row is looked up by id, so the test does not assume that the page lists series in
        // the store's order.
        const int row = page.series()->rowOf(series->id);
        QVERIFY(row >= 0);
        page.tapItem(QStringLiteral("series"), row);
        // Only one of the two rows holds the selection: tapping a series clears the movie selected
        // before.
        QCOMPARE(page.selectedSeriesIndex(), row);
        QCOMPARE(page.selectedMovieIndex(), -1);
        QCOMPARE(pushes.size(), 2);
        QCOMPARE(pushes.at(1).at(1).toString(), QStringLiteral("SeriesDetailScreen"));
        QCOMPARE(pushes.at(1).at(2).toMap().value("content").value<std::shared_ptr<ContentModel>>(), series);
        navigator.onPageRemoved(pushes.at(1).at(0).toInt());

        // Down stops at the series row; Up goes back through the movies to the search box.
        QSignalSpy boxFocus(&page, &SearchScreenController::searchBoxFocusRequested);
        // Starts in the series row, where Down has nowhere to go, so Up leads to the first movie.
        // The next Up leaves the results, clears both selections and asks for focus in the search
        // box.
        press(page, "Down Up");
        QCOMPARE(page.selectedMovieIndex(), 0);
        press(page, "Up");
        QCOMPARE(boxFocus.size(), 1);
        QCOMPARE(page.selectedMovieIndex(), -1);
        QCOMPARE(page.selectedSeriesIndex(), -1);

        QSignalSpy pops(&navigator, &Navigator::popRequested);
        press(page, "Escape");
        QCOMPARE(pops.size(), 1);
        QCOMPARE(pops.at(0).at(0).toInt(), ownToken);
    }

    // The pages as the window makes them: the facts drawn, the trailer button only with an id,
    // the cast row only with members, the search page filled from its initial text.
    void pagesOverTheGraph() {
        loadPanel();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(1300, 800);
        // Creates a page with the properties each of them needs besides its own. On failure it
        // prints the QML error and returns null, which the caller verifies.
        const auto create = [&](const QString& page, const QVariantMap& properties) {
            QQmlComponent component(view.engine(), QUrl(QStringLiteral("qrc:/Vexora/") + page + ".qml"));
            QVariantMap initial = properties;
            initial.insert(QStringLiteral("appShell"), QVariant::fromValue(app()));
            initial.insert(QStringLiteral("pageToken"), 1);
            auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(initial));
            if (!item)
                qWarning().noquote() << component.errorString();
            return std::unique_ptr<QQuickItem>(item);
        };
        // Gives null when no item has that object name.
        const auto child = [](QQuickItem* page, const char* name) { return page->findChild<QQuickItem*>(name); };
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        const auto movie = demoMovie(0);
        auto detail = create(QStringLiteral("ContentDetailScreen"), {{"content", QVariant::fromValue(movie)}});
        QVERIFY(detail);
        detail->setParentItem(view.contentItem());
        detail->setSize(QSizeF(1300, 800));
        // Key events go to the item with active focus, so the page's key handler needs it before
        // the clicks below.
        child(detail.get(), "detailKeys")->forceActiveFocus();
        QTRY_COMPARE_WITH_TIMEOUT(child(detail.get(), "description")->property("text").toString(),
                                  movie->title.left(movie->title.lastIndexOf(QStringLiteral(" ("))) +
                                      QStringLiteral(" follows a stranger who arrives in town."),
                                  kWaitMs);
        QCOMPARE(child(detail.get(), "title")->property("text").toString(), movie->title);
        // The list entry had no trailer id and neither has the information.
        QVERIFY(!child(detail.get(), "trailerButton")->isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(child(detail.get(), "castRow")->isVisible(), kWaitMs);
        QVERIFY(!child(detail.get(), "likedMark")->isVisible());
        auto* controller = detail->findChild<ContentDetailScreenController*>("detailController");
        controller->onLike();
        QVERIFY(child(detail.get(), "likedMark")->isVisible());
        // Keys reach the controller through the page's Keys handler.
        QSignalSpy pushes(&services().navigator, &Navigator::pushRequested);
        // Real key events through the view, unlike press(), which calls the controller directly.
        // Down selects index 0 and Right index 1.
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(controller->selectedCastIndex(), 1);
        // Removes the first page before the next is created, so the two never share the view.
        detail.reset();

        auto search = create(QStringLiteral("SearchScreen"), {{"ownPage", true}, {"initialText", movie->title}});
        QVERIFY(search);
        search->setParentItem(view.contentItem());
        search->setSize(QSizeF(1300, 800));
        QTRY_VERIFY_WITH_TIMEOUT(child(search.get(), "movieResults"), kWaitMs);
        // The initial text is a full title, so exactly one movie is left.
        QCOMPARE(child(search.get(), "movieResults")->property("count").toInt(), 1);
        QVERIFY(child(search.get(), "seriesResults")->isVisible());
        auto* box = child(search.get(), "searchBox");
        QCOMPARE(box->property("text").toString(), movie->title);
    }
};

// A full GUI application, because two tests open a QQuickView.
QTEST_MAIN(TestMovieDetail)
#include "test_movie_detail.moc"
