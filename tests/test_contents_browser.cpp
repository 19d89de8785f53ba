/*
 * Drives the movies and series browser controller through opening, searching, sorting, category
 * order, locks, the PIN prompt, details and keys, and checks what it lists, chooses and asks the
 * navigator for. Both panels run in this process, so a request is answered only while a test spins
 * the event loop through QCoro::waitFor, a QTRY macro or qWait. The servers live for the whole
 * run, while the object graph is built anew for each test. A test writes its stored settings
 * first, then loads a panel, then opens a screen, because the screen builds its first lists from
 * what is already there.
 */
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "state/episodes/episode_store.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "state/content/content_store.h"
#include "support/test_composition.h"
#include "ui/browser/content_screen_controller.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/navigator.h"

#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

namespace {

// Upper limit in milliseconds for the polling checks. They return as soon as the condition holds,
// so a long limit costs time only when a check fails.
constexpr int kWaitMs = 20'000;

// Reads one role from top to bottom as text, so that a whole list can be compared in one step,
// order included. The role is looked up by name through the reverse of roleNames(); a name the
// model lacks yields key 0, which is Qt::DisplayRole, and not an error.
template <typename Model> QStringList column(const Model& model, const QByteArray& role) {
    QStringList values;
    const int key = model.roleNames().key(role);
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), key).toString());
    return values;
}

QByteArray json(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The rating is a QJsonValue because the fixture sends both strings ("7.5", "n/a") and plain
// numbers (9). The picture address ends in the id, so two movies never share one, and a comparison
// of icons tells them apart.
QJsonObject movie(const QString& id, const QString& category, const QString& title, const QString& added,
                  const QJsonValue& rating) {
    return QJsonObject{{"stream_id", id},    {"category_id", category}, {"name", title},
                       {"added", added},     {"rating", rating},        {"stream_icon", "http://127.0.0.1:9/" + id},
                       {"stream_type", "movie"}};
}

// A panel of a few movies on loopback whose detail answers the test chooses; it notes which
// movies were asked about.
class FixturePanel {
public:
    // The lists are filled before the server listens, and afterwards they are only read. Their
    // order matters to the tests: it is the panel's own order, which "number" sorting shows and
    // which settles ties in the other sorts.
    FixturePanel() {
        m_lists.insert("get_vod_categories",
                       json({QJsonObject{{"category_id", "1"}, {"category_name", "Kids"}},
                             QJsonObject{{"category_id", "2"}, {"category_name", "Adult Films"}}}));
        // The added and rating fields mix numeric text, real numbers, words and empty strings;
        // sorting() depends on these exact values. Movies 12 and 14 both have xxx in the title but
        // sit in different categories, which adultTitle() depends on.
        m_lists.insert("get_vod_streams",
                       json({movie("10", "1", "Berry Farm", "300", "7.5"), movie("11", "1", "apple Tree", "abc", 9),
                             movie("12", "1", "Xxx Night", "100", "n/a"), movie("13", "1", "cherry Lane", "", ""),
                             movie("14", "2", "XXX Night Two", "200", 6)}));
        // The handler captures this, so the panel must stay at one address while it serves; the
        // test class holds it by unique_ptr.
        m_http.route("/player_api.php", [this](const QHttpServerRequest& request) {
            const QUrlQuery query(request.url());
            const QString action = query.queryItemValue("action");
            if (action == QLatin1String("get_vod_info")) {
                // The id is noted before the answer is built, so a request counts as asked even
                // when the answer is unusable. A movie without an entry in details gets a valid
                // answer with the plot "x".
                const QString id = query.queryItemValue("vod_id");
                asked.append(id);
                return QHttpServerResponse("application/json", details.value(id, R"({"info":{"plot":"x"}})"));
            }
            // An action without a stored list, such as one for series, is answered with an empty
            // array, so loading still gets valid JSON.
            return QHttpServerResponse("application/json", m_lists.value(action, "[]"));
        });
        // Port 0 lets the system pick a free port, so parallel runs don't collide. The result
        // stays 0 if listening fails, which initTestCase() checks.
        port = m_http.listen(QHostAddress::LocalHost, 0);
    }

    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(port); }

    quint16 port = 0;
    QHash<QString, QByteArray> details; // get_vod_info answers by movie id
    // Movie ids in the order of the requests, repeats included. Tests compare its size or its tail
    // with an earlier count, so it must not be reordered or made unique.
    QStringList asked;

private:
    QHttpServer m_http;
    QHash<QString, QByteArray> m_lists;
};

} // namespace

