/*
 * Runs the list models on top of real ContentStore and EpisodeStore objects, with a repository
 * that returns fixed records. Data flows from FixedContents through the store into the models of
 * ContentLists or EpisodeLists, and the tests read it back by row and role. Marks and search texts
 * are set on the store, and the tests then look at which rows the models report as changed. init()
 * and cleanup() rebuild the whole chain around each test, so nothing carries over from one to the
 * next.
 */
#include "data/content/content_repository.h"
#include "state/content/content_store.h"
#include "state/episodes/episode_store.h"
#include "state/models/content_lists.h"
#include "state/models/episode_lists.h"
#include "support/test_composition.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

namespace {

using Tester = QAbstractItemModelTester;

std::shared_ptr<CategoryModel> category(const QString& id, const QString& title) {
    auto record = std::make_shared<CategoryModel>();
    record->id = id;
    record->title = title;
    return record;
}

// Also used for the series record below, as both are a ContentModel.
std::shared_ptr<ContentModel> movie(const QString& id, const QString& title, const QString& categoryId) {
    auto record = std::make_shared<ContentModel>();
    record->id = id;
    record->title = title;
    record->categoryId = categoryId;
    return record;
}

// Category "9" is the id of "News" in the categories returned for types other than movie.
std::shared_ptr<ChannelModel> channel(const QString& id, const QString& title) {
    auto record = std::make_shared<ChannelModel>();
    record->id = id;
    record->title = title;
    record->categoryId = QStringLiteral("9");
    return record;
}

// A panel whose lists the test writes; nothing goes over the network.
class FixedContents : public ContentRepository {
public:
    using ContentRepository::ContentRepository;

    // The body has no co_await, so the lists are ready without any waiting on outside work.
    QCoro::Task<QList<std::shared_ptr<CategoryModel>>> getCategories(ContentsType type) override {
        if (type == ContentsType::movie)
            co_return CategoryList{category("all", "ALL"), category("1", "Action"), category("2", "Drama")};
        co_return CategoryList{category("all", "ALL"), category("9", "News")};
    }
    QCoro::Task<QList<std::shared_ptr<ContentModel>>> getContents(ContentsType type) override {
        // The data is chosen for the checks: category "1" holds two movies and "2" holds one, and
        // "alphabet" differs from "Alpha" in case so that a search has to ignore it.
        if (type == ContentsType::movie)
            co_return ContentList{movie("10", "Alpha", "1"), movie("11", "Beta", "1"),
                                  movie("12", "alphabet", "2")};
        co_return ContentList{};
    }
    QCoro::Task<QList<std::shared_ptr<ChannelModel>>> getChannels() override {
        co_return ChannelList{channel("30", "One"), channel("31", "Two")};
    }
};

QStringList titles(const QAbstractItemModel& model) {
    QStringList values;
    // The role is looked up by name, so this works for each model with a "title" role. QHash::key
    // returns 0 when no role has that name, so the lookup itself does not report a renamed role.
    const int role = model.roleNames().key("title");
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), role).toString());
    return values;
}

} // namespace

// The list models a screen gets from the state holders: fed on load, filtered by the state's
// search texts, and repainted one row at a time when a mark changes.
class TestContentLists : public QObject {
    Q_OBJECT

private:
    // Declared in order of dependence: the repository is built from the services of the root, and
    // the store from the repository.
    std::unique_ptr<TestComposition> m_root;
    std::unique_ptr<FixedContents> m_contents;
    std::unique_ptr<ContentStore> m_store;

private Q_SLOTS:
    // Qt Test calls this before each test function and cleanup() after it.
    void init() {
        m_root = std::make_unique<TestComposition>();
        const AppServices services = m_root->services();
        // waitFor runs the event loop until the coroutine ends, so storage is set up for "P1"
        // before the repository and the store are built on it.
        QCoro::waitFor(services.storage.initDataStorage(QStringLiteral("P1")));
        m_contents = std::make_unique<FixedContents>(services.storage, services.panel, services.device,
                                                     services.configuration);
        m_store = std::make_unique<ContentStore>(*m_contents, services.player, services.storage);
    }
    // Releases in the reverse order of init(), so nothing outlives an object it was built from.
    void cleanup() {
        m_store.reset();
        m_contents.reset();
        m_root.reset();
    }

