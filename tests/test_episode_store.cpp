/*
 * Checks how an episode store turns a panel's series details into season and episode lists, and
 * how it marks episodes as watched, saves resume positions and tracks selection and search. Each
 * test gets a fresh composition with its own storage and two stores, the episode store built on
 * the content store, torn down in reverse order. Many tests pass literal JSON through parse() to
 * loadEpisodes() and compare the outcome as text lines from describe(). Two tests start a local
 * simulator server and load the series list from it. Emitted signals, stored strings and the
 * records are all compared, so the storage format is fixed here too.
 */
#include "data/content/content_repository.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "state/content/content_store.h"
#include "state/episodes/episode_store.h"
#include "state/localization/locale_switcher.h"
#include "state/player/player_repository.h"
#include "support/test_composition.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// (season flag, index): selectSeason(index) when the flag is set, else selectEpisode(index).
using Selections = QList<QPair<bool, int>>;

// Builds a new record on each call, so no mark carries over between loads. The id 7 has to match
// the series part of the stored keys used below, such as "7-1", and the icon is the image expected
// wherever a season or an episode has none of its own.
std::shared_ptr<ContentModel> show() {
    auto series = std::make_shared<ContentModel>();
    series->id = QStringLiteral("7");
    series->title = QStringLiteral("Show");
    series->icon = QStringLiteral("http://127.0.0.1/show.png");
    return series;
}

// "title|icon|number" per season.
QStringList describe(const SeasonList& seasons) {
    // Flattening the records to text lets one QCOMPARE check all fields and order, and a failure
    // prints the differing line instead of pointer values.
    QStringList lines;
    for (const auto& s : seasons)
        lines.append(s->title + '|' + s->icon + '|' + s->seasonNumber);
    return lines;
}

// "id|title|icon|overview|duration|season" per episode.
QStringList describe(const EpisodeList& episodes) {
    // Empty fields stay visible as adjacent bars: "5|E|x.png|||1" has neither overview nor
    // duration, and its season is 1.
    QStringList lines;
    for (const auto& e : episodes)
        lines.append(QStringList{e->id, e->title, e->icon, e->overview, e->duration, e->season}.join('|'));
    return lines;
}