// The movies and series browser over the real object graph: the demo panel in-process, or a small
// panel of chosen answers on loopback.
class TestContentsBrowser : public QObject {
    Q_OBJECT

private:
    // The two servers are made once in initTestCase() and shared by the tests. m_root is replaced
    // in init() and dropped in cleanup(), so nothing taken from it may be kept from one test to
    // the next.
    std::unique_ptr<DevPortalServer> m_portal;
    std::unique_ptr<FixturePanel> m_fixture;
    std::unique_ptr<TestComposition> m_root;

    // Asked anew on each use because m_root changes with each test. The returned struct is a
    // temporary, but its members refer to objects of the composition, so a test may bind a
    // reference to services().storage for as long as m_root lives.
    AppServices services() { return m_root->services(); }

    // The account must be set before load(), which needs to know the panel to ask. waitFor spins
    // the event loop until the load ends, and that also lets the in-process server answer. A
    // failed QCOMPARE here marks the test as failed but returns only from this helper.
    void loadPanel(const QString& base) {
        services().panel.setAccount({base, QStringLiteral("demo"), QStringLiteral("demo")});
        QCoro::waitFor(services().contentStore.load());
        QCOMPARE(services().contentStore.status(), ContentStore::Status::Loaded);
    }
    // chopped(1) drops the last character of the portal's address before it becomes the account's
    // base.
    void loadDemo() { loadPanel(m_portal->baseUrl().chopped(1)); }
    void loadFixture() { loadPanel(m_fixture->base()); }

    // Does by hand what QML does for a declared element: properties first, then
    // componentComplete(). The caller owns the screen and must let it go before cleanup() destroys
    // the composition it points into; a local variable in the test does that.
    std::unique_ptr<ContentScreenController> open(ContentsType kind = ContentsType::movie) {
        auto screen = std::make_unique<ContentScreenController>();
        screen->setAppShell(&m_root->app());
        screen->setContentType(int(kind));
        screen->componentComplete();
        return screen;
    }

    // Waits out the holder's pause after a keystroke and the searched state.
    void waitForSearch(ContentScreenController& screen, const QString& items, const QString& categories) {
        // Both texts are checked, so a search typed in one box must leave the other alone. The box
        // that was not used is passed as an empty string and matches at once.
        QTRY_COMPARE_WITH_TIMEOUT(screen.itemSearch(), items, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(screen.categorySearch(), categories, kWaitMs);
    }

private Q_SLOTS:
    // A port of 0 from either server means it could not listen. Failing here stops the run before
    // the tests wait out their time limits one by one.
    void initTestCase() {
        m_portal = std::make_unique<DevPortalServer>(DevPortalOptions{});
        PanelApi::install(*m_portal);
        QVERIFY(m_portal->listen() != 0);
        m_fixture = std::make_unique<FixturePanel>();
        QVERIFY(m_fixture->port != 0);
    }

    // Storage has to be opened before a test saves orders, locks or progress into it. The fixture
    // outlives the test, so its notes and chosen answers are emptied here; its lists stay as they
    // were built.
    void init() {
        m_root = std::make_unique<TestComposition>();
        QCoro::waitFor(services().storage.initDataStorage(QStringLiteral("P1")));
        m_fixture->asked.clear();
        m_fixture->details.clear();
    }

    // Qt Test calls this after the test function has returned, even on failure, so the local
    // screens and spies are already gone when the composition goes.
    void cleanup() { m_root.reset(); }

    // "all" is chosen on the first opening and lists every movie; the first poster fills the
    // detail panel at once and becomes the page's cover.
    void firstOpening() {
        loadDemo();
        auto screen = std::make_unique<ContentScreenController>();
        QSignalSpy covers(screen.get(), &ContentScreenController::coverRequested);
        // The steps of open() are spelled out because the spy must be connected before
        // componentComplete(), or the first cover request would be missed. The kind is not set, so
        // this also checks that a screen starts with movies.
        screen->setAppShell(&m_root->app());
        screen->componentComplete();
        QCOMPARE(column(*screen->categories(), "id"),
                 QString("continue-watching,all,favorites,11,12,13,14,15").split(','));
        QCOMPARE(screen->selectedCategoryIndex(), 1);
        QCOMPARE(screen->items()->count(), 30);
        QCOMPARE(screen->selectedItemIndex(), 0);
        const auto first = screen->items()->recordAt(0);
        QCOMPARE(screen->detailTitle(), first->title);
        QCOMPARE(covers.size(), 1);
        QCOMPARE(covers.at(0).at(0).toString(), first->icon);
        // Title and cover are there at once, but the description needs an answer from the panel,
        // hence the wait. The duration comes with the same answer and can be checked directly.
        QTRY_VERIFY_WITH_TIMEOUT(!screen->facts().description.isEmpty(), kWaitMs);
        QVERIFY(!screen->facts().duration.isEmpty());
    }

    void categorySearch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("categories");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("items");
        // Category 13 is the only match for "DRAMA", whatever the case. The list shrinks to one
        // row, so the chosen row 1 no longer exists and the choice falls to row 0.
        QTest::newRow("one match is chosen") << "DRAMA" << QStringList{"13"} << 0 << 6;
        // The chosen row ("all", 1) stays chosen while the list is long enough.
        QTest::newRow("several, the row is kept") << "y" << QStringList{"12", "14"} << 1 << 6;
        // With no rows left the index is -1 and the items of the former choice must go too,
        // leaving 0.
        QTest::newRow("none, nothing listed") << "zzz" << QStringList{} << -1 << 0;
    }

