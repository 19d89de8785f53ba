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
        const QString error = journey.startToHome({}, true);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // Menu: search, home, live TV, movies, series… The pane opens on "all" with the keys on
        // the category rows; two rows down is the first category of the panel.
        QVERIFY(journey.keys({"Tab", "Up", "Up", "Down", "Down", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: pane: ContentsScreen", kWaitMs), "Movies did not open");
        QVERIFY2(journey.waitForPlayer("vexora.shell: browser: details of", kWaitMs),
                 "the browser stayed empty");
        QVERIFY(journey.keys({"Down", "Down", "Return", "Right"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: browser: details of", 2, kWaitMs),
                 "the category showed no film");
        QVERIFY(Journey::colourCount(journey.stillScreenshot("movies.png", kWaitMs)) >= 64);

        // The first poster of the category: its detail page, with the cast from TMDB.
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: page: ContentDetailScreen", kWaitMs),
                 "the detail page did not open");
        QVERIFY2(journey.waitForPlayer("vexora.shell: movie detail: cast of", kWaitMs), "no cast came");
        QVERIFY2(!journey.playerSaid("vexora.shell: movie detail: cast of 0"), "the cast row is empty");
        journey.stillScreenshot("movie-detail.png", kWaitMs);

        // Into the cast row: its first member's movies, then back.
        QVERIFY(journey.keys({"Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: page: CastMoviesScreen", kWaitMs), "no cast page");
        journey.stillScreenshot("cast.png", kWaitMs);
        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: page closed", kWaitMs), "the cast page stayed");

        // Play, seek twice, leave with the confirmation: the place is kept.
        QVERIFY(journey.keys({"Up", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: page: PlayerScreen", kWaitMs),
                 "the player did not open");
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame movie", kWaitMs),
                 "the film did not play");
        QVERIFY(journey.keys({"Right", "Right"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: playing movie", kWaitMs), "the film did not seek");
        QVERIFY(journey.keys({"Tab"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: controls shown movie", kWaitMs), "no control bar");
        journey.freshScreenshot("vod-playing.png", kWaitMs);
        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: leave asked movie", kWaitMs), "Escape did not ask");
        journey.freshScreenshot("vod-leave.png", kWaitMs);
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: closed movie", kWaitMs), "the film did not close");
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: page closed", 2, kWaitMs),
                 "the player page stayed");

        // The same film again: the resume question, answered yes.
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.playback: first frame movie", 2, kWaitMs),
                 "the film did not play again");
        QVERIFY2(journey.waitForPlayer("vexora.playback: resume offered movie", kWaitMs),
                 "no resume question");
        journey.freshScreenshot("vod-resume.png", kWaitMs);
        const int seeks = journey.playerCount("vexora.playback: playing movie");
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.playback: playing movie", seeks + 1, kWaitMs),
                 "the film did not resume");
        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.playback: leave asked movie", 2, kWaitMs),
                 "Escape did not ask");
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: page closed", 3, kWaitMs),
                 "the player page stayed");
        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: page closed", 4, kWaitMs),
                 "the detail page stayed");

        // Back on the browser: Left hands the keys to the menu, Down is Series.
        const int shown = journey.playerCount("vexora.shell: browser: details of");
        QVERIFY(journey.keys({"Left", "Left", "Left", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: pane: ContentsScreen", 2, kWaitMs),
                 "Series did not open");
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: browser: details of", shown + 1, kWaitMs),
                 "the browser showed no series");
        QVERIFY(journey.keys({"Down", "Down", "Return", "Right", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: series detail: opened", kWaitMs), "no series page");
        journey.stillScreenshot("series-detail.png", kWaitMs);

        // Play starts the first episode; the strip under the bar moves to the next one.
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame episode", kWaitMs),
                 "the episode did not play");
        QVERIFY(journey.keys({"Tab", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: episode strip open", kWaitMs), "no episode strip");
        journey.freshScreenshot("vod-strip.png", kWaitMs);
        QVERIFY(journey.keys({"Right", "Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.playback: first frame episode", 2, kWaitMs),
                 "the next episode did not play");
        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: leave asked episode", kWaitMs),
                 "Escape did not ask");
        const int closed = journey.playerCount("vexora.shell: page closed");
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: page closed", closed + 1, kWaitMs),
                 "the player page stayed");
        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: series detail: closed", kWaitMs),
                 "the series page stayed");
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: page closed", closed + 2, kWaitMs),
                 "the series page stayed");

        // Leave: Escape asks, Enter confirms.
        const QString left = journey.leave();
        QVERIFY2(left.isEmpty(), qPrintable(left));
        QVERIFY(journey.portalLog().contains("GET /3/movie/"));
    }
};

QTEST_GUILESS_MAIN(TestJourneyVod)
#include "test_journey_vod.moc"
