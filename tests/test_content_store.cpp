/*
 * Checks the content store from outside: loading a catalogue from a panel or a playlist, category
 * lists, searches, selections, likes, watch marks, history and programmes. A new application
 * composition, storage and store are built before each test function or data row and torn down
 * after it. The store is fed either canned JSON, placed in a table before the load, or the
 * simulator's answers through the real client. Where signals matter, a test first brings the store
 * to a starting state, then begins recording, then acts, so the recorded names belong to the step
 * under test. These names are compared in order, next to the store's getters and, for marks, the
 * raw text in storage.
 */
#include "data/content/content_repository.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "state/content/content_store.h"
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

    // Keyed by the panel's action name, such as "get_series". The table is read at fetch time, so
    // a test may fill it after the store has been built, as long as it does so before calling
    // load.
    QHash<QString, QByteArray> answers;

protected:
    QCoro::Task<std::optional<QByteArray>> fetch(QUrl url, qint64, HttpClient::Progress) override {
        const QString action = QUrlQuery(url).queryItemValue("action");
        if (action.isEmpty())
            co_return std::nullopt;
        // The default is a valid empty JSON list rather than a failure, so a test has to fill in
        // just the actions it is about. The filtering test sets two of them and the load still
        // ends as Loaded.
        co_return answers.value(action, "[]");
    }
};