    void categorySearch() {
        QFETCH(QString, text);
        QFETCH(QStringList, categories);
        QFETCH(int, selected);
        QFETCH(int, items);
        loadDemo();
        auto screen = open();
        screen->searchCategories(text);
        waitForSearch(*screen, QString(), text);
        // The list is awaited separately from the search text, so the test doesn't depend on both
        // changing in the same step. Once the rows are right, the choice and the item count are
        // checked without waiting.
        QTRY_COMPARE_WITH_TIMEOUT(column(*screen->categories(), "id"), categories, kWaitMs);
        QCOMPARE(screen->selectedCategoryIndex(), selected);
        QCOMPARE(screen->items()->count(), items);
    }

    // Items narrowed by title within the chosen category, and back.
    void itemSearch() {
        loadDemo();
        auto screen = open();
        // Row 3 is the first real category, after the three fixed rows "continue-watching", "all"
        // and "favorites".
        screen->selectCategory(3);
        const int inCategory = screen->items()->count();
        const QString title = screen->items()->recordAt(2)->title;
        // The title is typed in capitals while the listed one keeps its own case, so the match
        // must ignore case. It must also not occur inside another title of this category, since
        // exactly one row is expected.
        screen->searchItems(title.toUpper());
        waitForSearch(*screen, title.toUpper(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(column(*screen->items(), "title"), QStringList{title}, kWaitMs);
        screen->searchItems(QString());
        QTRY_COMPARE_WITH_TIMEOUT(screen->items()->count(), inCategory, kWaitMs);
    }

    // The number is the sort index given to the screen, and the ids are the order expected for
    // Kids. In the first row, added gives 300 for 10, 100 for 12 and 0 for both 11 and 13; the tie
    // keeps the panel's order, 11 before 13.
    void sorting_data() {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QStringList>("ids");
        // Kids: 10 "Berry Farm" added 300 rated 7.5, 11 "apple Tree" added "abc" rated 9,
        // 12 "Xxx Night" added 100 rated "n/a", 13 "cherry Lane" added and rated "".
        QTest::newRow("added, not a number as 0, last") << 0 << QString("10,12,11,13").split(',');
        QTest::newRow("number: the panel's order") << 1 << QString("10,11,12,13").split(',');
        // Ratings count as 9 for 11, 7.5 for 10 and 0 for both 12 and 13. Sent as a number or as
        // text, a rating is compared by value, and the tie again keeps the panel's order.
        QTest::newRow("rating, not a number as 0") << 2 << QString("11,10,12,13").split(',');
        // Comparing raw character codes would put "Berry Farm" before "apple Tree", since capitals
        // come first; ignoring case gives apple, Berry, cherry, Xxx.
        QTest::newRow("a to z, any case") << 3 << QString("11,10,13,12").split(',');
        QTest::newRow("z to a") << 4 << QString("12,13,10,11").split(',');
    }

    void sorting() {
        QFETCH(int, sort);
        QFETCH(QStringList, ids);
        loadFixture();
        auto screen = open();
        QCOMPARE(screen->sortIndex(), 0);
        screen->selectCategory(3);
        QCOMPARE(screen->selectedCategoryTitle(), QStringLiteral("Kids"));
        // Connected after the category is chosen, so only signals caused by the change of sorting
        // are counted.
        QSignalSpy scrolled(screen.get(), &ContentScreenController::scrollToTop);
        screen->setSortIndex(sort);
        QCOMPARE(screen->sortIndex(), sort);
        QCOMPARE(column(*screen->items(), "id"), ids);
        // Index 0 is already set, so setting it again must not scroll the page; each other index
        // must ask for the top.
        QCOMPARE(scrolled.isEmpty(), sort == 0);
        // The poster in the detail panel keeps its mark where the order puts it.
        QCOMPARE(screen->items()->recordAt(screen->selectedItemIndex())->title, screen->detailTitle());
    }

    void lastContinuedFirst_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("watched");
        QTest::addColumn<QStringList>("ids");
        // Movies 1000001 and 1000003 started, 1000001 last: newest first would put 1000003 first.
        QTest::newRow("movies, continue watching")
            << int(ContentsType::movie) << "continue-watching" << true << QStringList{"1000001", "1000003"};
        // Series 2 and 5 watched, 5 played last: the panel's order would put 2 first.
        QTest::newRow("series, recent") << int(ContentsType::series) << "recent" << true
                                        << QStringList{"5", "2"};
        // Series 5 still has stored progress and was played last, but is not marked watched, so it
        // must not appear. Membership comes from the mark, and the stored progress only orders the
        // rows.
        QTest::newRow("series, recent, the last played not watched")
            << int(ContentsType::series) << "recent" << false << QStringList{"2"};
    }

    void lastContinuedFirst() {
        QFETCH(int, kind);
        QFETCH(QString, category);
        QFETCH(bool, watched);
        QFETCH(QStringList, ids);
        StorageRepository& storage = services().storage;
        // Entries are separated by commas with the last played first. A movie entry is
        // id-progress; an episode entry is series:episode-progress, so "5:3000411-0.50" belongs to
        // series 5.
        storage.saveStringData(StorageKeys::continueWatchMovies, "1000001-0.40,1000003-0.20");
        storage.saveStringData(StorageKeys::continueWatchEpisodes, "5:3000411-0.50,2:3000106-0.30");
        loadDemo();
        // Marking needs the loaded store, so it follows loadDemo(), and it comes before open() so
        // that the first lists already include it.
        QCoro::waitFor(services().contentStore.markWatched(ContentsType::series, "2"));
        if (watched)
            QCoro::waitFor(services().contentStore.markWatched(ContentsType::series, "5"));
        auto screen = open(ContentsType(kind));
        const int row = int(column(*screen->categories(), "id").indexOf(category));
        // indexOf gives -1 for a category that isn't listed; stopping here keeps that from
        // reaching selectCategory().
        QVERIFY(row >= 0);
        screen->selectCategory(row);
        QCOMPARE(column(*screen->items(), "id"), ids);
    }

    // A stored order counts only if it names exactly the categories that exist. One missing (15)
    // or one too many (99) drops it as a whole: the result is 11 to 15 in the panel's order, not
    // the stored sequence with a repair.
    void storedOrder_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("names every category") << "continue-watching,all,favorites,15,14,13,12,11"
                                              << "continue-watching,all,favorites,15,14,13,12,11";
        QTest::newRow("lacks a new category")
            << "continue-watching,all,favorites,14,13,12,11" << "continue-watching,all,favorites,11,12,13,14,15";
        QTest::newRow("names one that is gone")
            << "continue-watching,all,favorites,15,14,13,12,11,99"
            << "continue-watching,all,favorites,11,12,13,14,15";
    }