    void loadSearchAndMarks() {
        ContentLists lists(*m_store);
        // The testers are attached while the models are still empty, so they check the load and
        // each later change too. In Fatal mode an inconsistent model aborts the test program.
        Tester movies(lists.movies(), Tester::FailureReportingMode::Fatal);
        Tester categories(lists.movieCategories(), Tester::FailureReportingMode::Fatal);
        Tester channels(lists.channels(), Tester::FailureReportingMode::Fatal);
        QCOMPARE(lists.movies()->count(), 0);

        QCoro::waitFor(m_store->load());
        QCOMPARE(titles(*lists.movies()), (QStringList{"Alpha", "Beta", "alphabet"}));
        QCOMPARE(titles(*lists.channels()), (QStringList{"One", "Two"}));
        QCOMPARE(titles(*lists.movieCategories()), (QStringList{"ALL", "Action", "Drama"}));
        const int countRole = lists.movieCategories()->roleNames().key("count");
        // Row 1 is "Action", and both Alpha and Beta have its id "1", hence 2.
        QCOMPARE(lists.movieCategories()->data(lists.movieCategories()->index(1), countRole).toInt(), 2);

        // Marks change one row, never the whole list.
        QSignalSpy reset(lists.movies(), &QAbstractItemModel::modelReset);
        // The spies are created after the load, so they count just the signals caused by the
        // marks.
        QSignalSpy changed(lists.movies(), &QAbstractItemModel::dataChanged);
        QCoro::waitFor(m_store->setLiked(ContentsType::movie, QStringLiteral("11"), true));
        QCOMPARE(changed.size(), 1);
        // Arguments 0 and 1 of dataChanged are the first and last changed cell. Id "11" is Beta at
        // row 1, and both ends being row 1 proves that no neighbour was repainted.
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(changed.first().at(1).value<QModelIndex>().row(), 1);
        const int likedRole = lists.movies()->roleNames().key("liked");
        QVERIFY(lists.movies()->data(lists.movies()->index(1), likedRole).toBool());
        QCoro::waitFor(m_store->saveMovieProgress(QStringLiteral("12"), 0.5));
        // The spy keeps adding up, so the second mark makes 2 and is read with last(). Id "12"
        // sits at row 2.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(changed.last().at(0).value<QModelIndex>().row(), 2);
        QCOMPARE(reset.size(), 0);

        // The store's search texts filter items and categories, ignoring case.
        m_store->setSearchText(QStringLiteral("ALPHA"));
        QCOMPARE(titles(*lists.movies()), (QStringList{"Alpha", "alphabet"}));
        // The same text filters the channels as well, and neither "One" nor "Two" contains it.
        QCOMPARE(titles(*lists.channels()), QStringList());
        m_store->setCategorySearchText(QStringLiteral("dra"));
        // The "ALL" row gets no exception from the category search.
        QCOMPARE(titles(*lists.movieCategories()), QStringList{"Drama"});
        m_store->clearSearchText();
        QCOMPARE(lists.movies()->count(), 3);

        // A fresh load replaces the rows.
        m_store->clear();
        // Compared with no wait in between, so clear() has to reach the model before it returns.
        QCOMPARE(lists.movies()->count(), 0);
    }

    // Uses its own EpisodeStore on top of m_store, which is not loaded here: the series is built
    // by hand and passed in directly.
    void episodesOfTheSelectedSeason() {
        const AppServices services = m_root->services();
        services.panel.setIsM3u(true);
        EpisodeStore store(*m_store, services.storage, services.player, services.panel);
        EpisodeLists lists(store);
        Tester seasons(lists.seasons(), Tester::FailureReportingMode::Fatal);
        Tester episodes(lists.episodes(), Tester::FailureReportingMode::Fatal);

        auto series = movie(QStringLiteral("S"), QStringLiteral("Show"), QStringLiteral("5"));
        for (const QString& number : {QStringLiteral("1"), QStringLiteral("2")}) {
            auto season = std::make_shared<SeasonModel>();
            season->seasonNumber = number;
            season->title = QStringLiteral("Season ") + number;
            series->seasons.append(season);
        }
        for (int i = 0; i < 5; ++i) {
            auto episode = std::make_shared<EpisodeModel>();
            episode->id = QString::number(100 + i);
            episode->seriesId = QStringLiteral("S");
            episode->title = QStringLiteral("Episode %1").arg(i);
            // Episodes 0 to 2 go to season "1", and 3 and 4 to season "2", with ids 100 to 104.
            episode->season = i < 3 ? QStringLiteral("1") : QStringLiteral("2");
            series->episodes.append(episode);
        }
        // The series record already carries its seasons and episodes, so the details object can be
        // empty. The first season is selected without a further call.
        store.loadEpisodes(series, QJsonObject());
        QCOMPARE(lists.seasons()->count(), 2);
        QCOMPARE(titles(*lists.episodes()), (QStringList{"Episode 0", "Episode 1", "Episode 2"}));

        // The argument is a position in the season list, not a season number: 1 selects season
        // "2".
        store.selectSeason(1);
        QCOMPARE(titles(*lists.episodes()), (QStringList{"Episode 3", "Episode 4"}));

        QSignalSpy reset(lists.episodes(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(lists.episodes(), &QAbstractItemModel::dataChanged);
        // Holds on to the record from before the mark, so it can still be examined after the
        // series' list has a new one in its place.
        const std::shared_ptr<EpisodeModel> published = series->episodes.at(4);
        // The key is the series id, a dash and the episode id. Episode 104 is the second one of
        // the selected season, hence row 1 below.
        QCoro::waitFor(store.markWatched(QStringLiteral("S-104")));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).value<QModelIndex>().row(), 1);
        QCOMPARE(reset.size(), 0);
        // The row shows the new record; the one published before stays as it was.
        QVERIFY(lists.episodes()->data(lists.episodes()->index(1), EpisodeListModel::WatchedRole).toBool());
        QVERIFY(!published->watched);
        // The M3U series keeps the mark for when it is opened again.
        QVERIFY(series->episodes.at(4)->watched);

        store.setSearchTitle(QStringLiteral("4"));
        QCOMPARE(titles(*lists.episodes()), QStringList{"Episode 4"});
    }
};

QTEST_MAIN(TestContentLists)
#include "test_content_lists.moc"
