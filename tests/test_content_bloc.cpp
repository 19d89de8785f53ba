/*
 * Drives ContentBloc through its asynchronous methods and checks the statuses it publishes, the
 * state it ends in and the text it leaves in storage. Most tests run over a content source that
 * answers from a table of canned JSON; two replace the holder with one that uses the real client
 * against a local panel server. Each call is waited for before the next line runs, so the calls do
 * not overlap. Tests that check published statuses do their set-up first and then call record(),
 * which keeps the set-up's own statuses out of the comparison. States share their records through
 * pointers, and several tests rely on this by keeping an earlier state and watching its records
 * change.
 */
#include "data/content/content_repository.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "state/content/content_bloc.h"
#include "state/player/player_repository.h"
#include "support/test_composition.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// A panel answering each list action with a fixed body, without a network; other list actions
// get an empty list, and any address that is no panel request fails.
class FixedContents : public ContentRepository {
public:
    using ContentRepository::ContentRepository;

    // Keyed by the "action" value of the request and filled before the load. An action without an
    // entry gets a valid empty JSON list, so a test need only supply the lists it is about.
    QHash<QString, QByteArray> answers;

protected:
    // Replaces just the transport: turning the returned bytes into records is still done by the
    // base class, so that code is tested too.
    QCoro::Task<std::optional<QByteArray>> fetch(QUrl url, qint64) override {
        const QString action = QUrlQuery(url).queryItemValue("action");
        // An empty optional stands for a failed request. A playlist address carries no action,
        // which is how unreachableListLoadsEmpty() gets its failure without a network.
        if (action.isEmpty())
            co_return std::nullopt;
        co_return answers.value(action, "[]");
    }
};

