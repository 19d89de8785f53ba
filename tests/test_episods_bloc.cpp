/*
 * Checks the bloc that loads a series' seasons and episodes and handles watched marks, resume
 * positions, selection and search. Calls return tasks that the tests wait for with
 * QCoro::waitFor(), and the outcome is read from the bloc's state and from the sequence of
 * statuses it publishes. A fresh composition, storage, content bloc and episode bloc are built
 * before each test and destroyed in reverse order. Details come from literal JSON or from a local
 * simulator server. Marks are set on the loaded records themselves, so several checks look at
 * records fetched before the action.
 */
#include "data/content/content_repository.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "state/content/content_bloc.h"
#include "state/episods/episods_bloc.h"
#include "state/localization/locale_switcher.h"
#include "state/player/player_repository.h"
#include "support/test_composition.h"

#include <QCoreApplication>
#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Statuses = QList<EpisodsProcessStatus>;
// (season flag, index) pairs sent to selectEpisod.
using EpisodSends = QList<QPair<bool, int>>;

// Returns a new record each time, because the bloc writes marks into records. Stored keys such as
// "7-1" match its id, and its icon is the fallback image in the expected lines.
std::shared_ptr<ContentModel> show() {
    auto series = std::make_shared<ContentModel>();
    series->id = QStringLiteral("7");
    series->title = QStringLiteral("Show");
    series->icon = QStringLiteral("http://127.0.0.1/show.png");
    return series;
}

// "title|icon|number" per season.
QStringList describe(const SeasonList& seasons) {
    // Turning the records into text puts all compared fields and their order into one QCOMPARE,
    // with readable output on failure.
    QStringList lines;
    for (const auto& s : seasons)
        lines.append(s->title + '|' + s->icon + '|' + s->seasonNumber);
    return lines;
}

// "id|title|icon|overview|duration|season" per episode.
QStringList describe(const EpisodList& episods) {
    // A field without a value leaves two bars side by side, so "1|T||||1" has no icon, overview or
    // duration but has season 1.
    QStringList lines;
    for (const auto& e : episods)
        lines.append(QStringList{e->id, e->title, e->icon, e->overview, e->duration, e->season}.join('|'));
    return lines;
}

