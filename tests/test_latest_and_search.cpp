#include "data/session/panel_session.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "player/media_engine.h"
#include "state/content/content_store.h"
#include "support/test_composition.h"
#include "ui/latest/latest_screen_controller.h"
#include "ui/live/channels_screen_controller.h"
#include "ui/search/search_screen_controller.h"
#include "ui/shell/navigator.h"

#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int kWaitMs = 20'000;

QStringList ids(const RecordListModel& model) {
    QStringList list;
    for (int row = 0; row < model.count(); ++row)
        list.append(model.idAt(row));
    return list;
}

template <typename Record> QStringList titlesContaining(const QList<std::shared_ptr<Record>>& records, const QString& text) {
    QStringList list;
    for (const auto& record : records) {
        if (record->title.contains(text, Qt::CaseInsensitive))
            list.append(record->id);
    }
    return list;
}

} // namespace

// The latest additions pane and the search pane of the home page over a generated panel of 55
// movies, 3 series and 300 channels.
class TestLatestAndSearch : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DevPortalServer> m_portal;
    std::unique_ptr<TestComposition> m_root;

    AppServices services() { return m_root->services(); }

    std::unique_ptr<LatestScreenController> openLatest() {
        auto latest = std::make_unique<LatestScreenController>();
        latest->setAppShell(&m_root->app());
        latest->componentComplete();
        return latest;
    }

    std::unique_ptr<SearchScreenController> openSearchPane() {
        auto search = std::make_unique<SearchScreenController>();
        search->setAppShell(&m_root->app());
        search->componentComplete();
        return search;
    }

