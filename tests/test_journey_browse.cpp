// A viewer's way through the browsing panes with the keyboard alone, on the real programs: the
// Latest pane after the splash → a movie's page and back → Search, typing a title → a channel
// result opens Live TV on it → Catch-up: a category, an archive channel, yesterday's tab, a past
// programme played full screen → back → Live TV's EPG button on an archive channel. Screenshots
// of each step, the portal's log (with the timeshift request) and the data folder are left in the
// artifacts folder.
#include "support/journey.h"

#include <QtTest>

namespace {

// The demo panel's 24 channels: every third (1, 4, 7, …) keeps an archive. "si" is in the
// channels Music 24 (id 4) and Music HD, in movies such as The Silent River and in series.
constexpr int kWaitMs = 30000;

} // namespace

class TestJourneyBrowse : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void browsingWithTheKeyboard() {
        Journey journey(QStringLiteral("journey_browse"));
        const QString error = journey.startToHome({}, true);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // After the splash: the Latest pane with its two rows, the newest movie chosen.
        QVERIFY2(journey.waitForPlayer("vexora.shell: latest pane", kWaitMs), "no Latest pane");
        QVERIFY(Journey::colourCount(journey.stillScreenshot("latest.png", kWaitMs)) >= 64);

        // Enter opens the chosen movie's page; Escape comes back to the pane.
        QVERIFY(journey.keys({"Right", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: page: ContentDetailScreen", kWaitMs),
                 "the movie page did not open");
        journey.stillScreenshot("latest-movie.png", kWaitMs);
        QVERIFY(journey.keys({"Escape"}));
        journey.stillScreenshot("latest-back.png", kWaitMs);

        // Tab hands the keys to the menu, on the Latest entry; Up is Search.
        QVERIFY(journey.keys({"Tab", "Up", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: search pane", kWaitMs), "no search pane");
        QVERIFY(journey.keys({"s", "i"}));
        QVERIFY(Journey::colourCount(journey.stillScreenshot("search.png", kWaitMs)) >= 64);

        // Down leaves the box for the first channel result, Music 24; Enter shows it in Live TV.
        QVERIFY(journey.keys({"Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: pane: ChannelsScreen", kWaitMs),
                 "Live TV did not open");
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 4 ", kWaitMs),
                 "Live TV did not play the channel found");
        journey.freshScreenshot("search-channel.png", kWaitMs, 64);

        // Music 24 keeps an archive: Right to the channels, Right to the EPG button, Enter opens
        // its programmes on a page; Escape comes back.
        QVERIFY(journey.keys({"Right", "Right", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: catch-up: channel", kWaitMs),
                 "the EPG button opened nothing");
        QVERIFY(Journey::colourCount(journey.stillScreenshot("catchup-channel.png", kWaitMs)) >= 64);
        QVERIFY(journey.keys({"Escape"}));
        journey.freshScreenshot("catchup-channel-back.png", kWaitMs);

        // Left twice, from the channels to the categories to the menu (on Search); Catch-up is
        // five entries down.
        QVERIFY(journey.keys({"Left", "Left", "Down", "Down", "Down", "Down", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: catch-up: browse", kWaitMs), "no catch-up pane");
        // Right chooses the first category, Right its first archive channel; Left on the day tabs
        // goes to the day before, Down to its first programme.
        QVERIFY(journey.keys({"Right", "Right"}));
        QTest::qWait(1000);
        QVERIFY(journey.keys({"Left", "Down"}));
        QVERIFY(Journey::colourCount(journey.stillScreenshot("catchup.png", kWaitMs)) >= 64);

        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: page: CatchUpPlayer", kWaitMs), "no catch-up player");
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame catch-up ", kWaitMs),
                 "the past programme did not play");
        journey.freshScreenshot("catchup-playing.png", kWaitMs);
        QVERIFY2(journey.portalLog().contains("/streaming/timeshift.php"), "no timeshift request");

        // Escape asks whether to stop, Enter leaves the player; Left from the first tile, the
        // channels and the categories reaches the menu; Live TV is three up.
        const int closed = journey.playerCount("vexora.shell: page closed");
        QVERIFY(journey.keys({"Escape", "Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: page closed", closed + 1, kWaitMs),
                 "the catch-up player did not close");
        journey.stillScreenshot("catchup-back.png", kWaitMs);
        QVERIFY(journey.keys({"Left", "Left", "Left", "Up", "Up", "Up", "Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: pane: ChannelsScreen", 2, kWaitMs),
                 "Live TV did not open again");
        journey.freshScreenshot("live-again.png", kWaitMs, 64);

        // Leave: Escape asks, Enter confirms.
        const QString left = journey.leave();
        QVERIFY2(left.isEmpty(), qPrintable(left));
    }
};

QTEST_GUILESS_MAIN(TestJourneyBrowse)
#include "test_journey_browse.moc"
