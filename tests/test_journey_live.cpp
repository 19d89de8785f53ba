// A viewer's way through live TV with the keyboard alone, on the real programs: home → Live TV →
// a category → a channel in the preview → full screen → channel up and down → side panel →
// audio tracks → picture-in-picture and back → the adult category behind the parental code →
// a channel that is not found → leave. Screenshots of each step, the portal's log and the player's
// data folder (favourites, recently viewed) are left in the artifacts folder.
#include "support/journey.h"

#include <QtTest>

namespace {

// The demo catalogue deals its 24 channels (ids 1…24) round the six live categories: News holds
// 1, 7, 13, 19, the adult category 6, 12, 18, 24; channel 12 answers 404.
constexpr int kWaitMs = 30000;

} // namespace

class TestJourneyLive : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void liveTvWithTheKeyboard() {
        Journey journey(QStringLiteral("journey_live"));
        const QString error = journey.startToHome({"--stream-fault", "12=404"}, true);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // Into the menu, down to Live TV. The pane opens on "all" and previews its first channel.
        QVERIFY(journey.keys({"Tab", "Up", "Up", "Down", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: pane: ChannelsScreen", kWaitMs),
                 "Live TV did not open");
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 1 ", kWaitMs),
                 "the preview did not play the first channel");
        const QImage screen = journey.freshScreenshot("live-screen.png", kWaitMs, 64);
        QVERIFY(Journey::colourCount(screen) >= 64);

        // Categories: recent, all, favorites, News… Down twice reaches News; its second channel
        // is 7. Enter on the channel previews it, Enter again goes full screen.
        QVERIFY(journey.keys({"Down", "Down", "Return", "Right", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 7 ", kWaitMs),
                 "channel 7 did not play");
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: live TV: full screen", kWaitMs), "no full screen");
        QVERIFY(journey.keys({"Tab"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: controls shown live 7", kWaitMs), "no control bar");
        journey.freshScreenshot("live-full.png", kWaitMs);

        // Channel up, then down again.
        QVERIFY(journey.keys({"Page_Up"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 13 ", kWaitMs),
                 "channel up did not zap");
        QVERIFY(journey.keys({"Page_Down"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.playback: first frame live 7 ", 2, kWaitMs),
                 "channel down did not zap back");
        // Switching between preview and full screen never opened channel 7 again.
        QCOMPARE(journey.playerCount("vexora.playback: opened live 7"), 2);

        // The side panel, then the audio track chooser of the two-language channel.
        QVERIFY(journey.keys({"Menu"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: side panel open live 7", kWaitMs), "no side panel");
        journey.freshScreenshot("live-side-panel.png", kWaitMs);
        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: side panel closed live 7", kWaitMs),
                 "the side panel stayed");
        QVERIFY(journey.keys({"Tab", "Left", "Left", "Left", "Left", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: track chooser open live 7", kWaitMs),
                 "no track chooser");
        journey.freshScreenshot("live-tracks.png", kWaitMs);
        QVERIFY(journey.keys({"Escape"}));

        // Picture-in-picture from the bar's last button, and back to the same window.
        QVERIFY(journey.keys({"Tab", "Right", "Right", "Right", "Right", "Right", "Right", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: picture-in-picture on", kWaitMs),
                 "no picture-in-picture");
        QVERIFY2(QTest::qWaitFor([&] { return journey.windowGeometry().width() <= 400; }, kWaitMs),
                 "the window did not shrink");
        const QImage pip = journey.freshScreenshot("live-pip.png", kWaitMs);
        QVERIFY2(pip.width() <= 400 && pip.height() <= 300,
                 qPrintable(QString("window %1x%2").arg(pip.width()).arg(pip.height())));
        QVERIFY(journey.keys({"Tab", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: picture-in-picture off", kWaitMs),
                 "picture-in-picture stayed");
        QVERIFY2(QTest::qWaitFor([&] { return journey.windowGeometry().width() > 1000; }, kWaitMs),
                 "the window did not grow back");
        QVERIFY(journey.freshScreenshot("live-after-pip.png", kWaitMs).width() > 1000);

        // Back to the lists; the adult category asks for the code: a wrong one opens nothing.
        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: live TV: preview", kWaitMs), "full screen did not end");
        QVERIFY(journey.keys({"Left", "Down", "Down", "Down", "Down", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: parental code asked", kWaitMs),
                 "no parental code asked");
        QVERIFY(journey.keys({"1", "1", "1", "1", "Return"}, 100));
        QVERIFY2(journey.waitForPlayer("vexora.shell: parental code refused", kWaitMs),
                 "a wrong code was not refused");
        journey.freshScreenshot("live-pin.png", kWaitMs);
        QVERIFY(journey.keys({"9", "2", "6", "3", "Return"}, 100));
        QVERIFY2(journey.waitForPlayer("vexora.shell: parental code accepted", kWaitMs),
                 "the right code was refused");

        // Its second channel is not found: the no-signal picture says so at once, with no re-open
        // (asking again cannot make it appear).
        QVERIFY(journey.keys({"Right", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: failed live 12 not found status 404", kWaitMs),
                 "the missing channel's status was not found out");
        QVERIFY2(journey.waitForPlayer("vexora.playback: no signal live 12", kWaitMs), "no no-signal state");
        journey.freshScreenshot("live-no-signal.png", kWaitMs);
        QCOMPARE(journey.playerCount("vexora.playback: re-opened live 12"), 0);

        // Leave: Escape asks, Enter confirms.
        const QString left = journey.leave();
        QVERIFY2(left.isEmpty(), qPrintable(left));
    }
};

QTEST_GUILESS_MAIN(TestJourneyLive)
#include "test_journey_live.moc"
