// A viewer's way through films and series on the real programs: home → Movies → a category → a
// poster → its detail page with the cast → play → seek → leave, confirmed, with the place kept →
// the same film again, resumed → Series → a series → its first episode → the next one through the
// episode strip → leave. Screenshots of each step, the portal's log and the player's data folder
// (continue-watching and watched lists) are left in the artifacts folder.
#include "support/journey.h"

#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

} // namespace

class TestJourneyVod : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filmsAndSeriesWithTheKeyboard() {
        Journey journey(QStringLiteral("journey_vod"));
        auto logsOnFailure = qScopeGuard([&] {
            journey.finish();
            if (QTest::currentTestFailed())
                journey.printLogs();
        });
        QString error = journey.startDisplay();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        error = journey.startPortal({}, true);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        error = journey.startPlayer();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(journey.waitForPlayer("vexora.shell: home screen shown", 60000), "the home screen was not shown");
        QTest::qWait(1000);

        // Menu: search, home, live TV, movies, series… The pane opens on "all" with the keys on
        // the category rows; two rows down is the first category of the panel.
        QVERIFY(journey.keys({"Tab", "Up", "Up", "Down", "Down", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: pane: ContentsScreen", kWaitMs), "Movies did not open");
        QTest::qWait(1500);
        QVERIFY(journey.keys({"Down", "Down", "Return", "Right"}));
        QTest::qWait(2000);
        QVERIFY(Journey::colourCount(journey.screenshot("movies.png")) >= 64);

        // The first poster of the category: its detail page, with the cast from TMDB.
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: page: ContentDetailScreen", kWaitMs),
                 "the detail page did not open");
        QVERIFY2(journey.waitForPlayer("vexora.shell: movie detail: cast of", kWaitMs), "no cast came");
        QVERIFY2(!journey.playerSaid("vexora.shell: movie detail: cast of 0"), "the cast row is empty");
        QTest::qWait(2000);
        journey.screenshot("movie-detail.png");

        // Into the cast row: its first member's movies, then back.
        QVERIFY(journey.keys({"Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: page: CastMoviesScreen", kWaitMs), "no cast page");
        QTest::qWait(2500);
        journey.screenshot("cast.png");
        QVERIFY(journey.keys({"Escape"}));
        QTest::qWait(800);

        // Play, seek twice, watch a little, leave with the confirmation: the place is kept.
        QVERIFY(journey.keys({"Up", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: page: PlayerScreen", kWaitMs), "the player did not open");
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame movie", kWaitMs), "the film did not play");
        QTest::qWait(1000);
        QVERIFY(journey.keys({"Right", "Right"}));
        QTest::qWait(6000);
        QVERIFY(journey.keys({"Tab"}));
        QTest::qWait(500);
        journey.screenshot("vod-playing.png");
        QVERIFY(journey.keys({"Escape"}));
        QTest::qWait(800);
        journey.screenshot("vod-leave.png");
        QVERIFY(journey.keys({"Return"}));
        QTest::qWait(3000);

        // The same film again: the resume question, answered yes.
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(QTest::qWaitFor([&] { return journey.playerCount("vexora.playback: first frame movie") >= 2; },
                                 kWaitMs),
                 "the film did not play again");
        QVERIFY2(journey.waitForPlayer("vexora.playback: resume offered movie", kWaitMs), "no resume question");
        QTest::qWait(800);
        journey.screenshot("vod-resume.png");
        QVERIFY(journey.keys({"Return"}));
        QTest::qWait(1500);
        QVERIFY(journey.keys({"Escape"}));
        QTest::qWait(800);
        QVERIFY(journey.keys({"Return"}));
        QTest::qWait(1000);
        QVERIFY(journey.keys({"Escape"}));
        QTest::qWait(1000);

        // Back on the browser: Left hands the keys to the menu, Down is Series.
        QVERIFY(journey.keys({"Left", "Left", "Left", "Down", "Return"}));
        QVERIFY2(QTest::qWaitFor([&] { return journey.playerCount("vexora.shell: pane: ContentsScreen") >= 2; },
                                 kWaitMs),
                 "Series did not open");
        QTest::qWait(1500);
        QVERIFY(journey.keys({"Down", "Down", "Return", "Right", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: series detail: opened", kWaitMs), "no series page");
        QTest::qWait(2500);
        journey.screenshot("series-detail.png");

        // Play starts the first episode; the strip under the bar moves to the next one.
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame episode", kWaitMs), "the episode did not play");
        QTest::qWait(1000);
        QVERIFY(journey.keys({"Tab", "Down", "Return"}));
        QTest::qWait(1500);
        journey.screenshot("vod-strip.png");
        QVERIFY(journey.keys({"Right", "Return"}));
        QVERIFY2(QTest::qWaitFor([&] { return journey.playerCount("vexora.playback: first frame episode") >= 2; },
                                 kWaitMs),
                 "the next episode did not play");
        QVERIFY(journey.keys({"Escape"}));
        QTest::qWait(800);
        QVERIFY(journey.keys({"Return"}));
        QTest::qWait(1000);
        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: series detail: closed", kWaitMs), "the series page stayed");
        QTest::qWait(800);

        // Leave: Escape asks, Enter confirms.
        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: exit prompt shown", 10000), "Escape did not ask to leave");
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(QTest::qWaitFor([&] { return !journey.playerRunning(); }, 10000), "the player did not end");
        QCOMPARE(journey.player().exitCode(), 0);
        QVERIFY(journey.portalLog().contains("GET /3/movie/"));
    }
};

QTEST_GUILESS_MAIN(TestJourneyVod)
#include "test_journey_vod.moc"
