/*
 * Drives the series page's controller, and in two tests the whole QML page, against two HTTP
 * servers that live as long as the test run. init() gives each test a fresh composition with its
 * storage opened and the demo panel as account, and cleanup() drops it; a test that needs the
 * other server or a playlist switches over before it opens the page. Opening starts a load that
 * ends in the event loop, and once loading() is false the results are read from the controller and
 * the episode store. Navigation, toasts and signals are observed with spies, which have to exist
 * before the action they count.
 */
#include "data/content/content_repository.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "state/episodes/episode_store.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "panel_images.h"
#include "state/content/content_store.h"
#include "support/test_composition.h"
#include "ui/controls/dialog_service.h"
#include "ui/series/series_detail_screen_controller.h"
#include "ui/shell/navigator.h"

#include <QDesktopServices>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>
#include <QtQml/QQmlExtensionPlugin>

#include <functional>

// The QML module is linked in statically. Without this reference the linker may drop its plugin,
// and the page's types would not be found at run time.
Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

// An upper bound, not a delay: each wait that uses it ends as soon as its condition holds.
constexpr int kWaitMs = 15'000;

// A Qt message handler is a plain function without a context argument, so the list it fills has to
// be reachable without an object. It outlives the tests, which is why its user clears it first.
QStringList& warnings() {
    static QStringList list;
    return list;
}

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // The in-process servers outlive each test's program; a connection that the previous test's
    // teardown cut is theirs to notice, not the page's.
    if (text.startsWith(QLatin1String("QIODevice::read (QTcpSocket)")))
        return;
    // Keeps warnings and everything more severe. The keyboard test fails if a single entry is left
    // at its end.
    if (type != QtDebugMsg && type != QtInfoMsg)
        warnings() << text;
}

// Receives what the page would hand to the system browser.
class UrlReceiver : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public Q_SLOTS:
    // QDesktopServices calls this by the name "open", so it has to stay an invokable slot that
    // takes one QUrl.
    void open(const QUrl& url) { opened.append(url); }
};

// A record without seasons, trailer or facts, so whatever a page shows beyond title and picture
// came from elsewhere. The picture address points at this machine, so asking for it does not leave
// the loopback interface.
std::shared_ptr<ContentModel> seriesRecord(const QString& id) {
    auto series = std::make_shared<ContentModel>();
    series->id = id;
    series->title = QStringLiteral("Series ") + id;
    series->icon = QStringLiteral("http://127.0.0.1:1/poster.png");
    return series;
}

// An episode object as panels send it.
QString episode(const QString& id, int season) {
    // The first arg() fills both %1 places, so id "11" also gives the title "Episode 11". The id
    // is sent as a JSON string and the season as a bare number.
    return QString::fromUtf8(R"({"id":"%1","season":%2,"title":"Episode %1","container_extension":"mkv",)"
                          R"("info":{"duration_secs":2700,"movie_image":"http://127.0.0.1:1/e.png"}})")
        .arg(id)
        .arg(season);
}

} // namespace