// Gives an empty object for broken JSON or for a top level that is not an object; no error is
// raised.
QJsonObject parse(const QByteArray& json) {
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// The private slots are run by Qt Test, those with a _data partner once per row. Every row has its
// own init() and cleanup(), so blocs, state and storage objects start new each time.
class TestEpisodsBloc : public QObject {
    Q_OBJECT

private:
    // Owner of the services passed to both blocs. It exists only between init() and cleanup(), so
    // storage() and panelSession() must not be called earlier or later, for example from a _data
    // slot.
    std::unique_ptr<TestComposition> m_app;
    std::unique_ptr<LocaleSwitcher> m_locale;
    std::unique_ptr<EpisodsBloc> m_bloc;
    std::unique_ptr<ContentBloc> m_contentBloc;
    Statuses m_published;
    QList<ContentProcessStatus> m_contentPublished;

    StorageRepository& storage() { return m_app->services().storage; }
    PanelSession& panelSession() { return m_app->services().panel; }
    // Sets the account to the simulator's address without its last character. The server must be
    // listening already, and the contents must be loaded afterwards to come from it.
    void useDemoPanel(const DevPortalServer& server) {
        panelSession().setAccount(
            {server.baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
    }

    // Clears both lists and logs the status at each change of either bloc from now on. Calling it
    // after the loads leaves their LOADING and LOADED out of the expected lists. Call it once per
    // test, since a second connection would log each status twice.
    void record() {
        m_published.clear();
        m_contentPublished.clear();
        connect(m_bloc.get(), &BlocBase::changed, this,
                [this] { m_published.append(m_bloc->state().status); });
        connect(m_contentBloc.get(), &BlocBase::changed, this,
                [this] { m_contentPublished.append(m_contentBloc->state().status); });
    }

private Q_SLOTS:
    void initTestCase() {
        // Made-up seasons carry the localized word; German shows that it is not a fixed text.
        m_locale = std::make_unique<LocaleSwitcher>();
        // Loaded once for the whole run and kept in a member. If the German text is missing, the
        // check below fails here rather than in each row that expects "Staffel".
        m_locale->load(QStringLiteral("de"), nullptr);
        QCOMPARE(qtTrId("season"), QStringLiteral("Staffel"));
    }

    void init() {
        m_app = std::make_unique<TestComposition>();
        // The task is waited for so that storage is ready before the blocs are constructed with
        // it.
        QCoro::waitFor(storage().initDataStroage(QStringLiteral("P1")));
        const AppServices services = m_app->services();
        // Built before the episode bloc, which takes a reference to it and through it marks a
        // series as watched.
        m_contentBloc = std::make_unique<ContentBloc>(services.contents, services.player, services.storage);
        m_bloc =
            std::make_unique<EpisodsBloc>(*m_contentBloc, services.storage, services.player, services.panel);
    }

    void cleanup() {
        // The reverse of init(): the episode bloc holds on to the content bloc, and both were
        // built with services of the composition.
        m_bloc.reset();
        m_contentBloc.reset();
        m_app.reset();
    }

    // The rows pair raw details with the expected season and episode lines. Each name states the
    // rule that its row pins down.
    void panelDetails_data() {
        QTest::addColumn<QByteArray>("details");
        QTest::addColumn<QStringList>("seasons");
        QTest::addColumn<QStringList>("episods");
        const QString icon = show()->icon;
        // Season 1 is missing from the list and gets a localized title and the series icon; season
        // 2 keeps its name and cover. Episode 21 takes over that cover, and the number 11 is
        // turned into the text id "11".
        QTest::newRow("made-up season first, then the listed one")
            << QByteArray(R"({"seasons":[{"name":"Second","cover":"c2.png","season_number":2}],
                             "episodes":{"2":[{"id":"21","title":"B","season":2}],"1":[{"id":11,"title":"A","season":1}]}})")
            << QStringList{"Staffel 1|" + icon + "|1", "Second|c2.png|2"}
            << QStringList{"11|A|" + icon + "|||1", "21|B|c2.png|||2"};
        // Season One has no group and disappears. Season Two has no cover, so its icon stays
        // empty, yet its episode shows the series icon. Without a season field the episode gets 1,
        // not the group key 2.
        QTest::newRow("listed season without episodes is left out")
            << QByteArray(R"({"seasons":[{"name":"One","season_number":1},{"name":"Two","season_number":2}],
                             "episodes":{"2":[{"id":"5","title":"E"}]}})")
            << QStringList{"Two||2"} << QStringList{"5|E|" + icon + "|||1"};
        // The first episode's 3 becomes the season of the whole inner list. The second episode
        // keeps its own 4, and still only one season results.
        QTest::newRow("array of arrays keyed by the first episode's season")
            << QByteArray(
                   R"({"episodes":[[{"id":"31","title":"X","season":3},{"id":"32","title":"Y","season":4}]]})")
            << QStringList{"Staffel 3|" + icon + "|3"}
            << QStringList{"31|X|" + icon + "|||3", "32|Y|" + icon + "|||4"};
        // Text order would put "10" before "2", so the groups have to be sorted by their numeric
        // value.
        QTest::newRow("season numbers in numeric order")
            << QByteArray(R"({"episodes":{"10":[{"id":"b","title":"B"}],"2":[{"id":"a","title":"A"}]}})")
            << QStringList{"Staffel 2|" + icon + "|2", "Staffel 10|" + icon + "|10"}
            << QStringList{"a|A|" + icon + "|||1", "b|B|" + icon + "|||1"};
        // Covers both an empty and an absent title, and an episode number given as a number and as
        // text. The series title and number are joined with a hyphen: "Show" and 4 give "Show-4".
        QTest::newRow("empty title uses series title and episode number")
            << QByteArray(
                   R"({"episodes":{"1":[{"id":"1","title":"","episode_num":4},{"id":"2","episode_num":"5"}]}})")
            << QStringList{"Staffel 1|" + icon + "|1"}
            << QStringList{"1|Show-4|" + icon + "|||1", "2|Show-5|" + icon + "|||1"};
        // A list in place of the info object leaves the icon empty, whereas an episode with no
        // info at all takes the series icon.
        QTest::newRow("info as a list empties overview, duration and image")
            << QByteArray(R"({"episodes":{"1":[{"id":"1","title":"T","info":[]}]}})")
            << QStringList{"Staffel 1|" + icon + "|1"} << QStringList{"1|T||||1"};
        // The duration 1500 is kept as text in seconds. An info object without fields gives
        // duration 0 and no icon.
        QTest::newRow("info fields")
            << QByteArray(
                   R"({"episodes":{"1":[{"id":"1","title":"T","info":{"overview":"O","duration_secs":1500,"movie_image":"i.png"}},
                                                {"id":"2","title":"U","info":{}}]}})")
            << QStringList{"Staffel 1|" + icon + "|1"} << QStringList{"1|T|i.png|O|1500|1", "2|U|||0|1"};
        // A key that is not a number works if a listed season has the same season_number;
        // unlisted, the same key makes the load fail.
        QTest::newRow("group key that is no number but a listed season")
            << QByteArray(
                   R"({"seasons":[{"name":"Extras","season_number":"x"}],"episodes":{"x":[{"id":"1","title":"T"}]}})")
            << QStringList{"Extras||x"} << QStringList{"1|T|" + icon + "|||1"};
    }

    void panelDetails() {
        QFETCH(QByteArray, details);
        QFETCH(QStringList, seasons);
        QFETCH(QStringList, episods);
        const QJsonObject map = parse(details);
        // Catches a typing error in the row's JSON, which would otherwise reach the bloc as an
        // empty object and appear as a failed load.
        QVERIFY(!map.isEmpty());
        record();
        QCoro::waitFor(m_bloc->loadEpisods(show(), map));
        // Published statuses must be exactly these two. The extra parentheses are needed because
        // the macro would split its arguments at the comma inside the braces.
        QCOMPARE(m_published, (Statuses{EpisodsProcessStatus::LOADING, EpisodsProcessStatus::LOADED}));
        QCOMPARE(describe(m_bloc->state().seasons), seasons);
        QCOMPARE(describe(m_bloc->state().episods), episods);
        for (const auto& episod : m_bloc->state().episods)
            QCOMPARE(episod->seriesId, QStringLiteral("7"));
    }

    void failedLoads_data() {
        QTest::addColumn<QByteArray>("details");
        QTest::newRow("empty map") << QByteArray("{}");
        QTest::newRow("no episodes") << QByteArray(R"({"seasons":[{"name":"One","season_number":1}]})");
        QTest::newRow("episodes as text") << QByteArray(R"({"episodes":"1"})");
        QTest::newRow("group key neither number nor listed")
            << QByteArray(R"({"episodes":{"x":[{"id":"1"}]}})");
        // There is no first episode whose season could name the group.
        QTest::newRow("empty inner list") << QByteArray(R"({"episodes":[[]]})");
        QTest::newRow("episode that is not an object") << QByteArray(R"({"episodes":{"1":[5]}})");
        // Numeric ids are converted, but a number in this text field is an error, and one such
        // episode fails the whole load.
        QTest::newRow("text field of the wrong type")
            << QByteArray(R"({"episodes":{"1":[{"id":"1","container_extension":5}]}})");
    }

    void failedLoads() {
        QFETCH(QByteArray, details);
        QCoro::waitFor(m_bloc->loadEpisods(show(), parse(details)));
        // A second load with the same bad details starts from the failed state and must end there
        // again.
        QCoro::waitFor(m_bloc->loadEpisods(show(), parse(details)));
        QCOMPARE(m_bloc->state().status, EpisodsProcessStatus::FAILED);
        QVERIFY(m_bloc->state().seasons.isEmpty());
        QVERIFY(m_bloc->state().episods.isEmpty());
    }

    void m3uSeriesKeepsItsRecords() {
        panelSession().setIsM3u(true);
        auto series = show();
        series->seasons = {std::make_shared<SeasonModel>()};
        series->episodes = {std::make_shared<EpisodModel>(), std::make_shared<EpisodModel>()};
        // An empty object makes a panel series fail, so LOADED shows that in M3U mode the series'
        // own records are used instead of the details.
        QCoro::waitFor(m_bloc->loadEpisods(series, QJsonObject()));
        QCOMPARE(m_bloc->state().status, EpisodsProcessStatus::LOADED);
        // Compares shared pointers, so the state must hold the same records as the series and not
        // equal copies.
        QCOMPARE(m_bloc->state().seasons, series->seasons);
        QCOMPARE(m_bloc->state().episods, series->episodes);
    }

    void storeMarksOnLoad() {
        // Written as series-episode. Only "7-2" concerns this series; "8-1" must not make episode
        // 1 liked.
        storage().saveStringData(StorageKeys::favoriteEpisods, QStringLiteral("7-2,8-1"));
        storage().saveStringData(StorageKeys::watchedEpisods, QStringLiteral("7-1,"));
        // Written as series:episode-fraction. Of the two entries for episode 1 the first counts,
        // so its progress is 0.75 and not 0.10.
        storage().saveStringData(StorageKeys::continueWatchEpisods,
                                 QStringLiteral("7:3-0.25,7:1-0.75,7:1-0.10"));
        QCoro::waitFor(m_bloc->loadEpisods(
            show(),
            parse(
                R"({"episodes":{"1":[{"id":"1","title":"A"},{"id":"2","title":"B"},{"id":3,"title":"C"}]}})")));
        const EpisodList& episods = m_bloc->state().episods;
        QCOMPARE(episods.size(), 3);
        QCOMPARE((QList<bool>{episods[0]->liked, episods[1]->liked, episods[2]->liked}),
                 (QList<bool>{false, true, false}));
        QCOMPARE((QList<bool>{episods[0]->watched, episods[1]->watched, episods[2]->watched}),
                 (QList<bool>{true, false, false}));
        QCOMPARE((QList<double>{episods[0]->progress, episods[1]->progress, episods[2]->progress}),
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
        // The server reports 0 when it cannot listen. This has to succeed before its base URL goes
        // into the account.
        QVERIFY(server.listen() != 0);
        useDemoPanel(server);
        QCoro::waitFor(m_contentBloc->loadContents());
        const ContentList& allSeries = m_contentBloc->state().series;
        const auto found = std::find_if(allSeries.begin(), allSeries.end(),
                                        [&](const auto& s) { return s->id == seriesId; });
        // A failed check returns from the method, which keeps the end iterator from being
        // dereferenced further down.
        QVERIFY(found != allSeries.end());
        const QJsonObject details =
            QCoro::waitFor(m_app->services().contents.getDetails(ContentsType::series, seriesId));

        QCoro::waitFor(m_bloc->loadEpisods(*found, details));

        const EpisodsState& state = m_bloc->state();
        QCOMPARE(state.status, EpisodsProcessStatus::LOADED);
        QStringList titles;
        for (const auto& season : state.seasons)
            titles.append(season->title);
        QCOMPARE(titles, seasonTitles);
        // Requires at least three episodes per expected season: six for two titles, nine for
        // three.
        QVERIFY(state.episods.size() >= 3 * seasonTitles.size());
        // Each episode's season is compared with the one before as a number. The start value 1
        // also makes season 0 and unreadable text fail.
        QString lastSeason = "1";
        for (const auto& episod : state.episods) {
            QCOMPARE(episod->seriesId, seriesId);
            QVERIFY(episod->season.toInt() >= lastSeason.toInt());
            QVERIFY(!episod->icon.isEmpty());
            QVERIFY(episod->duration.toInt() > 0);
            lastSeason = episod->season;
        }
        // Seasons run from 1 upwards, so the last episode's season equals the number of titles.
        QCOMPARE(state.episods.last()->season, QString::number(seasonTitles.size()));
    }

    void firstWatchedEpisodeMarksTheSeries() {
        DevPortalOptions options;
        DevPortalServer server(options);
        PanelApi::install(server);
        QVERIFY(server.listen() != 0);
        useDemoPanel(server);
        QCoro::waitFor(m_contentBloc->loadContents());
        const auto series = m_contentBloc->state().series.first();
        QCOMPARE(series->id, QStringLiteral("1"));
        QVERIFY(!series->watched);
        QCoro::waitFor(m_bloc->loadEpisods(
            series, parse(R"({"episodes":{"1":[{"id":"100","title":"A"},{"id":"101","title":"B"}]}})")));
        // Copies the list but not the records: its entries are shared pointers, so marks that the
        // bloc sets later are visible through this copy.
        const EpisodList episods = m_bloc->state().episods;
        // An episode of series 10 says nothing about series 1.
        storage().saveStringData(StorageKeys::watchedEpisods, QStringLiteral("10-1"));
        record();

        QCoro::waitFor(m_bloc->watched(QStringLiteral("1-100")));
        QCOMPARE(m_published, (Statuses{EpisodsProcessStatus::WATCH, EpisodsProcessStatus::WATCHED}));
        QVERIFY(episods[0]->watched);
        QVERIFY(!episods[1]->watched);
        // The series pointer was taken before the mark, so the content bloc must have changed that
        // same record.
        QVERIFY(series->watched);
        QCOMPARE(storage().getStringData(StorageKeys::watchedSeries), QStringLiteral("1,"));
        // New entries are put in front of the old value, separated by a comma: "1-100" and "10-1"
        // give "1-100,10-1". With nothing stored before, the comma remains at the end, as in "1,".
        QCOMPARE(storage().getStringData(StorageKeys::watchedEpisods), QStringLiteral("1-100,10-1"));
        QCOMPARE(m_contentPublished,
                 (QList<ContentProcessStatus>{ContentProcessStatus::WATCH, ContentProcessStatus::WATCHED}));

        // Clearing the series history forgets the series, yet its watched episode still counts.
        storage().saveStringData(StorageKeys::watchedSeries, QString());
        // Although the series history is empty, "1-100" is still stored, so this is not the first
        // watched episode of series 1. The content bloc publishes nothing more and the count stays
        // at 2.
        QCoro::waitFor(m_bloc->watched(QStringLiteral("1-101")));
        QVERIFY(episods[1]->watched);
        QCOMPARE(m_contentPublished.size(), 2);
        QCOMPARE(storage().getStringData(StorageKeys::watchedEpisods), QStringLiteral("1-101,1-100,10-1"));
    }

    void seriesAlreadyWatchedIsNotSentAgain() {
        // Stored without a trailing comma, which must still be recognized as series 7.
        storage().saveStringData(StorageKeys::watchedSeries, QStringLiteral("7"));
        record();
        QCoro::waitFor(m_bloc->watched(QStringLiteral("7-100")));
        QVERIFY(m_contentPublished.isEmpty());
        // No episode loaded: the handler stops after the store step.
        QCOMPARE(m_published, Statuses{EpisodsProcessStatus::WATCH});
        QCOMPARE(storage().getStringData(StorageKeys::watchedEpisods), QStringLiteral("7-100,"));
    }

    void resumePosition() {
        QCoro::waitFor(m_bloc->loadEpisods(
            show(), parse(R"({"episodes":{"1":[{"id":"100","title":"A"},{"id":"101","title":"B"}]}})")));
        const EpisodList episods = m_bloc->state().episods;
        record();
        // The key joins series and episode with a colon, while watched keys use a hyphen. Storage
        // keeps two decimals, so 0.5 becomes 0.50.
        QCoro::waitFor(m_bloc->addToContinueEpisods(QStringLiteral("7:101"), 0.5));
        QCOMPARE(m_published, (Statuses{EpisodsProcessStatus::WATCH, EpisodsProcessStatus::WATCHED}));
        QCOMPARE(episods[1]->progress, 0.5);
        QCOMPARE(episods[0]->progress, 0.0);
        QCOMPARE(storage().getStringData(StorageKeys::continueWatchEpisods), QStringLiteral("7:101-0.50,"));
        QCoro::waitFor(m_bloc->addToContinueEpisods(QStringLiteral("7:999"), 0.5));
        // No loaded episode has the id 999, so the handler does not get to WATCHED and the state
        // keeps the status WATCH.
        QCOMPARE(m_bloc->state().status, EpisodsProcessStatus::WATCH);
    }

    void selection_data() {
        QTest::addColumn<EpisodSends>("sends");
        QTest::addColumn<Statuses>("published");
        QTest::addColumn<int>("season");
        QTest::addColumn<int>("episod");
        // The third call repeats season 2, so it adds no status and leaves episode 4 selected;
        // only the first two calls publish their pair.
        QTest::newRow("same season publishes nothing and keeps the episode")
            << EpisodSends{{true, 2}, {false, 4}, {true, 2}}
            << Statuses{EpisodsProcessStatus::SELECT_SEASON, EpisodsProcessStatus::SELECTED_SEASON,
                        EpisodsProcessStatus::SELECT_EPISOD, EpisodsProcessStatus::SELECTED_EPISOD}
            << 2 << 4;
        // Clearing the episode publishes no pair of its own: the index goes back to -1 within the
        // season change.
        QTest::newRow("another season clears the episode")
            << EpisodSends{{false, 4}, {true, 1}}
            << Statuses{EpisodsProcessStatus::SELECT_EPISOD, EpisodsProcessStatus::SELECTED_EPISOD,
                        EpisodsProcessStatus::SELECT_SEASON, EpisodsProcessStatus::SELECTED_SEASON}
            << 1 << -1;
        // These values match the initial state, so nothing is published.
        QTest::newRow("initial season 0 and no episode")
            << EpisodSends{{true, 0}, {false, -1}} << Statuses{} << 0 << -1;
        QTest::newRow("same episode twice")
            << EpisodSends{{false, 3}, {false, 3}}
            << Statuses{EpisodsProcessStatus::SELECT_EPISOD, EpisodsProcessStatus::SELECTED_EPISOD} << 0 << 3;
    }

    void selection() {
        QFETCH(EpisodSends, sends);
        QFETCH(Statuses, published);
        QFETCH(int, season);
        QFETCH(int, episod);
        record();
        // The flag decides what the index means: true selects a season, false an episode. No
        // series is loaded, so the indexes need no matching records.
        for (const auto& [isSeason, index] : sends)
            QCoro::waitFor(m_bloc->selectEpisod(isSeason, index));
        QCOMPARE(m_published, published);
        QCOMPARE(m_bloc->state().selectedSeasonIndex, season);
        QCOMPARE(m_bloc->state().selectedEpisodIndex, episod);
    }

    void searchAndClear() {
        QCoro::waitFor(m_bloc->loadEpisods(show(), parse(R"({"episodes":{"1":[{"id":"1"}]}})")));
        // Moves both indexes away from their initial values, so that the final checks show clear()
        // restoring them.
        QCoro::waitFor(m_bloc->selectEpisod(true, 1));
        QCoro::waitFor(m_bloc->selectEpisod(false, 2));
        record();
        QCoro::waitFor(m_bloc->searchTitle(QStringLiteral("pilot")));
        QCoro::waitFor(m_bloc->searchTitle(QStringLiteral("pilot")));
        QCOMPARE(m_bloc->state().searchTitle, QStringLiteral("pilot"));
        QCoro::waitFor(m_bloc->clear());
        // Two searches for the same title publish a single SEARCH; the INIT comes from clear().
        QCOMPARE(m_published, (Statuses{EpisodsProcessStatus::SEARCH, EpisodsProcessStatus::INIT}));
        const EpisodsState& state = m_bloc->state();
        QVERIFY(state.seasons.isEmpty() && state.episods.isEmpty());
        QCOMPARE(state.searchTitle, QString());
        QCOMPARE(state.selectedSeasonIndex, 0);
        QCOMPARE(state.selectedEpisodIndex, -1);
    }
};

// The generated meta-object code is included below because the class is declared in this source
// file and not in a header.
QTEST_MAIN(TestEpisodsBloc)
#include "test_episods_bloc.moc"