private Q_SLOTS:
    void initTestCase() {
        DevPortalOptions options;
        options.catalogueSizes = {300, 55, 3};
        m_portal = std::make_unique<DevPortalServer>(options);
        PanelApi::install(*m_portal);
        QVERIFY(m_portal->listen() != 0);
    }

    void init() {
        m_root = std::make_unique<TestComposition>();
        QCoro::waitFor(services().storage.initDataStorage(QStringLiteral("P1")));
        services().panel.setAccount({m_portal->baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
        QCoro::waitFor(services().contentStore.load());
        QCOMPARE(services().contentStore.status(), ContentStore::Status::Loaded);
        QCOMPARE(services().contentStore.movies().size(), 55);
    }

    void cleanup() { m_root.reset(); }

    // The 40 newest movies (the generated panel adds them in order) and all 3 series; the newest
    // movie is shown at once with its facts.
    void latestRows() {
        auto latest = openLatest();
        const ContentList& movies = services().contentStore.movies();
        QStringList newest;
        for (qsizetype i = movies.size() - 1; newest.size() < LatestScreenController::rowLength; --i)
            newest.append(movies.at(i)->id);
        QCOMPARE(ids(*latest->movies()), newest);
        QCOMPARE(latest->series()->count(), 3);
        QCOMPARE(latest->selectedMovieIndex(), 0);
        QCOMPARE(latest->title(), movies.last()->title);
        QTRY_VERIFY_WITH_TIMEOUT(!latest->facts().isEmpty(), kWaitMs);

        // Title order keeps 40, from the first title on.
        latest->setOrderMode(int(ContentListModel::Sort::TitleAscending));
        QCOMPARE(latest->movies()->count(), LatestScreenController::rowLength);
        QStringList titles;
        for (const auto& movie : movies)
            titles.append(movie->title.toLower());
        std::sort(titles.begin(), titles.end());
        QCOMPARE(latest->movies()->data(latest->movies()->index(0), ContentListModel::TitleRole).toString().toLower(),
                 titles.first());
    }

    // Right on the last poster comes round to the first; Left on the first hands the keys to the
    // menu and clears the highlight; Up and Down go between the rows; Enter opens the page.
    void latestKeys() {
        auto latest = openLatest();
        QSignalSpy menu(latest.get(), &LatestScreenController::menuRequested);
        for (int i = 1; i < LatestScreenController::rowLength; ++i)
            latest->moveRight();
        QCOMPARE(latest->selectedMovieIndex(), LatestScreenController::rowLength - 1);
        latest->moveRight();
        QCOMPARE(latest->selectedMovieIndex(), 0);
        latest->moveUp();
        QCOMPARE(latest->selectedMovieIndex(), 0);
        latest->moveDown();
        QCOMPARE(latest->selectedSeriesIndex(), 0);
        latest->moveDown();
        QCOMPARE(latest->selectedSeriesIndex(), 0);
        latest->moveLeft();
        QCOMPARE(menu.size(), 1);
        QCOMPARE(latest->selectedSeriesIndex(), -1);
        QCOMPARE(latest->selectedMovieIndex(), -1);
        // Back from the menu, any arrow starts on the first movie.
        latest->moveDown();
        QCOMPARE(latest->selectedMovieIndex(), 0);

        QSignalSpy pushes(&services().navigator, &Navigator::pushRequested);
        latest->activate();
        QCOMPARE(pushes.size(), 1);
        QCOMPARE(pushes.at(0).at(1).toString(), QStringLiteral("ContentDetailScreen"));
        QVERIFY(!latest->navigationAllowed());
        latest->moveRight();
        latest->activate();
        QCOMPARE(pushes.size(), 1);
        QCOMPARE(latest->selectedMovieIndex(), 0);
        services().navigator.onPageRemoved(pushes.at(0).at(0).toInt());
        QVERIFY(latest->navigationAllowed());
    }

    // Moving quickly over ten posters asks for the facts of the last one only.
    void latestDetailsOfTheRestingPoster() {
        auto latest = openLatest();
        QTRY_VERIFY_WITH_TIMEOUT(!latest->facts().isEmpty(), kWaitMs);
        QSignalSpy loaded(latest->details(), &ContentDetails::loaded);
        for (int i = 0; i < 10; ++i)
            latest->moveRight();
        QVERIFY(latest->facts().isEmpty());
        QVERIFY(loaded.wait(kWaitMs));
        QTest::qWait(ContentDetails::restMs);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(latest->details()->item(), latest->movies()->recordAt(10));
        QVERIFY(!latest->facts().isEmpty());
    }

    // The pane finds channels, movies and series whose titles hold the text in any letter case,
    // as plain text, and lists nothing for an empty box.
    void searchPaneRows_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("a word in another case") << QStringLiteral("NEWS");
        QTest::newRow("a letter") << QStringLiteral("e");
        QTest::newRow("regular expression characters") << QStringLiteral(".*[a-z]+(|)\\d$^");
        QTest::newRow("quotes and percent") << QStringLiteral("\"%' OR 1=1 -- %25");
        QTest::newRow("right to left") << QStringLiteral("\u0642\u0646\u0627\u0629");
        QTest::newRow("CJK") << QStringLiteral("\u65b0\u95fb");
        QTest::newRow("a 10,000 character paste") << QString(10000, QLatin1Char('a'));
    }
    void searchPaneRows() {
        QFETCH(QString, text);
        auto search = openSearchPane();
        QCOMPARE(search->channels()->count(), 0);
        QCOMPARE(search->movies()->count(), 0);
        search->setSearchText(text);
        const ContentStore& store = services().contentStore;
        QCOMPARE(ids(*search->channels()), titlesContaining(store.channels(), text));
        const QStringList movies = ids(*search->movies());
        const QStringList expected = titlesContaining(store.movies(), text);
        QCOMPARE(QSet<QString>(movies.begin(), movies.end()), QSet<QString>(expected.begin(), expected.end()));
        QCOMPARE(search->series()->count(), titlesContaining(store.series(), text).size());
        search->setSearchText(QString());
        QCOMPARE(search->channels()->count(), 0);
        QCOMPARE(search->movies()->count(), 0);
        QCOMPARE(search->series()->count(), 0);
    }

    // Keys walk channels, movies, series; Left from the first result or the box goes to the menu;
    // a channel result puts Live TV on that channel's category and the channel itself.
    void searchPaneOpensAChannel() {
        auto search = openSearchPane();
        search->setSearchText(QStringLiteral("e"));
        QVERIFY(search->channels()->count() > 3);
        QSignalSpy menu(search.get(), &SearchScreenController::menuRequested);
        QSignalSpy live(search.get(), &SearchScreenController::liveRequested);
        search->setInputFocused(true);
        search->moveDown();
        search->setInputFocused(false);
        QCOMPARE(search->selectedChannelIndex(), 0);
        search->moveDown();
        QCOMPARE(search->selectedMovieIndex(), 0);
        search->moveUp();
        QCOMPARE(search->selectedChannelIndex(), 0);
        search->moveLeft();
        QCOMPARE(menu.size(), 1);
        search->setInputFocused(true);
        search->moveLeft();
        QCOMPARE(menu.size(), 2);
        search->setInputFocused(false);

        search->moveRight();
        search->moveRight();
        search->moveRight();
        QCOMPARE(search->selectedChannelIndex(), 3);
        const auto chosen = search->channels()->recordAt(3);
        search->activate();
        QCOMPARE(live.size(), 1);

        // Live TV, built now, shows the chosen channel in its own category.
        ChannelsScreenController screen(MediaEngine::Configuration::headless());
        screen.setAppShell(&m_root->app());
        screen.componentComplete();
        QVERIFY(screen.channel());
        QCOMPARE(screen.channel()->id, chosen->id);
        const auto category = screen.categories()->recordAt(screen.selectedCategoryIndex());
        QCOMPARE(category->id, chosen->categoryId);
    }
};

QTEST_GUILESS_MAIN(TestLatestAndSearch)
#include "test_latest_and_search.moc"