// The series page over the program's own graph: the demo panel in-process for real series, a
// loopback server for answers that panels get wrong, and the page itself driven by keys.
class TestSeriesDetail : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DevPortalServer> m_portal;
    QHttpServer m_hostile;
    // Chosen by the system when the server starts listening, so it is known only after
    // initTestCase().
    quint16 m_hostilePort = 0;
    // Series id → the get_series_info answer of the hostile server.
    QHash<QString, QByteArray> m_answers;
    // Replaced for each test. Screens hold a pointer to its app(), and as locals of a test
    // function they are gone before cleanup() resets it.
    std::unique_ptr<TestComposition> m_root;

    // Asked anew at each use, because the services of one test's composition do not carry over to
    // the next.
    AppServices services() { return m_root->services(); }
    const EpisodeStore& episodes() { return services().episodeStore; }

    void useDemoPanel() {
        // The base address ends in a slash, which the playlist test relies on when it appends
        // "get.php" directly. The account is given the address without it.
        services().panel.setAccount(
            {m_portal->baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
    }
    void useHostilePanel() {
        services().panel.setAccount({QStringLiteral("http://127.0.0.1:%1").arg(m_hostilePort), "u", "p"});
    }

    std::shared_ptr<ContentModel> demoSeries(const QString& id) {
        // Loads the catalogue on each call and blocks until it has arrived, so the panel account
        // has to be set before.
        QCoro::waitFor(services().contentStore.load());
        for (const auto& series : services().contentStore.series()) {
            if (series->id == id)
                return series;
        }
        // An unknown id, or a catalogue that failed to load, ends here as null.
        return nullptr;
    }

    // The page's controller as the page sets it up, after its loading has ended.
    std::unique_ptr<SeriesDetailScreenController> open(const std::shared_ptr<ContentModel>& series,
                                                       int token = -1) {
        // The QML engine calls componentComplete() after it has set the initial properties. This
        // does the same by hand, so the shell, token and content have to be in place before that
        // call starts the loading. A token of -1 stands for a page that was not pushed on the
        // navigator.
        auto screen = std::make_unique<SeriesDetailScreenController>();
        screen->setAppShell(&m_root->app());
        screen->setPageToken(token);
        screen->setContent(series);
        screen->setWindowSize(QSizeF(1300, 800));
        screen->componentComplete();
        // qWaitFor() runs the event loop, which the in-process servers need as well in order to
        // answer. A timeout only logs a line and the controller is returned all the same, so a
        // test that depends on a finished load checks loading() itself.
        if (!QTest::qWaitFor([&] { return !screen->loading(); }, kWaitMs))
            qWarning("the series page is still loading");
        return screen;
    }

    QStringList seasonEpisodeIds(const SeriesDetailScreenController& screen) {
        QStringList ids;
        for (const auto& episode : screen.seasonEpisodes())
            ids.append(episode->id);
        return ids;
    }

    // The episode of the one PlayerScreen push `pushes` holds.
    static std::shared_ptr<EpisodeModel> pushedEpisode(const QSignalSpy& pushes) {
        // The signal carries the page token, the page name and the properties, in that order. Two
        // recorded pushes count as a failure just like none, so a test that plays twice clears its
        // spy in between.
        if (pushes.size() != 1 || pushes.first().at(1).toString() != QLatin1String("PlayerScreen"))
            return nullptr;
        const QVariantMap properties = pushes.first().at(2).toMap();
        if (properties.value(QStringLiteral("contentType")).toInt() != int(ContentsType::episode))
            return nullptr;
        // Gives null as well when the property holds another type, so callers need a single null
        // check for all the ways a push can be wrong.
        return properties.value(QStringLiteral("content")).value<std::shared_ptr<EpisodeModel>>();
    }

private Q_SLOTS:
    void initTestCase() {
        m_portal = std::make_unique<DevPortalServer>(DevPortalOptions());
        PanelApi::install(*m_portal);
        PanelImages::install(*m_portal);
        QVERIFY(m_portal->listen() != 0);
        // Answers by series id alone, whatever action the request names. An id without an entry
        // gets an empty body. The reply is declared as JSON even when the body is HTML, so the
        // page can't tell a broken answer from its headers.
        m_hostile.route("/player_api.php", [this](const QHttpServerRequest& request) {
            const QString id = QUrlQuery(request.url()).queryItemValue(QStringLiteral("series_id"));
            return QHttpServerResponse("application/json", m_answers.value(id));
        });
        // Port 0 lets the system pick a free one, so parallel test runs don't collide.
        m_hostilePort = m_hostile.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_hostilePort != 0);
    }

    void init() {
        m_root = std::make_unique<TestComposition>();
        // Storage is opened first and waited for, because tests save and read lists right after
        // init() returns.
        QCoro::waitFor(services().storage.initDataStorage(QStringLiteral("P1")));
        useDemoPanel();
    }

    void cleanup() { m_root.reset(); }

    // Demo series in both shapes of episode groups, and one whose panel lists only its last
    // season: the facts, the seasons and the first season's episodes.
    void opensADemoSeries_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<int>("seasons");
        QTest::addColumn<int>("firstSeasonEpisodes");
        QTest::newRow("episodes keyed by season") << "2" << 3 << 5;
        QTest::newRow("episodes as a list of lists") << "4" << 2 << 3;
        QTest::newRow("seasons partly listed") << "5" << 3 << 4;
    }
    void opensADemoSeries() {
        QFETCH(QString, id);
        QFETCH(int, seasons);
        QFETCH(int, firstSeasonEpisodes);
        // A series left in the state by an earlier page is gone once this one opens.
        services().episodeStore.loadEpisodes(seriesRecord("99"), QJsonObject());
        const auto series = demoSeries(id);
        QVERIFY(series);
        // Attached before the page opens, so that a toast shown during loading is counted.
        QSignalSpy toasts(&services().dialogs, &DialogService::toastChanged);

        const auto screen = open(series);
        QVERIFY(!screen->loading());
        QVERIFY(!episodes().loadFailed());
        QCOMPARE(screen->seasons()->count(), seasons);
        // The count from the controller and the row count of its list model have to agree, as the
        // grid is filled from the model while key handling and Play go by the season.
        QCOMPARE(screen->seasonEpisodeCount(), firstSeasonEpisodes);
        QCOMPARE(screen->episodes()->rowCount(), firstSeasonEpisodes);
        QVERIFY2(screen->facts().description.startsWith(QStringLiteral("The story of ")),
                 qPrintable(screen->facts().description));
        QVERIFY(!screen->facts().genre.isEmpty());
        QCOMPARE(screen->facts().languageCount, QStringLiteral("1"));
        QVERIFY(screen->backdrop().contains(QStringLiteral("cover")));
        // No continue-watching entry was stored, so the page falls back to the first season with
        // no episode highlighted, which is what -1 means.
        QCOMPARE(screen->selectedSeasonIndex(), 0);
        QCOMPARE(screen->selectedEpisodeIndex(), -1);
        QCOMPARE(toasts.size(), 0);
    }

    // The continue-watching entry of an episode in the second season selects that season and
    // that episode; entries of other series and of unknown episodes select nothing.
    void resumeEntrySelectsItsEpisode_data() {
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<int>("season");
        QTest::addColumn<int>("episode");
        // Series 2 is the catalogue's second: its episode ids are 3000100 + 10 × season + number.
        QTest::newRow("second season, fourth episode")
            << QStringList{"12:3000124-0.30", "2:3000124-0.40", "2:3000111-0.50"} << 1 << 3;
        // 3000132 is season 3, episode 2, hence indices 2 and 1. The order in the list decides,
        // not the progress.
        QTest::newRow("first entry of the series wins") << QStringList{"2:3000132-0.10", "2:3000124-0.40"} << 2 << 1;
        QTest::newRow("unknown episode") << QStringList{"2:999-0.40"} << 0 << -1;
        QTest::newRow("entry of another series") << QStringList{"3:3000124-0.40"} << 0 << -1;
        // No colon at all, both ids empty, and a series without an episode: each has to be passed
        // over without selecting anything.
        QTest::newRow("malformed entries") << QStringList{"2", ":-", "2:"} << 0 << -1;
    }
    void resumeEntrySelectsItsEpisode() {
        QFETCH(QStringList, entries);
        QFETCH(int, season);
        QFETCH(int, episode);
        // Has to be stored before the page opens, as the selection is compared right after its
        // loading has ended.
        services().storage.saveListData(StorageKeys::continueWatchEpisodes, entries);
        const auto screen = open(demoSeries("2"));
        QCOMPARE(screen->selectedSeasonIndex(), season);
        QCOMPARE(screen->selectedEpisodeIndex(), episode);
    }

    // An M3U series keeps the seasons its opener loaded: no clearing, no facts, no spinner.
    void m3uSeriesKeepsTheLoadedSeasons() {
        const QString list = m_portal->baseUrl() + QStringLiteral("get.php?username=demo&password=demo");
        const M3uContents contents = QCoro::waitFor(services().contents.parseM3U(list));
        // A series with at least two seasons is needed, so that keeping all the seasons differs
        // from keeping only one.
        const auto found = std::find_if(contents.series.begin(), contents.series.end(),
                                        [](const auto& s) { return s->seasons.size() > 1; });
        QVERIFY(found != contents.series.end());
        const auto series = *found;
        // Set after the playlist is parsed and before the page opens, since opening is where the
        // page has to choose between asking the panel and keeping what is loaded.
        services().panel.setIsM3u(true);
        services().episodeStore.loadEpisodes(series, QJsonObject());
        // Created after loadEpisodes(), so its own change signals are not counted. A count of zero
        // further down then means that opening the page left the store alone.
        QSignalSpy seasonChanges(&services().episodeStore, &EpisodeStore::seasonsChanged);
        QSignalSpy episodeChanges(&services().episodeStore, &EpisodeStore::episodesChanged);

        SeriesDetailScreenController screen;
        screen.setAppShell(&m_root->app());
        screen.setContent(series);
        screen.componentComplete();
        // Checked with no event loop run in between, so it shows that no load was started, not
        // that one has already finished.
        QVERIFY(!screen.loading());
        QCOMPARE(seasonChanges.size(), 0);
        QCOMPARE(episodeChanges.size(), 0);
        QCOMPARE(screen.seasons()->count(), series->seasons.size());
        QVERIFY(screen.seasonEpisodeCount() > 0);
        QVERIFY(screen.facts().isEmpty());
        // Without facts there is no cover from the panel, so the series' own icon serves as the
        // backdrop.
        QCOMPARE(screen.backdrop(), series->icon);
    }

    void gridHeight_data() {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<int>("episodes");
        QTest::addColumn<int>("columns");
        QTest::addColumn<qreal>("height");
        // Fewer episodes than columns give a height that follows the window's width: 1600 / 6.0 *
        // 1.6 is about 426.67. The two rows below have at least one full row and get the fixed
        // 500.
        QTest::newRow("3 episodes, large window") << QSizeF(1600, 1100) << 3 << 5 << 1600 / 6.0 * 1.6;
        QTest::newRow("30 episodes, small window") << QSizeF(1200, 800) << 30 << 4 << 500.0;
        QTest::newRow("4 episodes, one full row") << QSizeF(1200, 800) << 4 << 4 << 500.0;
        QTest::newRow("no episodes, small floor") << QSizeF(1000, 700) << 0 << 4 << 270.0;
        // Just over 1400 by 1000 already counts as large and gets five columns and the higher
        // floor. The next row is wider but only 900 high and stays small, so width alone does not
        // decide.
        QTest::newRow("no episodes, large floor") << QSizeF(1401, 1001) << 0 << 5 << 300.0;
        // 1600 / 4.8 * 1.5 comes to 500, the same as the fixed height of a full row. The large
        // formula would give about 426.67, so this row still tells the two window classes apart.
        QTest::newRow("wide but low window is small") << QSizeF(1600, 900) << 2 << 4 << 1600 / 4.8 * 1.5;
    }
    void gridHeight() {
        QFETCH(QSizeF, window);
        QFETCH(int, episodes);
        QFETCH(int, columns);
        QFETCH(qreal, height);
        QCOMPARE(SeriesDetailScreenController::columnsFor(window), columns);
        // Compared with a tolerance because the heights come from divisions that have no exact
        // binary value.
        QVERIFY2(qAbs(SeriesDetailScreenController::gridHeightFor(window, episodes) - height) < 0.01,
                 qPrintable(QString::number(SeriesDetailScreenController::gridHeightFor(window, episodes))));
    }

    void episodeMinutes_data() {
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<int>("minutes");
        QTest::newRow("45 minutes") << "2700" << 45;
        // 2759.9 / 60 is 45.998…, and only whole minutes that have passed count.
        QTest::newRow("cut, not rounded") << "2759.9" << 45;
        QTest::newRow("under a minute") << "59" << 0;
        QTest::newRow("empty") << "" << 0;
        // Text after the number makes the whole value unusable; the leading 45 is not taken.
        QTest::newRow("not a number") << "45 min" << 0;
        QTest::newRow("negative") << "-600" << 0;
        // This parses as a valid double but is far outside the range of int, where a plain
        // conversion is undefined behaviour. The range therefore has to be tested before
        // converting.
        QTest::newRow("enormous") << "1e300" << 0;
    }
    void episodeMinutes() {
        QFETCH(QString, seconds);
        QFETCH(int, minutes);
        QCOMPARE(SeriesDetailScreenController::minutesOf(seconds), minutes);
    }

    // Play starts the highlighted episode, or the first of the season when none is; another
    // season tab clears the highlight and Play then starts that season's first episode.
    void playAndSeasonTabs() {
        // Episode 4 of season 2, so the page opens with index 3 highlighted in the second tab.
        services().storage.saveListData(StorageKeys::continueWatchEpisodes, {"2:3000124-0.40"});
        const auto screen = open(demoSeries("2"));
        QCOMPARE(screen->selectedEpisodeIndex(), 3);
        QSignalSpy pushes(&services().navigator, &Navigator::pushRequested);

        screen->onClickEpisode(screen->selectedEpisodeIndex());
        auto played = pushedEpisode(pushes);
        QVERIFY(played);
        QCOMPARE(played->id, QStringLiteral("3000124"));
        // The player gets the episode object itself, so the series id has to be filled in on it
        // and not only be known to the page.
        QCOMPARE(played->seriesId, QStringLiteral("2"));

        // Created after opening, so that only the scroll caused by the change of season is
        // counted.
        QSignalSpy scrolls(screen.get(), &SeriesDetailScreenController::scrollToTopRequested);
        screen->selectSeason(2);
        QCOMPARE(screen->selectedSeasonIndex(), 2);
        QCOMPARE(screen->selectedEpisodeIndex(), -1);
        QCOMPARE(scrolls.size(), 1);

        pushes.clear();
        // Passes -1 here, as the season change has just cleared the highlight. That value asks for
        // the first episode of the season, 3000131, and is not treated as out of range.
        screen->onClickEpisode(screen->selectedEpisodeIndex());
        played = pushedEpisode(pushes);
        QVERIFY(played);
        QCOMPARE(played->id, QStringLiteral("3000131"));
        // The highlight may follow the push later, through the event loop, so it is waited for.
        QTRY_COMPARE_WITH_TIMEOUT(screen->selectedEpisodeIndex(), 0, kWaitMs);

        // A tile past the end (a stale tap) plays nothing.
        pushes.clear();
        // The count is one past the last valid index, the smallest index that has to be refused.
        screen->onClickEpisode(screen->seasonEpisodeCount());
        QCOMPARE(pushes.size(), 0);
    }

    void likeShowsToastsAndStores() {
        const auto series = demoSeries("2");
        // The fresh storage holds no favorites, so this is expected to be false. The toast texts
        // and the final check below fit only that starting point.
        const bool wasLiked = series->liked;
        const auto screen = open(series);
        QSignalSpy liked(screen.get(), &SeriesDetailScreenController::likedChanged);

        // onLike() is a coroutine; waiting for it makes the toast and the stored list final before
        // they are read.
        QCoro::waitFor(screen->onLike());
        QCOMPARE(screen->liked(), !wasLiked);
        QCOMPARE(services().dialogs.toastText(), QStringLiteral("Added to favorite"));
        QCOMPARE(services().dialogs.toastBottomPadding(), 50.0);
        // Read back from storage, so a change that reached only the controller would be noticed.
        QVERIFY(services().storage.getFavoriteContents(ContentsType::series).contains("2"));

        QCoro::waitFor(screen->onLike());
        QVERIFY(!screen->liked());
        QCOMPARE(services().dialogs.toastText(), QStringLiteral("Removed from favorite"));
        QVERIFY(!services().storage.getFavoriteContents(ContentsType::series).contains("2"));
        // One signal for each toggle: a doubled notification would fail here even though the state
        // is right.
        QCOMPARE(liked.size(), 2);
    }

    // The id goes into the query percent-encoded: nothing in it can add a parameter, a fragment
    // or a path. The demo series' own trailer comes from its information.
    void trailerAddress_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QByteArray>("address");
        QTest::newRow("plain") << "dQw4w9WgXcQ" << QByteArray("https://www.youtube.com/watch?v=dQw4w9WgXcQ");
        // The space becomes %20, & becomes %26, = becomes %3D, # becomes %23 and / becomes %2F,
        // while dots stay. Left as they are, & would start a second parameter and # would cut off
        // the rest as a fragment.
        QTest::newRow("reserved characters")
            << "a b&list=x#t/../?q" << QByteArray("https://www.youtube.com/watch?v=a%20b%26list%3Dx%23t%2F..%2F%3Fq");
        QTest::newRow("non-ASCII") << QString::fromUtf8("é") << QByteArray("https://www.youtube.com/watch?v=%C3%A9");
    }
    void trailerAddress() {
        QFETCH(QString, id);
        QFETCH(QByteArray, address);
        UrlReceiver receiver;
        // Diverts https addresses to the receiver, so no browser opens. The handler is registered
        // for the whole process, so it is removed again as soon as the address has been received.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &receiver, "open");
        auto series = seriesRecord("7");
        series->trailer = id;
        SeriesDetailScreenController screen;
        screen.setAppShell(&m_root->app());
        // componentComplete() is not called, so no information is fetched and the trailer stays
        // the one set on the record.
        screen.setContent(series);
        screen.openYoutubeTrailer();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(receiver.opened.size(), 1);
        // Compares the encoded bytes, because a decoded form could hide the difference between an
        // escaped and a literal character.
        QCOMPARE(receiver.opened.first().toEncoded(), address);
        QCOMPARE(QUrlQuery(receiver.opened.first()).queryItems().size(), 1);
        QVERIFY(!receiver.opened.first().hasFragment());
    }
    void demoTrailerComesFromTheInformation() {
        UrlReceiver receiver;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &receiver, "open");
        // The second demo series names a trailer, the first names none.
        const auto withTrailer = open(demoSeries("2"));
        QVERIFY(withTrailer->hasTrailer());
        withTrailer->openYoutubeTrailer();
        auto first = demoSeries("1");
        // Put on the record before the page opens, to show that information without a trailer
        // removes an older value instead of leaving it in place.
        first->trailer = QStringLiteral("stale");
        const auto without = open(first);
        QVERIFY(!without->hasTrailer());
        // Must open nothing: the list compared below holds just the address from the page before.
        without->openYoutubeTrailer();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(receiver.opened, QList<QUrl>{QUrl("https://www.youtube.com/watch?v=dQw4w9WgXcQ")});
    }

    // Back clears the episode state and closes this page; a load still running does not bring
    // the series back afterwards.
    void goBackClearsAndCloses() {
        // A token from a real push, so the pop can be matched to this page and not merely counted.
        const int token = services().navigator.push(QStringLiteral("SeriesDetailScreen"));
        QSignalSpy pops(&services().navigator, &Navigator::popRequested);
        const auto screen = open(demoSeries("2"), token);
        QVERIFY(episodes().seasons().size() > 0);
        screen->goBack();
        QCOMPARE(pops.size(), 1);
        QCOMPARE(pops.first().at(0).toInt(), token);
        QVERIFY(episodes().seasons().isEmpty() && episodes().episodes().isEmpty());

        // Built by hand because open() waits until loading has ended, and here the page has to be
        // left in the middle of it.
        auto leaving = std::make_unique<SeriesDetailScreenController>();
        leaving->setAppShell(&m_root->app());
        leaving->setContent(demoSeries("2"));
        leaving->componentComplete();
        QVERIFY(leaving->loading());
        // Escape takes the same way out as goBack(). The return value tells that the key was
        // handled.
        QVERIFY(leaving->handleKeyboard(Qt::Key_Escape));
        // A second load asked after the first ends after it: the same server answers in order.
        QCoro::waitFor(leaving->loadDetails());
        // Still empty after both answers have come in: a late answer must not fill the store for a
        // page that has been left.
        QVERIFY(episodes().seasons().isEmpty() && episodes().episodes().isEmpty());
    }

    // Answers panels get wrong: the page shows what it can, says so when the information is
    // unusable, and Play does nothing when there is no episode to play.
    void badSeriesInformation_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("toast");
        QTest::addColumn<int>("seasons");
        QTest::addColumn<int>("firstSeasonEpisodes");
        QTest::addColumn<QString>("description");
        // Reused by the rows that break something other than the episodes, so a single playable
        // episode in season 1 shows that the rest of the answer still gets through.
        const QString one = episode("11", 1);
        QTest::newRow("fields missing") << QString::fromUtf8(R"({"info":{},"episodes":{"1":[%1]}})").arg(one).toUtf8()
                                        << false << 1 << 1 << "";
        QTest::newRow("fields null")
            << QString::fromUtf8(R"({"info":{"plot":null,"description":null,"releaseDate":null,"rating":null,)"
                              R"("genre":null,"youtube_trailer":null,"cover":null,"video":null,"country":null},)"
                              R"("seasons":null,"episodes":{"1":[%1]}})")
                   .arg(one)
                   .toUtf8()
            << false << 1 << 1 << "";
        // Each member is present but has a type that can't be used as text. It has to read as
        // absent, so the description is empty and no toast appears.
        QTest::newRow("fields of other types")
            << QString::fromUtf8(R"({"info":{"plot":["a"],"description":{},"releaseDate":2001,"rating":[],)"
                              R"("genre":{},"youtube_trailer":[],"cover":{},"video":[],"country":7,)"
                              R"("duration":true},"episodes":{"1":[%1]}})")
                   .arg(one)
                   .toUtf8()
            << false << 1 << 1 << "";
        // The episode state takes a "seasons" that is not a list for a broken answer.
        QTest::newRow("seasons of another type")
            << QString::fromUtf8(R"({"info":{"plot":"p"},"seasons":{"x":1},"episodes":{"1":[%1]}})").arg(one).toUtf8()
            << false << 0 << 0 << "p";
        // Episodes are read independently of the information: the toast reports the unusable part
        // while the season still shows and plays.
        QTest::newRow("info is a list") << QString::fromUtf8(R"({"info":[],"episodes":{"1":[%1]}})").arg(one).toUtf8()
                                        << true << 1 << 1 << "";
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << true << 0 << 0 << "";
        // Two inner lists give two seasons, and the first holds episodes 21 and 22. Their season
        // numbers are 2 and 3, so numbering does not have to start at 1.
        QTest::newRow("episodes as a list")
            << QString::fromUtf8(R"({"info":{"plot":"p"},"episodes":[[%1,%2],[%3]]})")
                   .arg(episode("21", 2), episode("22", 2), episode("31", 3))
                   .toUtf8()
            << false << 2 << 2 << "p";
        // A season with an empty list keeps its tab. It is the first one and therefore selected,
        // so Play has nothing to start although season 2 has an episode.
        QTest::newRow("season without episodes")
            << QString::fromUtf8(R"({"info":{"plot":"p"},"seasons":[{"season_number":1,"name":"S1"},)"
                              R"({"season_number":2,"name":"S2"}],"episodes":{"1":[],"2":[%1]}})")
                   .arg(episode("41", 2))
                   .toUtf8()
            << false << 2 << 0 << "p";
        QTest::newRow("no seasons at all")
            << QByteArray(R"({"info":{"plot":"p"},"seasons":[],"episodes":{}})") << false << 0 << 0 << "p";
        // Unlike the empty list above, an absent "episodes" member leaves no tabs at all, even
        // though a season is listed.
        QTest::newRow("no episodes member")
            << QByteArray(R"({"info":{"plot":"p"},"seasons":[{"season_number":1}]})") << false << 0 << 0 << "p";
        QTest::newRow("episodes of another type")
            << QByteArray(R"({"info":{"plot":"p"},"episodes":"1"})") << false << 0 << 0 << "p";
        QTest::newRow("empty inner list") << QByteArray(R"({"info":{"plot":"p"},"episodes":[[]]})") << false << 0 << 0
                                          << "p";
    }
    void badSeriesInformation() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, toast);
        QFETCH(int, seasons);
        QFETCH(int, firstSeasonEpisodes);
        QFETCH(QString, description);
        // Replaces the demo account that init() has set, so it has to come before the page opens.
        useHostilePanel();
        const QString id = QStringLiteral("500");
        // Overwrites the answer of the row before, as all rows use the same id.
        m_answers.insert(id, answer);
        QSignalSpy toasts(&services().dialogs, &DialogService::toastChanged);
        QSignalSpy pushes(&services().navigator, &Navigator::pushRequested);

        const auto screen = open(seriesRecord(id));
        QVERIFY(!screen->loading());
        // Only whether a toast appeared matters; its change signal may come more than once.
        QCOMPARE(toasts.size() > 0, toast);
        if (toast)
            QCOMPARE(services().dialogs.toastText(), QStringLiteral("Failed to load the details"));
        QCOMPARE(screen->seasons()->count(), seasons);
        QCOMPARE(screen->seasonEpisodeCount(), firstSeasonEpisodes);
        QCOMPARE(screen->facts().description, description);

        // The same call as Play without a highlight: it starts the first episode, or does nothing
        // when the season is empty.
        screen->onClickEpisode(-1);
        QCOMPARE(pushes.size(), firstSeasonEpisodes > 0 ? 1 : 0);
        // Keys over empty tabs and grid move nowhere and start nothing.
        for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return})
            screen->handleKeyboard(key);
        // That nothing happens can't be waited for with a condition, so a fixed time is given in
        // which a late push could still show up.
        QTest::qWait(200);
        // The spy was not cleared, so the push from onClickEpisode(-1) is still in it. The keys go
        // from the buttons to the tabs and into the tiles, where Return starts a second player if
        // there is a tile.
        QCOMPARE(pushes.size(), firstSeasonEpisodes > 0 ? 2 : 0);
    }

    // The page opens with its first row of episodes inside it, the lines under each picture
    // included, at the window sizes people use.
    void firstEpisodeRowOpensInside_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280 x 720") << QSize(1280, 720);
        QTest::newRow("1300 x 800") << QSize(1300, 800);
        QTest::newRow("large, 1600 x 1100") << QSize(1600, 1100);
    }
    void firstEpisodeRowOpensInside() {
        QFETCH(QSize, size);
        QQuickView view;
        // Lets the engine find the module in the program's resources.
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(size);
        QQmlComponent component(view.engine(), QUrl(QStringLiteral("qrc:/Vexora/SeriesDetailScreen.qml")));
        // Initial properties are set before the component completes, the same order open() keeps
        // by hand. The page is declared after the view and is thus destroyed before it and its
        // engine.
        std::unique_ptr<QObject> page(component.createWithInitialProperties(
            {{"appShell", QVariant::fromValue(&m_root->app())},
             {"pageToken", services().navigator.push(QStringLiteral("SeriesDetailScreen"))},
             {"content", QVariant::fromValue(demoSeries("2"))}}));
        QVERIFY2(page, qPrintable(component.errorString()));
        auto* item = qobject_cast<QQuickItem*>(page.get());
        // Sets the visual parent only, which is what makes the page appear in the window.
        // Ownership stays with the unique_ptr.
        item->setParentItem(view.contentItem());
        item->setSize(size);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* screen = page->findChild<SeriesDetailScreenController*>("seriesController");
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), kWaitMs);
        QVERIFY(screen->seasonEpisodeCount() > 0);
        // Grid tiles are the grid's items, not its QObject children.
        const std::function<QQuickItem*(QQuickItem*)> tile = [&](QQuickItem* under) -> QQuickItem* {
            // Searches depth first through visual children. The walk is recursive because a grid
            // keeps its tiles below a content item of its own.
            for (QQuickItem* child : under->childItems()) {
                if (child->objectName() == QLatin1String("episode0"))
                    return child;
                if (QQuickItem* found = tile(child))
                    return found;
            }
            return nullptr;
        };
        QQuickItem* first = nullptr;
        // Tiles are created only once the grid has been laid out, so the search is repeated until
        // it finds one. The extra parentheses mark the assignment as intended.
        QTRY_VERIFY((first = tile(item)));
        // The tile's lower edge in page coordinates, so the position of each item between tile and
        // page is included.
        const qreal bottom = first->mapToItem(item, QPointF(0, first->height())).y();
        QVERIFY2(bottom > 0 && bottom <= size.height(),
                 qPrintable(QStringLiteral("the first tile ends at %1 of %2").arg(bottom).arg(size.height())));
    }

    // The page itself over the real graph, driven by arrow keys and Enter alone: Enter plays,
    // Down reaches the tabs and the tiles, Up goes back to the buttons and to the back button.
    void keyboardJourneyOnThePage() {
        // The list is shared by the process, so entries from earlier use have to go first.
        warnings().clear();
        qInstallMessageHandler(collectWarnings);
        // Runs on an early return from a failed check too. As it is declared before the view and
        // the page, it is destroyed after them, so the collector also receives what their teardown
        // logs.
        const auto restore = qScopeGuard([] { qInstallMessageHandler(nullptr); });
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(1300, 800);
        const int token = services().navigator.push(QStringLiteral("SeriesDetailScreen"));
        QQmlComponent component(view.engine(), QUrl(QStringLiteral("qrc:/Vexora/SeriesDetailScreen.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> page(component.createWithInitialProperties(
            {{"appShell", QVariant::fromValue(&m_root->app())},
             {"pageToken", token},
             {"content", QVariant::fromValue(demoSeries("2"))}}));
        QVERIFY(page);
        auto* item = qobject_cast<QQuickItem*>(page.get());
        item->setParentItem(view.contentItem());
        item->setSize(QSizeF(1300, 800));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Key events go to the item with active focus, so a key sent before the page has taken it
        // would be lost.
        QTRY_VERIFY_WITH_TIMEOUT(item->hasActiveFocus(), kWaitMs);
        auto* screen = page->findChild<SeriesDetailScreenController*>("seriesController");
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(!screen->loading(), kWaitMs);
        QCOMPARE(screen->focusArea(), int(SeriesDetailScreenController::ButtonsArea));
        QSignalSpy pushes(&services().navigator, &Navigator::pushRequested);
        QSignalSpy pops(&services().navigator, &Navigator::popRequested);

        // Focus starts on the buttons and no episode is highlighted, so Return plays the first
        // episode of the first season.
        QTest::keyClick(&view, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(pushes.size(), 1, kWaitMs);
        QCOMPARE(pushedEpisode(pushes)->id, QStringLiteral("3000111"));
        // The player page is closed again, as the window reports it.
        services().navigator.onPageRemoved(pushes.first().at(0).toInt());

        // The second season, then its second tile.
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(screen->focusArea(), int(SeriesDetailScreenController::TabsArea));
        QTest::keyClick(&view, Qt::Key_Right);
        QTest::keyClick(&view, Qt::Key_Return);
        // Moving right only moves the focus among the tabs; it is Return that selects the season.
        QTRY_COMPARE_WITH_TIMEOUT(screen->selectedSeasonIndex(), 1, kWaitMs);
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(screen->focusArea(), int(SeriesDetailScreenController::EpisodesArea));
        QTest::keyClick(&view, Qt::Key_Right);
        // pushedEpisode() accepts exactly one push, and the first player is still recorded.
        pushes.clear();
        // Space starts a tile as Return does. The focus went one to the right, so season 2,
        // episode 2 is expected: 3000100 + 20 + 2.
        QTest::keyClick(&view, Qt::Key_Space);
        QTRY_COMPARE_WITH_TIMEOUT(pushes.size(), 1, kWaitMs);
        QCOMPARE(pushedEpisode(pushes)->id, QStringLiteral("3000122"));
        services().navigator.onPageRemoved(pushes.first().at(0).toInt());

        // A row down and back, then up through the tabs and buttons to the back button.
        QTest::keyClick(&view, Qt::Key_Down);
        // This window size has four columns, so one row down from index 1 is 5.
        QCOMPARE(screen->focusIndex(), 5);
        QTest::keyClick(&view, Qt::Key_Up);
        QCOMPARE(screen->focusIndex(), 1);
        // One step each from the tiles to the tabs, to the buttons and to the back button. It
        // needs the focus in the top row, or the first step would stay in the grid.
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(&view, Qt::Key_Up);
        QCOMPARE(screen->focusArea(), int(SeriesDetailScreenController::BackArea));
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(pops.size(), 1);
        QCOMPARE(pops.first().at(0).toInt(), token);
        QVERIFY(episodes().seasons().isEmpty());
        // Checked last, so a QML warning logged at any point of the journey fails the test with
        // its text.
        QVERIFY2(warnings().isEmpty(), qPrintable(warnings().join('\n')));
    }
};

// Classes with Q_OBJECT are defined in this source file, so the moc output has to be included
// after them.
QTEST_MAIN(TestSeriesDetail)
#include "test_series_detail.moc"