// For example {"11"} gives one object with category_id "11" and category_name "Category 11". Ids
// are JSON strings here, whereas item ids are numbers.
QByteArray categories(const QStringList& ids) {
    QJsonArray list;
    for (const QString& id : ids)
        list.append(QJsonObject{{"category_id", id}, {"category_name", "Category " + id}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// Items with ids 1, 2, … in the given categories.
QByteArray items(const QString& idKey, const QStringList& categoryIds) {
    // The id key is a parameter because series use series_id and the other kinds stream_id. With
    // {"11", "12"} item 1 lands in category 11 and item 2 in category 12, so an item's id is its
    // position plus one.
    QJsonArray list;
    for (int i = 0; i < categoryIds.size(); ++i)
        list.append(QJsonObject{
            {idKey, i + 1}, {"name", "Item " + QString::number(i + 1)}, {"category_id", categoryIds.at(i)}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// Keeps the order of the list, so comparisons on the result check the order of categories as well.
QStringList idsOf(const CategoryList& list) {
    QStringList ids;
    for (const auto& category : list)
        ids.append(category->id);
    return ids;
}

using Statuses = QList<ContentProcessStatus>;
// (category flag, index) pairs sent to selectChannel.
using ChannelSends = QList<QPair<bool, int>>;

} // namespace

// Runs ContentBloc alone, without a screen. Private members hold what a single test needs and are
// rebuilt for each test and data row; the pairs of slots ending in _data supply the rows for the
// slot of the same name.
class TestContentBloc : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestComposition> m_app;
    // Replaced by useSimulator() in the tests that need a server, so signals must be connected
    // after that call.
    std::unique_ptr<ContentBloc> m_bloc;
    // Statuses in the order they were published, filled once record() has been called.
    Statuses m_published;

    std::unique_ptr<FixedContents> m_contents;

    // The services bundle is a temporary, but the storage it refers to belongs to m_app, so the
    // reference stays valid until cleanup().
    StorageRepository& storage() { return m_app->services().storage; }
    PanelSession& panelSession() { return m_app->services().panel; }

    // The holder over the real panel client, talking to the panel simulator.
    void useSimulator(const DevPortalServer& server) {
        // Call this once the server listens, as the account takes its address, and before
        // record(): the new holder has none of the old one's connections.
        const AppServices services = m_app->services();
        panelSession().setAccount(
            {server.baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
        m_bloc = std::make_unique<ContentBloc>(services.contents, services.player, services.storage);
    }

    // Records every status the holder publishes from now on.
    void record() {
        // Call it once per test. A second call on the same holder would add a second connection,
        // and each status would then be recorded twice.
        m_published.clear();
        // The slot runs directly inside the signal, so it reads the status as it stands at that
        // moment; this is how passing values such as LOADING are caught.
        connect(m_bloc.get(), &BlocBase::changed, this,
                [this] { m_published.append(m_bloc->state().status); });
    }

    // Loads two movies (categories 11, 12), two series (21), three channels (1, 1, 2).
    void loadSmallCatalogue() {
        // Categories 13 and 22 have no items. Assigning the whole table also drops any answers a
        // test has set before.
        m_contents->answers = {{"get_vod_categories", categories({"11", "12", "13"})},
                               {"get_vod_streams", items("stream_id", {"11", "12"})},
                               {"get_series_categories", categories({"21", "22"})},
                               {"get_series", items("series_id", {"21", "21"})},
                               {"get_live_categories", categories({"1", "2"})},
                               {"get_live_streams", items("stream_id", {"1", "1", "2"})}};
        // The load must end in LOADED, since the tests that follow index into these lists by
        // position.
        QCoro::waitFor(m_bloc->loadContents());
        QCOMPARE(m_bloc->state().status, ContentProcessStatus::LOADED);
    }

private Q_SLOTS:
    void init() {
        m_app = std::make_unique<TestComposition>();
        // Storage is opened for the profile before the content source and the holder are built on
        // it.
        QCoro::waitFor(storage().initDataStorage(QStringLiteral("P1")));
        const AppServices services = m_app->services();
        m_contents = std::make_unique<FixedContents>(services.storage, services.panel, services.device,
                                                     services.configuration);
        // Nothing needs to answer at this address, because the list requests end in
        // FixedContents::fetch().
        panelSession().setAccount(
            {QStringLiteral("http://127.0.0.1:9"), QStringLiteral("u"), QStringLiteral("p")});
        m_bloc = std::make_unique<ContentBloc>(*m_contents, services.player, services.storage);
        m_published.clear();
    }

    void cleanup() {
        // The holder goes first, then the content source it was built on, then the services both
        // use. Left to the member destructors, m_contents would go before m_bloc, as it is
        // declared later.
        m_bloc.reset();
        m_contents.reset();
        m_app.reset();
    }

    void stateEquality_data() {
        QTest::addColumn<QString>("field");
        // False means that a change of the field makes two states differ; true means that equality
        // ignores it.
        QTest::addColumn<bool>("equal");
        QTest::newRow("status") << "status" << false;
        // The other record is a copy with the same contents, yet the states differ: records are
        // compared by identity, not by value.
        QTest::newRow("movies, other record") << "movies" << false;
        QTest::newRow("channel categories") << "channelCategories" << false;
        QTest::newRow("item search text") << "searchTitle" << false;
        QTest::newRow("category index") << "selectedChannelCategoryIndex" << false;
        QTest::newRow("channel index") << "selectedChannelIndex" << false;
        // The category search text, the programmes and the programme index take no part in
        // equality. A change in one of them alone leaves two states equal.
        QTest::newRow("category search text") << "secondSearchTitle" << true;
        QTest::newRow("programmes") << "programs" << true;
        QTest::newRow("programme index") << "selectedProgramIndex" << true;
        // What counts is which records a list holds, not which list object holds them.
        QTest::newRow("same records in a new list") << "newList" << true;
        // Both states point to the same record, so a change inside it shows in both and cannot
        // tell them apart.
        QTest::newRow("record changed in place") << "inPlace" << true;
    }

    void stateEquality() {
        QFETCH(QString, field);
        QFETCH(bool, equal);
        auto movie = std::make_shared<ContentModel>();
        ContentState base;
        base.movies = {movie};
        // Copies the lists but not the records: base and other share the movie.
        ContentState other = base;
        // copyWith() takes the new status and a set of named changes, and fields not named keep
        // their value. Passing base.status keeps the status equal, so each branch varies a single
        // field. The final else serves the "inPlace" row, and a misspelt field name would end up
        // there as well.
        if (field == "status")
            other = base.copyWith(ContentProcessStatus::LOADED);
        else if (field == "movies")
            other.movies = {std::make_shared<ContentModel>(*movie)};
        else if (field == "channelCategories")
            other.channelCategories = {std::make_shared<CategoryModel>()};
        else if (field == "searchTitle")
            other = base.copyWith(base.status, {.searchTitle = "x"});
        else if (field == "selectedChannelCategoryIndex")
            other = base.copyWith(base.status, {.selectedChannelCategoryIndex = 0});
        else if (field == "selectedChannelIndex")
            other = base.copyWith(base.status, {.selectedChannelIndex = 0});
        else if (field == "secondSearchTitle")
            other = base.copyWith(base.status, {.secondSearchTitle = "x"});
        else if (field == "programs")
            other = base.copyWith(base.status, {.programs = ProgramList{std::make_shared<ProgramModel>()}});
        else if (field == "selectedProgramIndex")
            other = base.copyWith(base.status, {.selectedProgramIndex = 3});
        else if (field == "newList")
            other = base.copyWith(base.status, {.movies = ContentList{movie}});
        else
            movie->liked = true;
        QCOMPARE(other == base, equal);
    }

    void panelLoadFromTheSimulator() {
        DevPortalOptions options;
        DevPortalServer server(options);
        PanelApi::install(server);
        QVERIFY(server.listen() != 0);
        useSimulator(server);
        // These three calls leave values behind, so that the checks below can tell what a load
        // resets from what it keeps.
        QCoro::waitFor(m_bloc->searchTitle(true, "old"));
        QCoro::waitFor(m_bloc->searchTitle(false, "older"));
        QCoro::waitFor(m_bloc->selectChannel(true, 2));
        record();

        QCoro::waitFor(m_bloc->loadContents());

        // One pair for the whole load, not one for each of its lists.
        QCOMPARE(m_published, (Statuses{ContentProcessStatus::LOADING, ContentProcessStatus::LOADED}));
        const ContentState& state = m_bloc->state();
        // The sizes are those of the simulator's catalogue under default options and have to
        // follow any change to it.
        QCOMPARE(state.movies.size(), 30);
        QCOMPARE(state.series.size(), 12);
        QCOMPARE(state.channels.size(), 24);
        // A load clears both search texts but keeps the selected category index, here still 2.
        QCOMPARE(state.searchTitle, QString());
        QCOMPARE(state.secondSearchTitle, QString());
        QCOMPARE(state.selectedChannelCategoryIndex, 2);
        // The three built-in categories come first. Movies begin with "continue-watching", where
        // series and channels have "recent".
        QCOMPARE(idsOf(state.movieCategories).mid(0, 3),
                 (QStringList{"continue-watching", "all", "favorites"}));
        QCOMPARE(idsOf(state.seriesCategories).mid(0, 3), (QStringList{"recent", "all", "favorites"}));
        QCOMPARE(idsOf(state.channelCategories).mid(0, 3), (QStringList{"recent", "all", "favorites"}));
        // More than three means that categories from the panel follow the built-in ones.
        QVERIFY(state.movieCategories.size() > 3);
        QVERIFY(state.channelCategories.size() > 3);
    }

    void categoryFiltering_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("categoryIds");
        // One item is made for each entry, so a repeated id means several items in that category.
        QTest::addColumn<QStringList>("itemCategories");
        QTest::addColumn<QStringList>("expected");
        // Items exist in 13, 11 and 13, so category 12 is dropped. The others keep the panel's
        // order, 11 before 13, and 13 is listed once despite its two movies.
        QTest::newRow("movie category without movies")
            << "movie" << QStringList{"11", "12", "13"} << QStringList{"13", "11", "13"}
            << QStringList{"continue-watching", "all", "favorites", "11", "13"};
        // Without items every panel category goes, while the built-in three stay.
        QTest::newRow("no movies at all") << "movie" << QStringList{"11", "12"} << QStringList{}
                                          << QStringList{"continue-watching", "all", "favorites"};
        // An item may name a category the panel does not list; no category is made up for 99.
        QTest::newRow("series") << "series" << QStringList{"21", "22"} << QStringList{"22", "99"}
                                << QStringList{"recent", "all", "favorites", "22"};
        // The channels come as 3, 2, yet the result is 2, 3: the order follows the category list,
        // not the items.
        QTest::newRow("live") << "channel" << QStringList{"1", "2", "3"} << QStringList{"3", "2"}
                              << QStringList{"recent", "all", "favorites", "2", "3"};
        // There are no channels, so 5 is dropped, but the panel's own "all" is kept because its id
        // matches a built-in one. The id then appears twice, so an id alone does not identify a
        // row in this list.
        QTest::newRow("a panel category named like a pseudo one stays")
            << "channel" << QStringList{"all", "5"} << QStringList{}
            << QStringList{"recent", "all", "favorites", "all"};
    }

    void categoryFiltering() {
        QFETCH(QString, kind);
        QFETCH(QStringList, categoryIds);
        QFETCH(QStringList, itemCategories);
        QFETCH(QStringList, expected);
        // Maps a kind to its two panel actions, the categories first and the items second.
        const QHash<QString, QPair<QString, QString>> actions{
            {"movie", {"get_vod_categories", "get_vod_streams"}},
            {"series", {"get_series_categories", "get_series"}},
            {"channel", {"get_live_categories", "get_live_streams"}}};
        // Just the tested kind gets answers; the other two load as empty lists.
        m_contents->answers.insert(actions[kind].first, categories(categoryIds));
        m_contents->answers.insert(actions[kind].second,
                                   items(kind == "series" ? "series_id" : "stream_id", itemCategories));

        QCoro::waitFor(m_bloc->loadContents());

        const ContentState& state = m_bloc->state();
        QCOMPARE(state.status, ContentProcessStatus::LOADED);
        const CategoryList& list = kind == "movie"    ? state.movieCategories
                                   : kind == "series" ? state.seriesCategories
                                                      : state.channelCategories;
        QCOMPARE(idsOf(list), expected);
    }

    void m3uLoad() {
        DevPortalOptions options;
        DevPortalServer server(options);
        PanelApi::install(server);
        QVERIFY(server.listen() != 0);
        useSimulator(server);
        // Has to follow useSimulator(), which replaces the holder; the spy below is created after
        // it for the same reason.
        record();

        QSignalSpy requested(m_bloc.get(), &ContentBloc::contentsRequested);
        // The base URL ends in a slash, so the path is appended without one.
        const QString address = server.baseUrl() + QStringLiteral("get.php?username=demo&password=demo");
        QCoro::waitFor(m_bloc->loadContents(address));

        QCOMPARE(requested.size(), 1);
        // The first argument is true for this load from a list address, and the second carries
        // that address unchanged.
        QCOMPARE(requested.first().at(0).toBool(), true);
        QCOMPARE(requested.first().at(1).toString(), address);
        QCOMPARE(m_published, (Statuses{ContentProcessStatus::LOADING, ContentProcessStatus::LOADED}));
        const ContentState& state = m_bloc->state();
        // The playlist gives the same numbers of channels, movies and series as the panel load
        // above.
        QCOMPARE(state.channels.size(), 24);
        QCOMPARE(state.movies.size(), 30);
        QCOMPARE(state.series.size(), 12);
        // Skips the three built-in categories. Each one after them must have at least one movie,
        // the same rule as for a panel load.
        for (const auto& category : state.movieCategories.mid(3)) {
            QVERIFY(std::any_of(state.movies.begin(), state.movies.end(),
                                [&](const auto& movie) { return movie->categoryId == category->id; }));
        }
    }

    void unreachableListLoadsEmpty() {
        // Starts from a filled state, so the empty lists below are the result of the failed load
        // and not left from the start.
        loadSmallCatalogue();
        record();
        QCoro::waitFor(m_bloc->loadContents(QStringLiteral("http://127.0.0.1:1/none.m3u")));
        // A failed list still ends in LOADED, so the status alone does not tell a listener that
        // the request failed.
        QCOMPARE(m_published, (Statuses{ContentProcessStatus::LOADING, ContentProcessStatus::LOADED}));
        QVERIFY(m_bloc->state().movies.isEmpty());
        QVERIFY(m_bloc->state().channels.isEmpty());
        // Even the built-in categories are missing here, unlike after a panel load with empty
        // lists, which keeps all three.
        QVERIFY(m_bloc->state().movieCategories.isEmpty());
    }

    void search_data() {
        // True searches items and sets searchTitle; false searches categories and sets
        // secondSearchTitle.
        QTest::addColumn<bool>("itemSearch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("searchTitle");
        QTest::addColumn<QString>("secondSearchTitle");
        QTest::newRow("item search") << true << "news"
                                     << "news"
                                     << "second";
        // Sends the text that is already set: the state keeps its values, but both statuses are
        // still expected.
        QTest::newRow("same item text again") << true << "first"
                                              << "first"
                                              << "second";
        QTest::newRow("category search") << false << "sport"
                                         << "first"
                                         << "sport";
        QTest::newRow("same category text again") << false << "second"
                                                  << "first"
                                                  << "second";
    }

    void search() {
        QFETCH(bool, itemSearch);
        QFETCH(QString, text);
        QFETCH(QString, searchTitle);
        QFETCH(QString, secondSearchTitle);
        // Both texts are set beforehand, so each row also shows that the text it does not search
        // is left alone.
        QCoro::waitFor(m_bloc->searchTitle(true, "first"));
        QCoro::waitFor(m_bloc->searchTitle(false, "second"));
        QCOMPARE(m_bloc->state().status, ContentProcessStatus::SEARCHED);
        record();
        QCoro::waitFor(m_bloc->searchTitle(itemSearch, text));
        // A repeated text is not skipped. The status passes from SEARCHED through SEARCH and back,
        // so each step differs from the one before.
        QCOMPARE(m_published, (Statuses{ContentProcessStatus::SEARCH, ContentProcessStatus::SEARCHED}));
        QCOMPARE(m_bloc->state().searchTitle, searchTitle);
        QCOMPARE(m_bloc->state().secondSearchTitle, secondSearchTitle);
    }

    void clearSearch_data() {
        QTest::addColumn<bool>("itemSearch");
        QTest::addColumn<QString>("searchTitle");
        QTest::addColumn<QString>("secondSearchTitle");
        QTest::addColumn<int>("categoryIndex");
        QTest::addColumn<int>("channelIndex");
        // Clearing the item search also drops the selected category and channel to -1.
        QTest::newRow("items") << true << ""
                               << "categories" << -1 << -1;
        // Clearing the category search leaves the item text and the selection, 2 and 4, as they
        // were.
        QTest::newRow("categories") << false << "items"
                                    << "" << 2 << 4;
    }

    void clearSearch() {
        QFETCH(bool, itemSearch);
        QFETCH(QString, searchTitle);
        QFETCH(QString, secondSearchTitle);
        QFETCH(int, categoryIndex);
        QFETCH(int, channelIndex);
        QCoro::waitFor(m_bloc->searchTitle(true, "items"));
        QCoro::waitFor(m_bloc->searchTitle(false, "categories"));
        // The category goes before the channel, because choosing a new category resets the channel
        // index to -1 and would undo the other call.
        QCoro::waitFor(m_bloc->selectChannel(true, 2));
        QCoro::waitFor(m_bloc->selectChannel(false, 4));
        record();
        QCoro::waitFor(m_bloc->clearSearch(itemSearch));
        QCOMPARE(m_published, (Statuses{ContentProcessStatus::SEARCH, ContentProcessStatus::SEARCHED}));
        const ContentState& state = m_bloc->state();
        QCOMPARE(state.searchTitle, searchTitle);
        QCOMPARE(state.secondSearchTitle, secondSearchTitle);
        QCOMPARE(state.selectedChannelCategoryIndex, categoryIndex);
        QCOMPARE(state.selectedChannelIndex, channelIndex);
    }

    void selectChannel_data() {
        QTest::addColumn<ChannelSends>("sends");
        QTest::addColumn<Statuses>("published");
        QTest::addColumn<int>("categoryIndex");
        QTest::addColumn<int>("channelIndex");
        // Traced: channel 5 publishes SELECTED_CONTENT; category 3 publishes SELECTED_CATEGORY and
        // resets the channel to -1; category 3 again changes nothing and publishes nothing.
        QTest::newRow("category twice")
            << ChannelSends{{false, 5}, {true, 3}, {true, 3}}
            << Statuses{ContentProcessStatus::SELECTED_CONTENT, ContentProcessStatus::SELECTED_CATEGORY} << 3
            << -1;
        // The second send finds index 5 already selected, so a single status is published.
        QTest::newRow("channel twice") << ChannelSends{{false, 5}, {false, 5}}
                                       << Statuses{ContentProcessStatus::SELECTED_CONTENT} << -1 << 5;
        // Going back to -1 is a change like any other and is published, first for the channel and
        // then for the category.
        QTest::newRow("leaving sends -1")
            << ChannelSends{{true, 1}, {false, 2}, {false, -1}, {true, -1}}
            << Statuses{ContentProcessStatus::SELECTED_CATEGORY, ContentProcessStatus::SELECTED_CONTENT,
                        ContentProcessStatus::SELECTED_CONTENT, ContentProcessStatus::SELECTED_CATEGORY}
            << -1 << -1;
        // Both indices are -1 from the start, so these sends change nothing.
        QTest::newRow("initial -1 publishes nothing")
            << ChannelSends{{true, -1}, {false, -1}} << Statuses{} << -1 << -1;
    }

    void selectChannel() {
        QFETCH(ChannelSends, sends);
        QFETCH(Statuses, published);
        QFETCH(int, categoryIndex);
        QFETCH(int, channelIndex);
        record();
        // Each send is finished before the next starts, which makes the order of the published
        // statuses predictable.
        for (const auto& [isCategory, index] : sends)
            QCoro::waitFor(m_bloc->selectChannel(isCategory, index));
        QCOMPARE(m_published, published);
        QCOMPARE(m_bloc->state().selectedChannelCategoryIndex, categoryIndex);
        QCOMPARE(m_bloc->state().selectedChannelIndex, channelIndex);
    }

    void likeChangesRecordsInPlace_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("key");
        QTest::newRow("movie") << int(ContentsType::movie) << "2" << StorageKeys::favoriteMovies;
        QTest::newRow("series") << int(ContentsType::series) << "1" << StorageKeys::favoriteSeries;
        QTest::newRow("channel") << int(ContentsType::channel) << "3" << StorageKeys::favoriteChannels;
    }

    void likeChangesRecordsInPlace() {
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(QString, key);
        loadSmallCatalogue();
        // A copy of the state whose lists point to the holder's own records, like one a screen has
        // kept.
        const ContentState before = m_bloc->state();
        const auto kind = ContentsType(type);
        // Ids in the small catalogue run from 1, so id "3" is found at position 2. Channels are
        // handled apart because their records are of another type than movies and series.
        const auto likedOf = [&](const ContentState& s) {
            if (kind == ContentsType::channel)
                return s.channels.at(id.toInt() - 1)->liked;
            return (kind == ContentsType::movie ? s.movies : s.series).at(id.toInt() - 1)->liked;
        };
        record();

        QCoro::waitFor(m_bloc->liked(kind, id, true));
        QCOMPARE(m_published, (Statuses{ContentProcessStatus::LIKE, ContentProcessStatus::LIKED}));
        QVERIFY(likedOf(before)); // the record the screen kept sees the change
        // A favourite is stored with a comma before its id: liking movie 2 gives ",2".
        QCOMPARE(storage().getStringData(key), "," + id);

        QCoro::waitFor(m_bloc->liked(kind, id, false));
        QVERIFY(!likedOf(m_bloc->state()));
        // Removing the last favourite leaves empty text, with no stray comma.
        QCOMPARE(storage().getStringData(key), QString());
        const ContentState& after = m_bloc->state();
        // The lists compare equal because they hold the same records; liking replaced none of
        // them.
        QCOMPARE(after.movies, before.movies);
        QCOMPARE(after.series, before.series);
        QCOMPARE(after.channels, before.channels);
    }

    void unmatchedEventsStopAfterTheStore_data() {
        QTest::addColumn<QString>("event");
        // The status the holder is left in. LIKE or WATCH means that it stopped before publishing
        // the closing LIKED or WATCHED.
        QTest::addColumn<ContentProcessStatus>("status");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // Movie 77 is not in the catalogue, but the favourite is stored all the same; what is
        // missing is a record to mark.
        QTest::newRow("like unknown movie")
            << "like movie 77" << ContentProcessStatus::LIKE << StorageKeys::favoriteMovies << ",77";
        // The holder has no list of episodes, so the like is stored and the status stays at LIKE.
        QTest::newRow("like an episode")
            << "like episode 1-2" << ContentProcessStatus::LIKE << StorageKeys::favoriteEpisodes << ",1-2";
        // Watched ids are stored with the comma after them, "77,", the reverse of the favourites'
        // ",77".
        QTest::newRow("watch unknown channel")
            << "watch channel 77" << ContentProcessStatus::WATCH << StorageKeys::watchedChannels << "77,";
        // Unlike a like, watching an episode does reach WATCHED although no record is found.
        QTest::newRow("watch an episode publishes without a record")
            << "watch episode 1-2" << ContentProcessStatus::WATCHED << StorageKeys::watchedEpisodes << "1-2,";
        // A resume position is stored as id, dash, fraction and comma.
        QTest::newRow("resume unknown movie") << "resume movie 77" << ContentProcessStatus::WATCH
                                              << StorageKeys::continueWatchMovies << "77-0.25,";
        // Nothing was stored for the movie, so removing it leaves the text empty.
        QTest::newRow("remove unknown movie")
            << "remove movie 77" << ContentProcessStatus::WATCH << StorageKeys::continueWatchMovies << "";
    }

    void unmatchedEventsStopAfterTheStore() {
        QFETCH(QString, event);
        QFETCH(ContentProcessStatus, status);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        loadSmallCatalogue();
        // The words are the action, the kind and the id, as in "like movie 77". Any kind other
        // than movie or episode counts as channel.
        const QStringList words = event.split(' ');
        const ContentsType type = words[1] == "movie"    ? ContentsType::movie
                                  : words[1] == "episode" ? ContentsType::episode
                                                         : ContentsType::channel;
        // Resuming and removing take no kind, as they concern movies alone.
        if (words[0] == "like")
            QCoro::waitFor(m_bloc->liked(type, words[2], true));
        else if (words[0] == "watch")
            QCoro::waitFor(m_bloc->watched(type, words[2]));
        else if (words[0] == "resume")
            QCoro::waitFor(m_bloc->addToContinueMovies(words[2], 0.25));
        else
            QCoro::waitFor(m_bloc->removeFromContinueMovies(words[2]));
        QCOMPARE(m_bloc->state().status, status);
        QCOMPARE(storage().getStringData(key), stored);
    }

    void watchAndResume() {
        loadSmallCatalogue();
        // Kept from before the changes; the checks below read these old lists to show that the
        // shared records were updated.
        const ContentState before = m_bloc->state();
        record();

        QCoro::waitFor(m_bloc->watched(ContentsType::channel, "2"));
        QCoro::waitFor(m_bloc->watched(ContentsType::series, "1"));
        QCoro::waitFor(m_bloc->addToContinueMovies("1", 0.456));
        // Id 2 is at position 1. Its neighbour at position 0 must stay unwatched.
        QVERIFY(before.channels.at(1)->watched);
        QVERIFY(!before.channels.at(0)->watched);
        QVERIFY(before.series.at(0)->watched);
        // The record keeps the exact fraction, while the stored text is rounded to two decimals,
        // 0.456 becoming 0.46.
        QCOMPARE(before.movies.at(0)->progress, 0.456);
        QCOMPARE(storage().getStringData(StorageKeys::continueWatchMovies), QStringLiteral("1-0.46,"));

        QCoro::waitFor(m_bloc->removeFromContinueMovies("1"));
        // Removing a movie sets its progress back to zero and empties its stored entry.
        QCOMPARE(before.movies.at(0)->progress, 0.0);
        QCOMPARE(storage().getStringData(StorageKeys::continueWatchMovies), QString());
        // Four calls with one pair each; removal uses the same WATCH and WATCHED statuses as
        // adding.
        QCOMPARE(m_published, (Statuses{ContentProcessStatus::WATCH, ContentProcessStatus::WATCHED,
                                        ContentProcessStatus::WATCH, ContentProcessStatus::WATCHED,
                                        ContentProcessStatus::WATCH, ContentProcessStatus::WATCHED,
                                        ContentProcessStatus::WATCH, ContentProcessStatus::WATCHED}));
    }

    void clearHistory_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("clearedKeys");
        QTest::newRow("movie") << int(ContentsType::movie)
                               << QStringList{StorageKeys::continueWatchMovies, StorageKeys::watchedMovies};
        // Clearing series erases the watched series and the watched episodes, but not the resume
        // positions of episodes.
        QTest::newRow("series") << int(ContentsType::series)
                                << QStringList{StorageKeys::watchedEpisodes, StorageKeys::watchedSeries};
        QTest::newRow("channel") << int(ContentsType::channel) << QStringList{StorageKeys::watchedChannels};
        // A kind without a history of its own still publishes CLEAR and CLEARED; every key and
        // mark stays.
        QTest::newRow("other kinds clear nothing") << int(ContentsType::episode) << QStringList{};
    }

    void clearHistory() {
        QFETCH(int, type);
        QFETCH(QStringList, clearedKeys);
        loadSmallCatalogue();
        const QStringList allKeys{StorageKeys::favoriteMovies,      StorageKeys::favoriteSeries,
                                  StorageKeys::favoriteChannels,    StorageKeys::favoriteEpisodes,
                                  StorageKeys::watchedMovies,       StorageKeys::watchedSeries,
                                  StorageKeys::watchedChannels,     StorageKeys::watchedEpisodes,
                                  StorageKeys::continueWatchMovies, StorageKeys::continueWatchEpisodes};
        // A plain marker instead of a real id list: the test needs to see just whether a key was
        // erased or left alone.
        for (const QString& key : allKeys)
            storage().saveStringData(key, "kept");
        const ContentState before = m_bloc->state();
        // The records are shared with the holder, so setting marks here prepares its state without
        // publishing anything.
        for (const auto& movie : before.movies) {
            movie->watched = movie->liked = true;
            movie->progress = 0.5;
        }
        for (const auto& series : before.series) {
            series->watched = series->liked = true;
            series->progress = 0.5;
        }
        for (const auto& channel : before.channels)
            channel->watched = channel->liked = true;
        record();

        QCoro::waitFor(m_bloc->clearLocalContent(ContentsType(type)));

        QCOMPARE(m_published, (Statuses{ContentProcessStatus::CLEAR, ContentProcessStatus::CLEARED}));
        // All ten keys are checked, so erasing a favourites key or another kind's history would
        // fail too.
        for (const QString& key : allKeys)
            QCOMPARE(storage().getStringData(key),
                     clearedKeys.contains(key) ? QString() : QStringLiteral("kept"));
        const ContentState& after = m_bloc->state();
        for (const auto& movie : after.movies) {
            // The expectation turns on the row: for movies the mark must be gone and the progress
            // zero, for other kinds both stay as set above. Likes must survive in either case.
            QCOMPARE(movie->watched, type != int(ContentsType::movie));
            QCOMPARE(movie->progress, type == int(ContentsType::movie) ? 0.0 : 0.5);
            QVERIFY(movie->liked);
        }
        for (const auto& series : after.series) {
            QCOMPARE(series->watched, type != int(ContentsType::series));
            QVERIFY(series->liked);
        }
        // Channels have a watched mark to lose but no progress to compare.
        for (const auto& channel : after.channels) {
            QCOMPARE(channel->watched, type != int(ContentsType::channel));
            QVERIFY(channel->liked);
        }
    }

    void programs() {
        auto first = std::make_shared<ProgramModel>();
        auto second = std::make_shared<ProgramModel>();
        // Before the first update there is no programme list at all, which is distinct from an
        // empty one.
        QVERIFY(!m_bloc->state().programs.has_value());
        // An index can be set while there are no programmes. It is set here to show that the
        // update below resets it to -1.
        QCoro::waitFor(m_bloc->selectProgram(1));
        record();

        QCoro::waitFor(m_bloc->updatePrograms({first, second}));
        QCOMPARE(m_bloc->state().programs, (ProgramList{first, second}));
        QCOMPARE(m_bloc->state().selectedProgramIndex, -1);
        QCoro::waitFor(m_bloc->selectProgram(1));
        // Unlike selectChannel(), choosing the same programme again publishes both statuses once
        // more.
        QCoro::waitFor(m_bloc->selectProgram(1));
        QCOMPARE(m_bloc->state().selectedProgramIndex, 1);
        QCOMPARE(m_published,
                 (Statuses{ContentProcessStatus::UPDATE_PROGRAMS, ContentProcessStatus::UPDATED_PROGRAMS,
                           ContentProcessStatus::SELECT_PROGRAM, ContentProcessStatus::SELECTED_PROGRAM,
                           ContentProcessStatus::SELECT_PROGRAM, ContentProcessStatus::SELECTED_PROGRAM}));
    }

    void clearContents() {
        loadSmallCatalogue();
        QCoro::waitFor(m_bloc->searchTitle(true, "kept"));
        QCoro::waitFor(m_bloc->selectChannel(true, 1));
        record();
        QCoro::waitFor(m_bloc->clear());
        // A single INIT, without the opening and closing pair the other operations publish.
        QCOMPARE(m_published, Statuses{ContentProcessStatus::INIT});
        const ContentState& state = m_bloc->state();
        QVERIFY(state.movies.isEmpty() && state.series.isEmpty() && state.channels.isEmpty());
        // The built-in categories go as well, so the lists are empty until the next load.
        QVERIFY(state.movieCategories.isEmpty() && state.seriesCategories.isEmpty() &&
                state.channelCategories.isEmpty());
        // Clearing removes the contents but keeps the search text and the selected category index.
        QCOMPARE(state.searchTitle, QStringLiteral("kept"));
        QCOMPARE(state.selectedChannelCategoryIndex, 1);
    }
};

QTEST_GUILESS_MAIN(TestContentBloc)
#include "test_content_bloc.moc"