// Builds the body of a category request. The order of the ids is kept, which lets the filtering
// test tell panel order from item order.
QByteArray categories(const QStringList& ids) {
    QJsonArray list;
    for (const QString& id : ids)
        list.append(QJsonObject{{"category_id", id}, {"category_name", "Category " + id}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// Items with ids 1, 2, … in the given categories.
QByteArray items(const QString& idKey, const QStringList& categoryIds) {
    // Item ids go out as JSON numbers and category ids as strings. The store addresses records by
    // text, so the item numbered 2 here is the one liked as "2" later. With {"11", "12"} the
    // result is item 1 in category 11 and item 2 in category 12.
    QJsonArray list;
    for (int i = 0; i < categoryIds.size(); ++i)
        list.append(QJsonObject{
            {idKey, i + 1}, {"name", "Item " + QString::number(i + 1)}, {"category_id", categoryIds.at(i)}});
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

// Reduces a category list to its ids without sorting or removing duplicates, so a comparison also
// checks the order and any id that occurs twice.
QStringList idsOf(const CategoryList& list) {
    QStringList ids;
    for (const auto& category : list)
        ids.append(category->id);
    return ids;
}

// Each signal the store emits, by name; a replaced record as "replaced <id>".
using Signals = QStringList;
// (category flag, index) pairs: true selects a channel category, false a channel.
using ChannelSends = QList<QPair<bool, int>>;

} // namespace

// Qt Test calls init and cleanup around every test function, and around every row where a matching
// _data function supplies rows. One object serves the whole run, so its members have to be rebuilt
// or emptied each time.
class TestContentStore : public QObject {
    Q_OBJECT

private:
    // Owns the services that the store and the canned repository are built from, so it has to be
    // created first and released last.
    std::unique_ptr<TestComposition> m_app;
    std::unique_ptr<ContentStore> m_store;
    // Filled by the connections made in record; it stays empty in a test that does not call it.
    Signals m_emitted;
    QList<ContentStore::Status> m_statuses;

    // Must outlive the store that reads from it. As it is declared after m_store, plain member
    // destruction would release it first, which is why cleanup resets the members explicitly.
    std::unique_ptr<FixedContents> m_contents;

    StorageRepository& storage() { return m_app->services().storage; }
    PanelSession& panelSession() { return m_app->services().panel; }

    // The store over the real panel client, talking to the panel simulator.
    void useSimulator(const DevPortalServer& server) {
        // Call this before record, because the connections belong to the store that exists at that
        // moment and vanish with it when it is replaced here. The server must already be
        // listening, since its base address goes into the account. The last character of that
        // address is a slash, as the playlist test appends a file name directly to it, and
        // chopped(1) removes it for the account.
        const AppServices services = m_app->services();
        panelSession().setAccount(
            {server.baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
        m_store = std::make_unique<ContentStore>(services.contents, services.player, services.storage);
    }

    // Records every signal the store emits from now on, and each status it moves to.
    void record() {
        // Recording starts from empty lists, so signals from the preparation of a test do not
        // count. Call it once per store: a second call would connect everything again, and each
        // signal would then be listed twice.
        m_emitted.clear();
        m_statuses.clear();
        ContentStore* store = m_store.get();
        // The slot takes no arguments, so one helper fits signals with different parameter lists;
        // Qt drops arguments that a slot does not accept. The name is captured by value because
        // the connection outlives this function.
        const auto named = [this, store](auto signal, const QString& name) {
            connect(store, signal, this, [this, name] { m_emitted.append(name); });
        };
        named(&ContentStore::contentsChanged, "contents");
        named(&ContentStore::searchTextChanged, "search");
        named(&ContentStore::categorySearchTextChanged, "category search");
        named(&ContentStore::channelSelectionChanged, "selection");
        named(&ContentStore::programsChanged, "programs");
        named(&ContentStore::selectedProgramChanged, "selected programme");
        // Kept apart from the helper because it also reads the status during the signal. Reading
        // it after the load would show the final value and miss the passing Loading state.
        connect(store, &ContentStore::statusChanged, this, [this, store] {
            m_emitted.append("status");
            m_statuses.append(store->status());
        });
        // The contents type is dropped, so "replaced 1" looks the same for a movie and a series.
        // Tests that need to tell them apart look at the records themselves.
        connect(store, &ContentStore::recordReplaced, this,
                [this](ContentsType, const QString& id) { m_emitted.append("replaced " + id); });
    }

    // Loads two movies (categories 11, 12), two series (21), three channels (1, 1, 2).
    void loadSmallCatalogue() {
        // Assigns the whole table, replacing earlier answers. Categories 13 and 22 have no items
        // on purpose of the data: ids follow position, so there are movies 1 and 2, series 1 and 2
        // and channels 1 to 3, seven records in all.
        m_contents->answers = {{"get_vod_categories", categories({"11", "12", "13"})},
                               {"get_vod_streams", items("stream_id", {"11", "12"})},
                               {"get_series_categories", categories({"21", "22"})},
                               {"get_series", items("series_id", {"21", "21"})},
                               {"get_live_categories", categories({"1", "2"})},
                               {"get_live_streams", items("stream_id", {"1", "1", "2"})}};
        // waitFor runs the event loop until the coroutine has finished, so the lists can be read
        // on the next line.
        QCoro::waitFor(m_store->load());
        QCOMPARE(m_store->status(), ContentStore::Status::Loaded);
    }

private Q_SLOTS:
    void init() {
        m_app = std::make_unique<TestComposition>();
        // Storage is opened for a profile before the store is built, because the store is handed
        // this storage and the tests read its keys directly.
        QCoro::waitFor(storage().initDataStorage(QStringLiteral("P1")));
        const AppServices services = m_app->services();
        m_contents = std::make_unique<FixedContents>(services.storage, services.panel, services.device,
                                                     services.configuration);
        // No request goes to this address. FixedContents looks at the action parameter of the URL
        // and answers from its table.
        panelSession().setAccount(
            {QStringLiteral("http://127.0.0.1:9"), QStringLiteral("u"), QStringLiteral("p")});
        m_store = std::make_unique<ContentStore>(*m_contents, services.player, services.storage);
        // The test object is shared by all tests, so names recorded by the previous one would
        // otherwise still be here.
        m_emitted.clear();
        m_statuses.clear();
    }

    // Releases in the reverse order of building: the store uses the repository, and both use
    // services owned by the composition.
    void cleanup() {
        m_store.reset();
        m_contents.reset();
        m_app.reset();
    }

    void panelLoadFromTheSimulator() {
        DevPortalOptions options;
        DevPortalServer server(options);
        PanelApi::install(server);
        QVERIFY(server.listen() != 0);
        useSimulator(server);
        // Both searches are given a text first because setting an unchanged text emits nothing.
        // Without these lines the load would have nothing to clear and the two search signals
        // expected below would be missing.
        m_store->setSearchText("old");
        m_store->setCategorySearchText("older");
        m_store->selectChannelCategory(2);
        record();

        QCoro::waitFor(m_store->load());

        // The passing Loading state and the final Loaded are both required, in this order and
        // without repeats.
        QCOMPARE(m_statuses,
                 (QList<ContentStore::Status>{ContentStore::Status::Loading, ContentStore::Status::Loaded}));
        // Emptied and searches cleared when the load starts, filled once when it ends.
        QCOMPARE(m_emitted,
                 (Signals{"status", "contents", "search", "category search", "contents", "status"}));
        QCOMPARE(m_store->movies().size(), 30);
        QCOMPARE(m_store->series().size(), 12);
        QCOMPARE(m_store->channels().size(), 24);
        QCOMPARE(m_store->searchText(), QString());
        QCOMPARE(m_store->categorySearchText(), QString());
        // Unlike the two search texts, the chosen channel category survives a load.
        QCOMPARE(m_store->selectedChannelCategory(), 2);
        // Three built-in categories lead each list, ahead of those from the panel. Movies begin
        // with "continue-watching" where series and channels have "recent".
        QCOMPARE(idsOf(m_store->categories(ContentsType::movie)).mid(0, 3),
                 (QStringList{"continue-watching", "all", "favorites"}));
        QCOMPARE(idsOf(m_store->categories(ContentsType::series)).mid(0, 3),
                 (QStringList{"recent", "all", "favorites"}));
        QCOMPARE(idsOf(m_store->categories(ContentsType::channel)).mid(0, 3),
                 (QStringList{"recent", "all", "favorites"}));
        // More than three entries means that at least one category came from the panel, besides
        // the built-in ones.
        QVERIFY(m_store->categories(ContentsType::movie).size() > 3);
        QVERIFY(m_store->categories(ContentsType::channel).size() > 3);
    }

    void categoryFiltering_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("categoryIds");
        QTest::addColumn<QStringList>("itemCategories");
        QTest::addColumn<QStringList>("expected");
        // Category 12 has no movie and is dropped. The rest follow the order of the panel's
        // category list, not that of the items: items in 13, 11, 13 still give "11", "13", each
        // once.
        QTest::newRow("movie category without movies")
            << "movie" << QStringList{"11", "12", "13"} << QStringList{"13", "11", "13"}
            << QStringList{"continue-watching", "all", "favorites", "11", "13"};
        // With no items, every panel category goes and the built-in three remain.
        QTest::newRow("no movies at all") << "movie" << QStringList{"11", "12"} << QStringList{}
                                          << QStringList{"continue-watching", "all", "favorites"};
        // An item may name a category the panel never listed. Category 99 gets no entry of its
        // own, and 21 is dropped for having no series.
        QTest::newRow("series") << "series" << QStringList{"21", "22"} << QStringList{"22", "99"}
                                << QStringList{"recent", "all", "favorites", "22"};
        QTest::newRow("live") << "channel" << QStringList{"1", "2", "3"} << QStringList{"3", "2"}
                              << QStringList{"recent", "all", "favorites", "2", "3"};
        // The panel's own "all" is kept although it has no items, while the equally empty "5" is
        // dropped. The id therefore appears twice, once built in and once from the panel.
        QTest::newRow("a panel category named like a pseudo one stays")
            << "channel" << QStringList{"all", "5"} << QStringList{}
            << QStringList{"recent", "all", "favorites", "all"};
    }

    void categoryFiltering() {
        QFETCH(QString, kind);
        QFETCH(QStringList, categoryIds);
        QFETCH(QStringList, itemCategories);
        QFETCH(QStringList, expected);
        const QHash<QString, QPair<QString, QString>> actions{
            {"movie", {"get_vod_categories", "get_vod_streams"}},
            {"series", {"get_series_categories", "get_series"}},
            {"channel", {"get_live_categories", "get_live_streams"}}};
        // Only the two actions of the kind under test are filled; the other four answer with empty
        // lists.
        m_contents->answers.insert(actions[kind].first, categories(categoryIds));
        // Series carry their id under a different key from movies and channels, so the key has to
        // match the kind.
        m_contents->answers.insert(actions[kind].second,
                                   items(kind == "series" ? "series_id" : "stream_id", itemCategories));

        QCoro::waitFor(m_store->load());

        QCOMPARE(m_store->status(), ContentStore::Status::Loaded);
        const ContentsType type = kind == "movie"    ? ContentsType::movie
                                  : kind == "series" ? ContentsType::series
                                                     : ContentsType::channel;
        QCOMPARE(idsOf(m_store->categories(type)), expected);
    }

    void m3uLoad() {
        DevPortalOptions options;
        DevPortalServer server(options);
        PanelApi::install(server);
        QVERIFY(server.listen() != 0);
        useSimulator(server);
        record();

        // The spy is attached before the load, since the request is announced while the load runs.
        QSignalSpy requested(m_store.get(), &ContentStore::contentsRequested);
        const QString address = server.baseUrl() + QStringLiteral("get.php?username=demo&password=demo");
        // Passing an address makes the store load a playlist instead of asking the panel's list
        // actions. The announced request carries true and that address.
        QCoro::waitFor(m_store->load(address));

        QCOMPARE(requested.size(), 1);
        QCOMPARE(requested.first().at(0).toBool(), true);
        QCOMPARE(requested.first().at(1).toString(), address);
        QCOMPARE(m_statuses,
                 (QList<ContentStore::Status>{ContentStore::Status::Loading, ContentStore::Status::Loaded}));
        // The counts equal those of the panel test, so the playlist has to be sorted into the same
        // channels, movies and series.
        QCOMPARE(m_store->channels().size(), 24);
        QCOMPARE(m_store->movies().size(), 30);
        QCOMPARE(m_store->series().size(), 12);
        const ContentList& movies = m_store->movies();
        // mid(3) skips the built-in categories, which need not match any movie's categoryId. Each
        // one after them must hold at least one movie.
        for (const auto& category : m_store->categories(ContentsType::movie).mid(3)) {
            QVERIFY(std::any_of(movies.begin(), movies.end(),
                                [&](const auto& movie) { return movie->categoryId == category->id; }));
        }
    }

    void unreachableListLoadsEmpty() {
        // A full catalogue is loaded first, so the empty lists below show that the old contents
        // were dropped and not merely that nothing had been loaded yet.
        loadSmallCatalogue();
        record();
        QCoro::waitFor(m_store->load(QStringLiteral("http://127.0.0.1:1/none.m3u")));
        // A list that cannot be fetched still ends as Loaded. Code waiting for the load to end is
        // released, but it cannot take this status as a sign that there are contents.
        QCOMPARE(m_statuses,
                 (QList<ContentStore::Status>{ContentStore::Status::Loading, ContentStore::Status::Loaded}));
        QVERIFY(m_store->movies().isEmpty());
        QVERIFY(m_store->channels().isEmpty());
        // Even the built-in categories are absent here, unlike a panel load without movies, which
        // keeps all three.
        QVERIFY(m_store->categories(ContentsType::movie).isEmpty());
    }

    void search_data() {
        QTest::addColumn<bool>("itemSearch");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<QString>("categorySearchText");
        QTest::addColumn<Signals>("emitted");
        // Each row starts from item search "first" and category search "second". A new text
        // changes one of them and emits one signal; the text already set emits none.
        QTest::newRow("item search") << true << "news"
                                     << "news"
                                     << "second" << Signals{"search"};
        QTest::newRow("same item text again") << true << "first"
                                              << "first"
                                              << "second" << Signals{};
        QTest::newRow("category search") << false << "sport"
                                         << "first"
                                         << "sport" << Signals{"category search"};
        QTest::newRow("same category text again") << false << "second"
                                                  << "first"
                                                  << "second" << Signals{};
    }

    void search() {
        QFETCH(bool, itemSearch);
        QFETCH(QString, text);
        QFETCH(QString, searchText);
        QFETCH(QString, categorySearchText);
        QFETCH(Signals, emitted);
        m_store->setSearchText("first");
        m_store->setCategorySearchText("second");
        record();
        if (itemSearch)
            m_store->setSearchText(text);
        else
            m_store->setCategorySearchText(text);
        QCOMPARE(m_emitted, emitted);
        QCOMPARE(m_store->searchText(), searchText);
        QCOMPARE(m_store->categorySearchText(), categorySearchText);
    }

    // Clearing the item search also forgets the channel the search had led to.
    void clearSearch_data() {
        QTest::addColumn<bool>("itemSearch");
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<QString>("categorySearchText");
        QTest::addColumn<int>("categoryIndex");
        QTest::addColumn<int>("channelIndex");
        // The indexes are what remains of category 2 and channel 4 after clearing: -1 and -1 for
        // the item search, both untouched for the category search.
        QTest::newRow("items") << true << ""
                               << "categories" << -1 << -1;
        QTest::newRow("categories") << false << "items"
                                    << "" << 2 << 4;
    }

    void clearSearch() {
        QFETCH(bool, itemSearch);
        QFETCH(QString, searchText);
        QFETCH(QString, categorySearchText);
        QFETCH(int, categoryIndex);
        QFETCH(int, channelIndex);
        m_store->setSearchText("items");
        m_store->setCategorySearchText("categories");
        // The category has to be chosen before the channel, because choosing a category resets the
        // channel to -1.
        m_store->selectChannelCategory(2);
        m_store->selectChannel(4);
        if (itemSearch)
            m_store->clearSearchText();
        else
            m_store->setCategorySearchText({});
        QCOMPARE(m_store->searchText(), searchText);
        QCOMPARE(m_store->categorySearchText(), categorySearchText);
        QCOMPARE(m_store->selectedChannelCategory(), categoryIndex);
        QCOMPARE(m_store->selectedChannel(), channelIndex);
    }

    void selectChannel_data() {
        QTest::addColumn<ChannelSends>("sends");
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("categoryIndex");
        QTest::addColumn<int>("channelIndex");
        // Channel 5 gives the pair (-1, 5). Category 3 then gives (3, -1), changing both indexes
        // with a single signal, and the repeated 3 changes nothing, which makes two changes.
        QTest::newRow("category twice") << ChannelSends{{false, 5}, {true, 3}, {true, 3}} << 2 << 3 << -1;
        QTest::newRow("channel twice") << ChannelSends{{false, 5}, {false, 5}} << 1 << -1 << 5;
        // The pair of category and channel runs (1, -1), (1, 2), (1, -1), (-1, -1), so all four
        // calls count as changes.
        QTest::newRow("leaving sends -1")
            << ChannelSends{{true, 1}, {false, 2}, {false, -1}, {true, -1}} << 4 << -1 << -1;
        QTest::newRow("initial -1 changes nothing") << ChannelSends{{true, -1}, {false, -1}} << 0 << -1 << -1;
    }

    void selectChannel() {
        QFETCH(ChannelSends, sends);
        QFETCH(int, changes);
        QFETCH(int, categoryIndex);
        QFETCH(int, channelIndex);
        record();
        for (const auto& [isCategory, index] : sends) {
            if (isCategory)
                m_store->selectChannelCategory(index);
            else
                m_store->selectChannel(index);
        }
        // Parentheses matter here: they build a list with the name repeated as often as changes
        // says, so 0 gives an empty list.
        QCOMPARE(m_emitted, Signals(changes, "selection"));
        QCOMPARE(m_store->selectedChannelCategory(), categoryIndex);
        QCOMPARE(m_store->selectedChannel(), channelIndex);
    }

    void likeReplacesOneRecord_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("key");
        // The type travels as an int and is cast back in the test. Ids differ between rows, so a
        // mix-up of kinds or positions is more likely to show.
        QTest::newRow("movie") << int(ContentsType::movie) << "2" << StorageKeys::favoriteMovies;
        QTest::newRow("series") << int(ContentsType::series) << "1" << StorageKeys::favoriteSeries;
        QTest::newRow("channel") << int(ContentsType::channel) << "3" << StorageKeys::favoriteChannels;
    }

    void likeReplacesOneRecord() {
        QFETCH(int, type);
        QFETCH(QString, id);
        QFETCH(QString, key);
        loadSmallCatalogue();
        // These copies stand for a screen that keeps what it was given. They hold on to the old
        // records while the store publishes a replacement.
        const ContentList movies = m_store->movies();
        const ContentList series = m_store->series();
        const ChannelList channels = m_store->channels();
        const auto kind = ContentsType(type);
        // Ids in the small catalogue start at 1 and follow list order, so id "3" is at index 2.
        const int index = id.toInt() - 1;
        // Asks the store again on every call, while likedBefore reads the copies taken earlier.
        // Channels need a branch of their own because their list has a different type.
        const auto likedNow = [&] {
            return kind == ContentsType::channel
                       ? m_store->channels().at(index)->liked
                       : (kind == ContentsType::movie ? m_store->movies() : m_store->series())
                             .at(index)
                             ->liked;
        };
        const auto likedBefore = [&] {
            return kind == ContentsType::channel
                       ? channels.at(index)->liked
                       : (kind == ContentsType::movie ? movies : series).at(index)->liked;
        };
        record();

        QCoro::waitFor(m_store->setLiked(kind, id, true));
        QCOMPARE(m_emitted, Signals{"replaced " + id});
        QVERIFY(likedNow());
        QVERIFY(!likedBefore()); // the record a screen kept was never changed
        // A liked id is stored with a comma in front, so liking "2" in empty storage gives ",2".
        QCOMPARE(storage().getStringData(key), "," + id);
        // Every other record is the one published before.
        int same = 0;
        // Compares the list entries as pointers, not their fields, so an equal but newly made
        // record would not count. With seven records and one replaced, the sum must be six.
        for (int i = 0; i < movies.size(); ++i)
            same += movies.at(i) == m_store->movies().at(i);
        for (int i = 0; i < series.size(); ++i)
            same += series.at(i) == m_store->series().at(i);
        for (int i = 0; i < channels.size(); ++i)
            same += channels.at(i) == m_store->channels().at(i);
        QCOMPARE(same, movies.size() + series.size() + channels.size() - 1);

        QCoro::waitFor(m_store->setLiked(kind, id, false));
        QVERIFY(!likedNow());
        QCOMPARE(storage().getStringData(key), QString());
    }

    void unmatchedMarksStopAfterTheStorage_data() {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored");
        // Each mark reads as verb, kind and id separated by spaces. The stored forms differ: likes
        // put the comma before the id, watch marks after it, and progress adds the fraction, as in
        // "77-0.25,".
        QTest::newRow("like unknown movie") << "like movie 77" << StorageKeys::favoriteMovies << ",77";
        QTest::newRow("like an episode") << "like episode 1-2" << StorageKeys::favoriteEpisodes << ",1-2";
        QTest::newRow("watch unknown channel") << "watch channel 77" << StorageKeys::watchedChannels << "77,";
        QTest::newRow("watch an episode") << "watch episode 1-2" << StorageKeys::watchedEpisodes << "1-2,";
        QTest::newRow("resume unknown movie")
            << "resume movie 77" << StorageKeys::continueWatchMovies << "77-0.25,";
        QTest::newRow("remove unknown movie") << "remove movie 77" << StorageKeys::continueWatchMovies << "";
    }

    void unmatchedMarksStopAfterTheStorage() {
        QFETCH(QString, mark);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        loadSmallCatalogue();
        record();
        const QStringList words = mark.split(' ');
        // Any kind other than movie or episode is taken as a channel, and below any verb other
        // than the first three means remove. A new row with another word needs a new branch.
        const ContentsType type = words[1] == "movie"     ? ContentsType::movie
                                  : words[1] == "episode" ? ContentsType::episode
                                                          : ContentsType::channel;
        if (words[0] == "like")
            QCoro::waitFor(m_store->setLiked(type, words[2], true));
        else if (words[0] == "watch")
            QCoro::waitFor(m_store->markWatched(type, words[2]));
        else if (words[0] == "resume")
            QCoro::waitFor(m_store->saveMovieProgress(words[2], 0.25));
        else
            QCoro::waitFor(m_store->forgetMovieProgress(words[2]));
        // The mark is stored even though no loaded record has this id, and without a record to
        // replace no signal is sent. Episodes are in none of the three lists, so they take the
        // same path.
        QCOMPARE(m_emitted, Signals{});
        QCOMPARE(storage().getStringData(key), stored);
    }

    void watchAndResume() {
        loadSmallCatalogue();
        record();

        QCoro::waitFor(m_store->markWatched(ContentsType::channel, "2"));
        QCoro::waitFor(m_store->markWatched(ContentsType::series, "1"));
        QCoro::waitFor(m_store->saveMovieProgress("1", 0.456));
        QVERIFY(m_store->channels().at(1)->watched);
        QVERIFY(!m_store->channels().at(0)->watched);
        QVERIFY(m_store->series().at(0)->watched);
        // The record keeps the exact progress while storage keeps two decimals: 0.456 stays 0.456
        // here and is written as "1-0.46,".
        QCOMPARE(m_store->movies().at(0)->progress, 0.456);
        QCOMPARE(storage().getStringData(StorageKeys::continueWatchMovies), QStringLiteral("1-0.46,"));

        // Copies the list entry instead of referring to it, so it still leads to the old record
        // after the store has put a new one in its place.
        const auto resumed = m_store->movies().at(0);
        QCoro::waitFor(m_store->forgetMovieProgress("1"));
        QCOMPARE(m_store->movies().at(0)->progress, 0.0);
        QCOMPARE(resumed->progress, 0.456);
        QCOMPARE(storage().getStringData(StorageKeys::continueWatchMovies), QString());
        // In order: channel 2 watched, series 1 watched, movie 1 progress saved, movie 1 progress
        // forgotten. Every step replaces one record.
        QCOMPARE(m_emitted, (Signals{"replaced 2", "replaced 1", "replaced 1", "replaced 1"}));
    }

    void clearHistory_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("clearedKeys");
        // Lists the keys each kind must empty; all others have to survive. Clearing series also
        // empties the watched episodes, but neither favourites nor continueWatchEpisodes.
        QTest::newRow("movie") << int(ContentsType::movie)
                               << QStringList{StorageKeys::continueWatchMovies, StorageKeys::watchedMovies};
        QTest::newRow("series") << int(ContentsType::series)
                                << QStringList{StorageKeys::watchedEpisodes, StorageKeys::watchedSeries};
        QTest::newRow("channel") << int(ContentsType::channel) << QStringList{StorageKeys::watchedChannels};
        QTest::newRow("other kinds clear nothing") << int(ContentsType::episode) << QStringList{};
    }

    void clearHistory() {
        QFETCH(int, type);
        QFETCH(QStringList, clearedKeys);
        const QStringList allKeys{StorageKeys::favoriteMovies,      StorageKeys::favoriteSeries,
                                  StorageKeys::favoriteChannels,    StorageKeys::favoriteEpisodes,
                                  StorageKeys::watchedMovies,       StorageKeys::watchedSeries,
                                  StorageKeys::watchedChannels,     StorageKeys::watchedEpisodes,
                                  StorageKeys::continueWatchMovies, StorageKeys::continueWatchEpisodes};
        loadSmallCatalogue();
        // Every record liked and watched, every movie half seen.
        for (const char* id : {"1", "2"}) {
            // Several marks land on the same record one after another. Each replacement has to
            // carry over the earlier ones, otherwise the like would be lost by the time the
            // progress is saved.
            QCoro::waitFor(m_store->setLiked(ContentsType::movie, id, true));
            QCoro::waitFor(m_store->setLiked(ContentsType::series, id, true));
            QCoro::waitFor(m_store->setLiked(ContentsType::channel, id, true));
            QCoro::waitFor(m_store->markWatched(ContentsType::movie, id));
            QCoro::waitFor(m_store->markWatched(ContentsType::series, id));
            QCoro::waitFor(m_store->markWatched(ContentsType::channel, id));
            QCoro::waitFor(m_store->saveMovieProgress(id, 0.5));
        }
        // Overwrites what the marks stored, so that every key holds the same known text, including
        // keys the loop above never wrote. A key that was emptied then stands out.
        for (const QString& key : allKeys)
            storage().saveStringData(key, "kept");
        const ContentList moviesBefore = m_store->movies();
        record();

        m_store->clearHistory(ContentsType(type));

        // Clearing announces the contents once as a whole, not one replacement per record, and a
        // kind without history announces nothing.
        QCOMPARE(m_emitted, type == int(ContentsType::episode) ? Signals{} : Signals{"contents"});
        for (const QString& key : allKeys)
            QCOMPARE(storage().getStringData(key),
                     clearedKeys.contains(key) ? QString() : QStringLiteral("kept"));
        for (const auto& movie : m_store->movies()) {
            // The expected flag is written as a comparison: watched must be false when movies were
            // cleared and stay true for the other kinds. Likes are kept in every case.
            QCOMPARE(movie->watched, type != int(ContentsType::movie));
            QCOMPARE(movie->progress, type == int(ContentsType::movie) ? 0.0 : 0.5);
            QVERIFY(movie->liked);
        }
        for (const auto& movie : moviesBefore)
            QVERIFY(movie->watched); // published records stay as they were
        for (const auto& series : m_store->series().mid(0, 2)) {
            QCOMPARE(series->watched, type != int(ContentsType::series));
            QVERIFY(series->liked);
        }
        // Channel 3 was never marked, as the loop above covers ids 1 and 2, so the check stops
        // after two.
        for (const auto& channel : m_store->channels().mid(0, 2)) {
            QCOMPARE(channel->watched, type != int(ContentsType::channel));
            QVERIFY(channel->liked);
        }
    }

    void programs() {
        auto first = std::make_shared<ProgramModel>();
        auto second = std::make_shared<ProgramModel>();
        // Before any list is set there is no value at all, which differs from an empty list.
        QVERIFY(!m_store->programs().has_value());
        m_store->selectProgram(1);
        record();

        m_store->setPrograms({first, second});
        QCOMPARE(m_store->programs(), (ProgramList{first, second}));
        // A new list drops the selection made earlier, since an old index could point at an
        // unrelated programme in it.
        QCOMPARE(m_store->selectedProgram(), -1);
        QVERIFY(!m_store->selectedProgramRecord());
        m_store->selectProgram(1);
        m_store->selectProgram(1);
        QCOMPARE(m_store->selectedProgram(), 1);
        QCOMPARE(m_store->selectedProgramRecord(), second);
        // An index beyond the two entries is accepted without failing and gives no record.
        m_store->selectProgram(5);
        QVERIFY(!m_store->selectedProgramRecord());
        // The three selection signals fit the reset by setPrograms, the first choice of 1 and the
        // choice of 5, with the repeated 1 adding none.
        QCOMPARE(m_emitted,
                 (Signals{"programs", "selected programme", "selected programme", "selected programme"}));
    }

    void clearContents() {
        loadSmallCatalogue();
        m_store->setSearchText("kept");
        m_store->selectChannelCategory(1);
        record();
        m_store->clear();
        // The status changes before the contents are announced, and no search or selection signal
        // follows.
        QCOMPARE(m_emitted, (Signals{"status", "contents"}));
        QCOMPARE(m_store->status(), ContentStore::Status::Empty);
        QVERIFY(m_store->movies().isEmpty() && m_store->series().isEmpty() && m_store->channels().isEmpty());
        for (const ContentsType kind : {ContentsType::movie, ContentsType::series, ContentsType::channel})
            QVERIFY(m_store->categories(kind).isEmpty());
        // Clearing empties the catalogue but leaves the search text and the chosen channel
        // category, whereas a load also clears the searches.
        QCOMPARE(m_store->searchText(), QStringLiteral("kept"));
        QCOMPARE(m_store->selectedChannelCategory(), 1);
    }
};

// Creates a QCoreApplication without any user interface, which gives the coroutines and sockets
// their event loop. The moc include that follows is needed because the Q_OBJECT class is defined
// in a source file.
QTEST_GUILESS_MAIN(TestContentStore)
#include "test_content_store.moc"