    void storedOrder() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        services().storage.saveStringData(StorageKeys::categoryOrderMovie, stored);
        loadDemo();
        auto screen = open();
        QCOMPARE(column(*screen->categories(), "id").join(','), shown);
    }

    // Locked categories are hidden; switching the kind reads the other kind's and starts afresh.
    void lockedAndKindSwitch() {
        services().storage.saveLockedCategories(ContentsType::movie, {"12"});
        services().storage.saveLockedCategories(ContentsType::series, {"22", "24"});
        loadDemo();
        auto screen = open();
        QCOMPARE(column(*screen->categories(), "id"),
                 QString("continue-watching,all,favorites,11,13,14,15").split(','));
        // With 12 hidden, row 4 is category 13. Moving away from the opening state, to row 4 and
        // poster 2, is what makes the return to row 1 and poster 0 after the switch visible.
        screen->selectCategory(4);
        screen->selectContent(2);
        const QString movieTitle = screen->detailTitle();

        QSignalSpy kinds(screen.get(), &ContentScreenController::kindChanged);
        screen->setContentType(int(ContentsType::series));
        QCOMPARE(kinds.size(), 1);
        QVERIFY(screen->isSeries());
        QCOMPARE(column(*screen->categories(), "id"), QString("recent,all,favorites,21,23").split(','));
        QCOMPARE(screen->selectedCategoryIndex(), 1);
        QCOMPARE(screen->items()->count(), 12);
        QCOMPARE(screen->selectedItemIndex(), 0);
        QVERIFY(screen->detailTitle() != movieTitle);
        QCOMPARE(screen->detailTitle(), screen->items()->recordAt(0)->title);

        // A lock set meanwhile shows on the way back.
        services().storage.saveLockedCategories(ContentsType::movie, {"11"});
        screen->setContentType(int(ContentsType::movie));
        QCOMPARE(column(*screen->categories(), "id"),
                 QString("continue-watching,all,favorites,12,13,14,15").split(','));
        // The same 30 as in firstOpening(), where nothing is locked: hiding a category does not
        // take its movies out of "all".
        QCOMPARE(screen->items()->count(), 30);
    }

    void adultTitle_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("asksPin");
        // The title alone doesn't decide. "Xxx Night" asks for the PIN because it sits in Kids,
        // while "XXX Night Two" opens directly from the adult category.
        QTest::newRow("xxx title in a normal category") << "Kids" << "Xxx Night" << true;
        QTest::newRow("xxx title in an adult category") << "Adult Films" << "XXX Night Two" << false;
        QTest::newRow("plain title") << "Kids" << "Berry Farm" << false;
    }

    void adultTitle() {
        QFETCH(QString, category);
        QFETCH(QString, title);
        QFETCH(bool, asksPin);
        loadFixture();
        auto screen = open();
        const int categoryRow = int(column(*screen->categories(), "title").indexOf(category));
        screen->selectCategory(categoryRow);
        const int row = int(column(*screen->items(), "title").indexOf(title));
        QVERIFY(row >= 0);
        QSignalSpy pushed(&services().navigator, &Navigator::pushRequested);
        screen->onClickContent(row);
        // The dialog and the navigator are checked right after the click, without waiting, so both
        // ways must be decided within onClickContent(). When the PIN is asked, no page may be
        // requested yet.
        QCOMPARE(services().dialogs.alertVisible(), asksPin);
        if (!asksPin) {
            QCOMPARE(pushed.size(), 1);
            return;
        }
        QCOMPARE(services().dialogs.alertContent(), QUrl("qrc:/Vexora/PinCodeWidget.qml"));
        QCOMPARE(pushed.size(), 0);
    }

    void openDetail_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("page");
        QTest::newRow("movie") << int(ContentsType::movie) << "ContentDetailScreen";
        QTest::newRow("series") << int(ContentsType::series) << "SeriesDetailScreen";
    }

    // Two quick clicks open one page; once it is closed the next click opens another.
    void openDetail() {
        QFETCH(int, kind);
        QFETCH(QString, page);
        loadDemo();
        auto screen = open(ContentsType(kind));
        Navigator& navigator = services().navigator;
        QSignalSpy pushed(&navigator, &Navigator::pushRequested);
        // The second click repeats the same poster and the third picks another; both must be
        // ignored while the first page is on its way.
        screen->onClickContent(4);
        screen->onClickContent(4);
        screen->onClickContent(5);
        QTRY_COMPARE_WITH_TIMEOUT(pushed.size(), 1, kWaitMs);
        // The signal carries the page's id, its name and a map of parameters, in that order. The
        // id is needed below to report the page as removed.
        QCOMPARE(pushed.at(0).at(1).toString(), page);
        const auto record = pushed.at(0).at(2).toMap().value("content").value<std::shared_ptr<ContentModel>>();
        // Comparing shared pointers tests identity: the page must get the very record from the
        // list, not an equal copy.
        QCOMPARE(record, screen->items()->recordAt(4));
        QVERIFY(!screen->navigationAllowed());

        navigator.onPageRemoved(pushed.at(0).at(0).toInt());
        QVERIFY(screen->navigationAllowed());
        screen->onClickContent(5);
        // The spy still holds the first request, so 2 means exactly one more.
        QTRY_COMPARE_WITH_TIMEOUT(pushed.size(), 2, kWaitMs);
    }

    // An M3U series has its episodes in the store before its page opens.
    void m3uSeriesLoadsEpisodesFirst() {
        loadDemo();
        auto screen = open(ContentsType::series);
        // Set only after the demo list has been loaded and opened, so the list stays as it is and
        // only the click takes the M3U path.
        services().panel.setIsM3u(true);
        const auto series = screen->items()->recordAt(1);
        QVERIFY(series);
        QStringList events;
        // What the store holds when the page is asked for.
        connect(&services().navigator, &Navigator::pushRequested, this, [&] {
            const EpisodeStore& store = services().episodeStore;
            events << (!store.loadFailed() && store.episodes() == series->episodes ? "page with episodes" : "page");
        });
        // The lambda above looks at the store at the moment of the signal. Checking the store
        // after the wait would also pass if the episodes arrived later than the page.
        screen->onClickContent(1);
        QTRY_VERIFY_WITH_TIMEOUT(!events.isEmpty(), kWaitMs);
        QCOMPARE(events, QStringList{"page with episodes"});
    }

    // Details are asked only for the poster still chosen 400 ms after the choice; an answer for a
    // poster left meanwhile is dropped.
    void detailsDelayed() {
        m_fixture->details.insert("11", R"({"info":{"plot":"Apples.","genre":"Kids"}})");
        m_fixture->details.insert("13", R"({"info":{"plot":"Cherries."}})");
        loadFixture();
        auto screen = open();
        screen->selectCategory(3);
        // Kids, newest first: 10, 12, 11, 13. The first is shown with its details at once.
        QCOMPARE(column(*screen->items(), "id"), QString("10,12,11,13").split(','));
        QTRY_COMPARE_WITH_TIMEOUT(screen->facts().description, QStringLiteral("x"), kWaitMs);
        // Opening and choosing the category have already caused requests, so later checks look
        // only at what is added after this count.
        const qsizetype before = m_fixture->asked.size();

        // Rows 1, 3 and 2 are movies 12, 13 and 11. Only 11 is still chosen when the pause ends,
        // so it alone may be asked about.
        screen->selectContent(1);
        screen->selectContent(3);
        screen->selectContent(2);
        QCOMPARE(screen->detailTitle(), QStringLiteral("apple Tree"));
        // The old facts go as soon as the choice changes, so the former plot is never shown under
        // the new title.
        QVERIFY(screen->facts().isEmpty());
        // 150 ms lies well inside the pause of 400 ms, so no new request may have gone out yet.
        QTest::qWait(150);
        QCOMPARE(m_fixture->asked.size(), before);
        QTRY_COMPARE_WITH_TIMEOUT(screen->facts().description, QStringLiteral("Apples."), kWaitMs);
        QCOMPARE(m_fixture->asked.mid(before), QStringList{"11"});
        QCOMPARE(screen->facts().genre, QStringLiteral("Kids"));

        // Calling loadDetails() directly skips the pause: the request for row 3, movie 13, is
        // under way when the choice moves to movie 12. Once it ends, "Cherries." must not show;
        // the "x" awaited below is the answer for 12 itself.
        auto late = screen->loadDetails(screen->items()->recordAt(3));
        screen->selectContent(1);
        QCoro::waitFor(late);
        QVERIFY(screen->facts().description != QStringLiteral("Cherries."));
        QCOMPARE(screen->detailTitle(), QStringLiteral("Xxx Night"));
        QTRY_COMPARE_WITH_TIMEOUT(screen->facts().description, QStringLiteral("x"), kWaitMs);
    }

    void badDetails_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("hasInfo");
        QTest::newRow("not JSON") << QByteArray("<html>busy</html>") << false;
        QTest::newRow("empty") << QByteArray("") << false;
        QTest::newRow("an array") << QByteArray("[1,2]") << false;
        QTest::newRow("no info") << QByteArray(R"({"movie_data":{}})") << false;
        QTest::newRow("info null") << QByteArray(R"({"info":null})") << false;
        QTest::newRow("info an empty array") << QByteArray(R"({"info":[]})") << false;
        // Here info is a real object, so the facts as a whole don't count as empty, yet each text
        // taken from a value of the wrong type must be. The video field is a string in place of an
        // object, so no codec comes out of it.
        QTest::newRow("info of wrong types")
            << QByteArray(R"({"info":{"description":{},"plot":[1],"releasedate":{},"duration":"long",)"
                          R"("rating":[],"genre":null,"video":"h264"}})")
            << true;
    }

    // The title and picture stay; no fact is made up.
    void badDetails() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, hasInfo);
        m_fixture->details.insert("10", answer);
        loadFixture();
        auto screen = open();
        const auto first = screen->items()->recordAt(0);
        QCOMPARE(first->id, QStringLiteral("10"));
        // Started directly and kept in a variable until waitFor, so the test knows when the answer
        // has been handled. Polling wouldn't do, as empty facts look the same before and after a
        // bad answer.
        auto loading = screen->loadDetails(first);
        QCoro::waitFor(loading);
        // Without this, the empty facts below could also mean that nothing was ever requested.
        QVERIFY(m_fixture->asked.contains("10"));
        QCOMPARE(screen->detailTitle(), first->title);
        QCOMPARE(screen->detailIcon(), first->icon);
        const ContentFacts facts = screen->facts();
        QCOMPARE(facts.isEmpty(), !hasInfo);
        QVERIFY(facts.description.isEmpty());
        QVERIFY(facts.year.isEmpty());
        QVERIFY(facts.duration.isEmpty());
        QVERIFY(facts.rating.isEmpty());
        QVERIFY(facts.genre.isEmpty());
        QVERIFY(facts.codec.isEmpty());
    }

    // A drop stores the order shown and chooses the dropped category; the first rows stay.
    void dragReorder() {
        loadDemo();
        auto screen = open();
        // The first move takes a fixed row away, the second drops a category among the fixed rows.
        // Both must be refused, so nothing is stored.
        screen->moveCategory(1, 5);
        screen->moveCategory(6, 2);
        QVERIFY(services().storage.getStringData(StorageKeys::categoryOrderMovie).isEmpty());

        // From the last row to the first movable one: 15 lands at row 3 and 11 to 14 each shift
        // down by one.
        screen->moveCategory(7, 3);
        const QStringList shown = column(*screen->categories(), "id");
        QCOMPARE(shown, QString("continue-watching,all,favorites,15,11,12,13,14").split(','));
        QCOMPARE(services().storage.getStringData(StorageKeys::categoryOrderMovie), shown.join(','));
        QCOMPARE(screen->selectedCategoryIndex(), 3);
        QCOMPARE(screen->selectedCategoryTitle(), QStringLiteral("Adult Movies"));
        // Series keep their own order.
        QVERIFY(services().storage.getStringData(StorageKeys::categoryOrderSeries).isEmpty());

        // The new screen is built before the old one is released, so it takes the order from
        // storage and not from the old screen.
        screen = open();
        QCOMPARE(column(*screen->categories(), "id"), shown);
    }

    // Arrows and Enter alone: a category, a poster, its page.
    void keyboard() {
        loadDemo();
        auto screen = open();
        screen->setWindowSize(QSizeF(1280, 720));
        // The table of moves below is worked out for rows of five and has to be redone if this
        // width gives another count.
        QCOMPARE(screen->columns(), 5);
        QCOMPARE(screen->focusArea(), QStringLiteral("categories"));
        // The keys start on "all", the row chosen on opening; Up twice reaches the search box.
        QCOMPARE(screen->focusedCategoryIndex(), 1);
        // The first Up goes from row 1 to row 0, the second leaves the list. Down then returns to
        // row 0, which is why four more presses end on row 4.
        QVERIFY(screen->handleKeyboard(Qt::Key_Up));
        QVERIFY(screen->handleKeyboard(Qt::Key_Up));
        QCOMPARE(screen->focusArea(), QStringLiteral("categorySearch"));
        QVERIFY(screen->handleKeyboard(Qt::Key_Down));
        QCOMPARE(screen->focusArea(), QStringLiteral("categories"));
        for (int i = 0; i < 4; ++i)
            QVERIFY(screen->handleKeyboard(Qt::Key_Down));
        QCOMPARE(screen->focusedCategoryIndex(), 4);
        // Moving the focus chooses nothing; the list stays on "all" until Enter is pressed.
        QCOMPARE(screen->selectedCategoryIndex(), 1);
        QVERIFY(screen->handleKeyboard(Qt::Key_Return));
        QCOMPARE(screen->selectedCategoryTitle(), QStringLiteral("Comedy"));
        QCOMPARE(screen->items()->count(), 6);

        QVERIFY(screen->handleKeyboard(Qt::Key_Right));
        QCOMPARE(screen->focusArea(), QStringLiteral("grid"));
        QCOMPARE(screen->selectedItemIndex(), 0);
        // Six posters in rows of five; down from above the short last row goes to its last poster.
        const QList<std::pair<int, int>> moves{{Qt::Key_Right, 1}, {Qt::Key_Down, 5}, {Qt::Key_Down, 5},
                                               {Qt::Key_Right, 5}, {Qt::Key_Up, 0},   {Qt::Key_Right, 1},
                                               {Qt::Key_Right, 2}, {Qt::Key_Left, 1}, {Qt::Key_Up, 1}};
        // The first row holds posters 0 to 4 and the second only 5. Down from 1 would be 6, so it
        // stops at 5; Down and Right there change nothing, and Up gives 0. The last Up, from
        // poster 1 in the top row, keeps the choice but moves the focus to the search box.
        int at = 0;
        for (const auto& [key, expected] : moves) {
            QVERIFY(screen->handleKeyboard(key));
            QCOMPARE(screen->selectedItemIndex(), expected);
            at = expected;
        }
        QCOMPARE(screen->detailTitle(), screen->items()->recordAt(at)->title);
        QCOMPARE(screen->focusArea(), QStringLiteral("itemSearch"));
        QVERIFY(screen->handleKeyboard(Qt::Key_Down));
        QCOMPARE(screen->focusArea(), QStringLiteral("grid"));
        // A key without a use here is reported as not handled.
        QVERIFY(!screen->handleKeyboard(Qt::Key_A));

        QSignalSpy pushed(&services().navigator, &Navigator::pushRequested);
        QVERIFY(screen->handleKeyboard(Qt::Key_Enter));
        QTRY_COMPARE_WITH_TIMEOUT(pushed.size(), 1, kWaitMs);
        QCOMPARE(pushed.at(0).at(2).toMap().value("content").value<std::shared_ptr<ContentModel>>(),
                 screen->items()->recordAt(1));

        // Left from the first column goes back to the chosen category's row.
        screen->selectContent(0);
        // Poster 0 was chosen just before, because Left moves to the categories only from the
        // first column; from poster 1 it would go to poster 0.
        QVERIFY(screen->handleKeyboard(Qt::Key_Left));
        QCOMPARE(screen->focusArea(), QStringLiteral("categories"));
        QCOMPARE(screen->focusedCategoryIndex(), 4);
    }
};

// Supplies main() with an application object, whose event loop the waits and the servers need. The
// .moc include below is required because the Q_OBJECT class is declared in a source file and not
// in a header.
QTEST_MAIN(TestContentsBrowser)
#include "test_contents_browser.moc"