// Malformed JSON, or JSON whose top level is not an object, gives an empty object and no error.
QJsonObject parse(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// Qt Test runs the private slots in order of declaration. A slot with a partner ending in _data
// runs once per row, and init() and cleanup() surround each row, so rows do not share store or
// storage objects.
class TestEpisodeStore : public QObject {
    Q_OBJECT

private:
    // Holds the services that both stores use, so it has to outlive them. It is null outside the
    // span from init() to cleanup(), and the two accessors below may only be called within that
    // span.
    std::unique_ptr<TestComposition> m_app;
    std::unique_ptr<LocaleSwitcher> m_locale;
    std::unique_ptr<EpisodeStore> m_store;
    std::unique_ptr<ContentStore> m_contentStore;
    QStringList m_contentPublished; // ids of the content records replaced

    StorageRepository& storage() { return m_app->services().storage; }
    PanelSession& panelSession() { return m_app->services().panel; }
    // Points the panel session at the simulator. The last character of the base URL is cut off
    // before it goes into the account. Call this after listen() and before the content is loaded.
    void useDemoPanel(const DevPortalServer& server) {
        panelSession().setAccount(
            {server.baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
    }

    // Starts counting from here: call it after the setup whose signals should not count. Each call
    // adds another connection, so a second call in one test would list every id twice. The
    // connection ends when cleanup() destroys the content store.
    void record() {
        m_contentPublished.clear();
        connect(m_contentStore.get(), &ContentStore::recordReplaced, this,
                [this](ContentsType, const QString& id) { m_contentPublished.append(id); });
    }

private Q_SLOTS:
    void initTestCase() {
        // Made-up seasons carry the localized word; German shows that it is not a fixed text.
        m_locale = std::make_unique<LocaleSwitcher>();
        // The switcher is a member and not a local, so it lives on through all tests. The check
        // after it stops the run early if the German texts are not in effect, since the expected
        // season titles depend on them.
        m_locale->load(QStringLiteral("de"), nullptr);
        QCOMPARE(qtTrId("season"), QStringLiteral("Staffel"));
    }

    void init() {
        m_app = std::make_unique<TestComposition>();
        // waitFor() runs the event loop until the task is done, so storage is set up before a
        // store is built on it.
        QCoro::waitFor(storage().initDataStorage(QStringLiteral("P1")));
        const AppServices services = m_app->services();
        // Must come first, because the episode store is constructed from a reference to this
        // object.
        m_contentStore = std::make_unique<ContentStore>(services.contents, services.player, services.storage);
        m_store = std::make_unique<EpisodeStore>(*m_contentStore, services.storage, services.player,
                                                 services.panel);
    }

    void cleanup() {
        // Users go before what they use: the episode store refers to the content store, and both
        // were given services of the composition.
        m_store.reset();
        m_contentStore.reset();
        m_app.reset();
    }

    // Each row gives the raw details and the expected lines in the formats of the two describe()
    // functions. The literals hold the rules for fallbacks and order, so a change in the store's
    // parsing shows up as a named row.
    void panelDetails_data() {
        QTest::addColumn<QByteArray>("details");
        QTest::addColumn<QStringList>("seasons");
        QTest::addColumn<QStringList>("episodes");
        const QString icon = show()->icon;
        // Only season 2 is listed, so season 1 gets the localized word plus its number and the
        // series icon. Episode 21 has no image and takes its season's cover c2.png, while episode
        // 11 ends up with the series icon. The numeric id 11 becomes text.
        QTest::newRow("made-up season first, then the listed one")
            << QByteArray(R"({"seasons":[{"name":"Second","cover":"c2.png","season_number":2}],
                             "episodes":{"2":[{"id":"21","title":"B","season":2}],"1":[{"id":11,"title":"A","season":1}]}})")
            << QStringList{"Staffel 1|" + icon + "|1", "Second|c2.png|2"}
            << QStringList{"11|A|" + icon + "|||1", "21|B|c2.png|||2"};
        // A listed season without a cover keeps an empty icon, but its episode falls back to the
        // series icon. The episode names no season and so gets 1, although it sits in group 2.
        QTest::newRow("listed season without episodes is left out")
            << QByteArray(R"({"seasons":[{"name":"One","season_number":1},{"name":"Two","season_number":2}],
                             "episodes":{"2":[{"id":"5","title":"E"}]}})")
            << QStringList{"Two||2"} << QStringList{"5|E|" + icon + "|||1"};
        // The inner list has no key, so the 3 of its first episode names the season. The second
        // episode still keeps its own 4 and does not create a season 4.
        QTest::newRow("array of arrays keyed by the first episode's season")
            << QByteArray(
                   R"({"episodes":[[{"id":"31","title":"X","season":3},{"id":"32","title":"Y","season":4}]]})")
            << QStringList{"Staffel 3|" + icon + "|3"}
            << QStringList{"31|X|" + icon + "|||3", "32|Y|" + icon + "|||4"};
        // Compared as text, "10" would come before "2"; the expected order needs a comparison as
        // numbers.
        QTest::newRow("season numbers in numeric order")
            << QByteArray(R"({"episodes":{"10":[{"id":"b","title":"B"}],"2":[{"id":"a","title":"A"}]}})")
            << QStringList{"Staffel 2|" + icon + "|2", "Staffel 10|" + icon + "|10"}
            << QStringList{"a|A|" + icon + "|||1", "b|B|" + icon + "|||1"};
        // A missing title counts like an empty one, and the episode number may be a JSON number or
        // a text: 4 gives "Show-4" and "5" gives "Show-5".
        QTest::newRow("empty title uses series title and episode number")
            << QByteArray(
                   R"({"episodes":{"1":[{"id":"1","title":"","episode_num":4},{"id":"2","episode_num":"5"}]}})")
            << QStringList{"Staffel 1|" + icon + "|1"}
            << QStringList{"1|Show-4|" + icon + "|||1", "2|Show-5|" + icon + "|||1"};
        // An info value that is a list turns off the image fallback: the icon is empty here,
        // whereas rows without any info get the series icon.
        QTest::newRow("info as a list empties overview, duration and image")
            << QByteArray(R"({"episodes":{"1":[{"id":"1","title":"T","info":[]}]}})")
            << QStringList{"Staffel 1|" + icon + "|1"} << QStringList{"1|T||||1"};
        // An empty info object differs from a missing one: the duration becomes 0 instead of
        // empty, and the icon stays empty.
        QTest::newRow("info fields")
            << QByteArray(
                   R"({"episodes":{"1":[{"id":"1","title":"T","info":{"overview":"O","duration_secs":1500,"movie_image":"i.png"}},
                                                {"id":"2","title":"U","info":{}}]}})")
            << QStringList{"Staffel 1|" + icon + "|1"} << QStringList{"1|T|i.png|O|1500|1", "2|U|||0|1"};
        // The key "x" is accepted only because a listed season has the same season_number. Without
        // that listing the load fails, as a row of failedLoads_data() shows.
        QTest::newRow("group key that is no number but a listed season")
            << QByteArray(
                   R"({"seasons":[{"name":"Extras","season_number":"x"}],"episodes":{"x":[{"id":"1","title":"T"}]}})")
            << QStringList{"Extras||x"} << QStringList{"1|T|" + icon + "|||1"};
    }

    void panelDetails() {
        QFETCH(QByteArray, details);
        QFETCH(QStringList, seasons);
        QFETCH(QStringList, episodes);
        const QJsonObject map = parse(details);
        // Guards the test data: a typing error in a row's JSON would parse to an empty object and
        // otherwise look like a fault in the store.
        QVERIFY(!map.isEmpty());
        QSignalSpy seasonLists(m_store.get(), &EpisodeStore::seasonsChanged);
        QSignalSpy episodeLists(m_store.get(), &EpisodeStore::episodesChanged);
        m_store->loadEpisodes(show(), map);
        // One load announces each list exactly once, with no extra signal for an intermediate
        // empty list.
        QCOMPARE(seasonLists.size(), 1);
        QCOMPARE(episodeLists.size(), 1);
        QVERIFY(!m_store->loadFailed());
        QCOMPARE(describe(m_store->seasons()), seasons);
        QCOMPARE(describe(m_store->episodes()), episodes);
        for (const auto& episode : m_store->episodes())
            QCOMPARE(episode->seriesId, QStringLiteral("7"));
    }

    void failedLoads_data() {
        QTest::addColumn<QByteArray>("details");
        QTest::newRow("empty map") << QByteArray("{}");
        QTest::newRow("no episodes") << QByteArray(R"({"seasons":[{"name":"One","season_number":1}]})");
        QTest::newRow("episodes as text") << QByteArray(R"({"episodes":"1"})");
        QTest::newRow("group key neither number nor listed")
            << QByteArray(R"({"episodes":{"x":[{"id":"1"}]}})");
        // With no first episode there is nothing to take the season number from.
        QTest::newRow("empty inner list") << QByteArray(R"({"episodes":[[]]})");
        QTest::newRow("episode that is not an object") << QByteArray(R"({"episodes":{"1":[5]}})");
        // Not every field is converted: a numeric id is accepted elsewhere, but a number in this
        // text field makes the whole load fail.
        QTest::newRow("text field of the wrong type")
            << QByteArray(R"({"episodes":{"1":[{"id":"1","container_extension":5}]}})");
    }

    void failedLoads() {
        QFETCH(QByteArray, details);
        // A series shown before is gone after a load that fails.
        m_store->loadEpisodes(show(), parse(R"({"episodes":{"1":[{"id":"1"}]}})"));
        QVERIFY(!m_store->episodes().isEmpty());
        // The same bad details are loaded twice, so the second load starts from a failed state and
        // must end in the same one.
        m_store->loadEpisodes(show(), parse(details));
        m_store->loadEpisodes(show(), parse(details));
        QVERIFY(m_store->loadFailed());
        QVERIFY(m_store->seasons().isEmpty());
        QVERIFY(m_store->episodes().isEmpty());
    }

    void m3uSeriesKeepsItsRecords() {
        panelSession().setIsM3u(true);
        auto series = show();
        series->seasons = {std::make_shared<SeasonModel>()};
        series->episodes = {std::make_shared<EpisodeModel>(), std::make_shared<EpisodeModel>()};
        // The empty object would fail for a panel series, so success here shows that the details
        // are not consulted in M3U mode.
        m_store->loadEpisodes(series, QJsonObject());
        QVERIFY(!m_store->loadFailed());
        // The lists hold shared pointers, so equality means the very same records and not copies
        // with equal fields.
        QCOMPARE(m_store->seasons(), series->seasons);
        QCOMPARE(m_store->episodes(), series->episodes);
    }

    void storeMarksOnLoad() {
        // Likes and watched marks are stored as series-episode. "8-1" belongs to another series
        // and must not mark episode 1 here.
        storage().saveStringData(StorageKeys::favoriteEpisodes, QStringLiteral("7-2,8-1"));
        storage().saveStringData(StorageKeys::watchedEpisodes, QStringLiteral("7-1,"));
        // Resume entries are series:episode-fraction. Episode 1 appears twice and the earlier
        // entry counts, giving 0.75 and not 0.10; episode 2 has none and stays at 0.
        storage().saveStringData(StorageKeys::continueWatchEpisodes,
                                 QStringLiteral("7:3-0.25,7:1-0.75,7:1-0.10"));
        m_store->loadEpisodes(
            show(),
            parse(
                R"({"episodes":{"1":[{"id":"1","title":"A"},{"id":"2","title":"B"},{"id":3,"title":"C"}]}})"));
        const EpisodeList& episodes = m_store->episodes();
        QCOMPARE(episodes.size(), 3);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QList<bool>{episodes[0]->liked, episodes[1]->liked, episodes[2]->liked}),
                 (QList<bool>{false, true, false}));
        QCOMPARE((QList<bool>{episodes[0]->watched, episodes[1]->watched, episodes[2]->watched}),
                 (QList<bool>{true, false, false}));
        QCOMPARE((QList<double>{episodes[0]->progress, episodes[1]->progress, episodes[2]->progress}),
                 (QList<double>{0.75, 0.0, 0.25}));
    }

    // The simulator lists only the last season of series 5 and sends series 4 as an array of arrays.
    void loadsFromTheSimulator_data() {
        QTest::addColumn<QString>("seriesId");
        QTest::addColumn<QStringList>("seasonTitles");
        QTest::newRow("all seasons listed") << "1" << QStringList{"Season 1", "Season 2"};
        QTest::newRow("array of arrays") << "4" << QStringList{"Season 1", "Season 2"};
        QTest::newRow("only the last season listed")
            << "5" << QStringList{"Staffel 1", "Staffel 2", "Season 3"};
    }

    void loadsFromTheSimulator() {
        QFETCH(QString, seriesId);
        QFETCH(QStringList, seasonTitles);
        DevPortalOptions options;
        DevPortalServer server(options);
        PanelApi::install(server);
        // A result of 0 means that the server is not listening. The base URL is read only after
        // this succeeds.
        QVERIFY(server.listen() != 0);
        useDemoPanel(server);
        QCoro::waitFor(m_contentStore->load());
        const ContentList& allSeries = m_contentStore->series();
        const auto found = std::find_if(allSeries.begin(), allSeries.end(),
                                        [&](const auto& s) { return s->id == seriesId; });
        // QVERIFY leaves the method on failure, so the iterator is not dereferenced below when the
        // series is absent.
        QVERIFY(found != allSeries.end());
        const QJsonObject details =
            QCoro::waitFor(m_app->services().contents.getDetails(ContentsType::series, seriesId));

        m_store->loadEpisodes(*found, details);

        QVERIFY(!m_store->loadFailed());
        QStringList titles;
        for (const auto& season : m_store->seasons())
            titles.append(season->title);
        QCOMPARE(titles, seasonTitles);
        // A lower bound of three episodes per season, so three expected titles need at least nine
        // episodes.
        QVERIFY(m_store->episodes().size() >= 3 * seasonTitles.size());
        // Carries the previous episode's season to check that seasons never go down. Starting at 1
        // also rejects season 0 and text that is no number, since toInt() gives 0 for it.
        QString lastSeason = "1";
        for (const auto& episode : m_store->episodes()) {
            QCOMPARE(episode->seriesId, seriesId);
            QVERIFY(episode->season.toInt() >= lastSeason.toInt());
            QVERIFY(!episode->icon.isEmpty());
            QVERIFY(episode->duration.toInt() > 0);
            lastSeason = episode->season;
        }
        QCOMPARE(m_store->episodes().last()->season, QString::number(seasonTitles.size()));
    }

    void firstWatchedEpisodeMarksTheSeries() {
        DevPortalOptions options;
        DevPortalServer server(options);
        PanelApi::install(server);
        QVERIFY(server.listen() != 0);
        useDemoPanel(server);
        QCoro::waitFor(m_contentStore->load());
        const auto series = m_contentStore->series().first();
        QCOMPARE(series->id, QStringLiteral("1"));
        QVERIFY(!series->watched);
        m_store->loadEpisodes(
            series, parse(R"({"episodes":{"1":[{"id":"100","title":"A"},{"id":"101","title":"B"}]}})"));
        // A copy of the list keeps the old records alive, so they can be compared with the
        // replacements after the mark.
        const EpisodeList published = m_store->episodes();
        // An episode of series 10 says nothing about series 1.
        storage().saveStringData(StorageKeys::watchedEpisodes, QStringLiteral("10-1"));
        record();
        QSignalSpy replaced(m_store.get(), &EpisodeStore::episodeReplaced);
        QSignalSpy lists(m_store.get(), &EpisodeStore::episodesChanged);

        QCoro::waitFor(m_store->markWatched(QStringLiteral("1-100")));
        // One replacement signal with the row 0 and no list signal: a view can refresh a single
        // row.
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(replaced.first().at(0).toInt(), 0);
        QCOMPARE(lists.size(), 0);
        QVERIFY(m_store->episodes()[0]->watched);
        QVERIFY(!m_store->episodes()[1]->watched);
        QCOMPARE(m_store->episodes()[1], published[1]);
        // A published record is never changed: the mark is on its replacement.
        QVERIFY(!published[0]->watched);
        QVERIFY(!series->watched);
        // The local series still points to the old record, so the new one has to be looked up by
        // id.
        QVERIFY(m_contentStore->item(ContentsType::series, series->id)->watched);
        QCOMPARE(storage().getStringData(StorageKeys::watchedSeries), QStringLiteral("1,"));
        // A new mark goes in front, followed by a comma and the old value: "1-100" before "10-1"
        // gives "1-100,10-1". With an empty old value the comma stays at the end, as in "1,".
        QCOMPARE(storage().getStringData(StorageKeys::watchedEpisodes), QStringLiteral("1-100,10-1"));
        QCOMPARE(m_contentPublished, QStringList{series->id});

        // Clearing the series history forgets the series, yet its watched episode still counts.
        storage().saveStringData(StorageKeys::watchedSeries, QString());
        // "1-100" is still among the watched episodes, so this is not the first one of series 1,
        // and the count of published series stays at 1.
        QCoro::waitFor(m_store->markWatched(QStringLiteral("1-101")));
        QVERIFY(m_store->episodes()[1]->watched);
        QCOMPARE(m_contentPublished.size(), 1);
        QCOMPARE(storage().getStringData(StorageKeys::watchedEpisodes), QStringLiteral("1-101,1-100,10-1"));
    }

    void seriesAlreadyWatchedIsNotSentAgain() {
        // The entry has no trailing comma, so a match must not depend on one.
        storage().saveStringData(StorageKeys::watchedSeries, QStringLiteral("7"));
        record();
        QSignalSpy replaced(m_store.get(), &EpisodeStore::episodeReplaced);
        QCoro::waitFor(m_store->markWatched(QStringLiteral("7-100")));
        QVERIFY(m_contentPublished.isEmpty());
        // No episode loaded: the mark stops after the store step.
        QCOMPARE(replaced.size(), 0);
        QCOMPARE(storage().getStringData(StorageKeys::watchedEpisodes), QStringLiteral("7-100,"));
    }

    void resumePosition() {
        m_store->loadEpisodes(
            show(), parse(R"({"episodes":{"1":[{"id":"100","title":"A"},{"id":"101","title":"B"}]}})"));
        const EpisodeList published = m_store->episodes();
        QSignalSpy replaced(m_store.get(), &EpisodeStore::episodeReplaced);
        // Resume keys use a colon between series and episode, unlike the hyphen in watched keys.
        // The fraction 0.5 is stored with two decimals, as 0.50.
        QCoro::waitFor(m_store->saveResumePosition(QStringLiteral("7:101"), 0.5));
        QCOMPARE(replaced.size(), 1);
        QCOMPARE(replaced.first().at(0).toInt(), 1);
        QCOMPARE(m_store->episodes()[1]->progress, 0.5);
        QCOMPARE(m_store->episodes()[0]->progress, 0.0);
        QCOMPARE(published[1]->progress, 0.0);
        QCOMPARE(storage().getStringData(StorageKeys::continueWatchEpisodes), QStringLiteral("7:101-0.50,"));
        // Episode 999 is not in the loaded list, so no record is replaced and the signal count
        // stays at 1.
        QCoro::waitFor(m_store->saveResumePosition(QStringLiteral("7:999"), 0.5));
        QCOMPARE(replaced.size(), 1);
    }

    void selection_data() {
        QTest::addColumn<Selections>("selections");
        QTest::addColumn<QStringList>("published");
        QTest::addColumn<int>("season");
        QTest::addColumn<int>("episode");
        // Selecting season 2 and episode 4 gives one signal each. Season 2 again changes nothing,
        // so the episode is not reset to -1.
        QTest::newRow("same season publishes nothing and keeps the episode")
            << Selections{{true, 2}, {false, 4}, {true, 2}} << QStringList{"season", "episode"} << 2 << 4;
        // The season is announced before the episode it clears, so the last two signals must come
        // in this order.
        QTest::newRow("another season clears the episode")
            << Selections{{false, 4}, {true, 1}} << QStringList{"episode", "season", "episode"} << 1 << -1;
        QTest::newRow("initial season 0 and no episode")
            << Selections{{true, 0}, {false, -1}} << QStringList{} << 0 << -1;
        QTest::newRow("same episode twice")
            << Selections{{false, 3}, {false, 3}} << QStringList{"episode"} << 0 << 3;
    }

    void selection() {
        QFETCH(Selections, selections);
        QFETCH(QStringList, published);
        QFETCH(int, season);
        QFETCH(int, episode);
        QStringList changes;
        // Both signals write to one list, which also fixes their order relative to each other; two
        // separate spies would only give counts.
        connect(m_store.get(), &EpisodeStore::selectedSeasonIndexChanged, this, [&] { changes << "season"; });
        connect(m_store.get(), &EpisodeStore::selectedEpisodeIndexChanged, this,
                [&] { changes << "episode"; });
        // No series is loaded in this test, so the selected indexes are accepted without a
        // matching record.
        for (const auto& [isSeason, index] : selections) {
            if (isSeason)
                m_store->selectSeason(index);
            else
                m_store->selectEpisode(index);
        }
        QCOMPARE(changes, published);
        QCOMPARE(m_store->selectedSeasonIndex(), season);
        QCOMPARE(m_store->selectedEpisodeIndex(), episode);
    }

    void searchAndClear() {
        m_store->loadEpisodes(show(), parse(R"({"episodes":{"1":[{"id":"1"}]}})"));
        // Both indexes are moved off their initial 0 and -1, so the checks at the end prove that
        // clear() resets them.
        m_store->selectSeason(1);
        m_store->selectEpisode(2);
        QSignalSpy searches(m_store.get(), &EpisodeStore::searchTitleChanged);
        m_store->setSearchTitle(QStringLiteral("pilot"));
        m_store->setSearchTitle(QStringLiteral("pilot"));
        QCOMPARE(searches.size(), 1);
        QCOMPARE(m_store->searchTitle(), QStringLiteral("pilot"));
        m_store->clear();
        // The repeated title emitted nothing, so the second signal comes from clear() emptying the
        // title.
        QCOMPARE(searches.size(), 2);
        QVERIFY(m_store->seasons().isEmpty() && m_store->episodes().isEmpty());
        QCOMPARE(m_store->searchTitle(), QString());
        QCOMPARE(m_store->selectedSeasonIndex(), 0);
        QCOMPARE(m_store->selectedEpisodeIndex(), -1);
    }
};

// The class is declared in a source file, so its generated meta-object code has to be included
// after it.
QTEST_MAIN(TestEpisodeStore)
#include "test_episode_store.moc"
