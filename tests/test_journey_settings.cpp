// A viewer's way through the playlists and the settings with the keyboard alone, on the real
// programs: the playlists pane → a playlist added through the form → a switch to the M3U
// playlist and back → the added playlist deleted → the settings pane → the language switched to
// Arabic, to Chinese and back to English → 24-hour clocks → another subtitle colour → a new PIN
// → the history cleared → a slow playlist's load, then a refresh of it, each cancelled.
// Screenshots of each step, the portal's log and the data folder are left in the artifacts
// folder; the stored preferences are read back from the data folder once the player has ended.
#include "support/journey.h"

#include <QDir>
#include <QProcess>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

// The portal's playlists: the demo panel (0), the demo M3U list (1) and a list that trickles (2);
// the add entry follows them.
const QStringList kPortalArguments{"--playlist", "Demo M3U={base}/lists/demo.m3u", "--playlist",
                                   "Slow M3U={base}/lists/demo.m3u?rate=1500"};

// A value of the player's core box, read with the diagnostics tool after the player ended.
QString coreValue(const QString& dataPath, const QString& key) {
    QProcess cli;
    cli.start(VEXORA_CLI, {"box", "get", dataPath + "/vexora/localData", "hive-vexora-box", key});
    if (!cli.waitForFinished(20000))
        return QStringLiteral("<no answer>");
    return QString::fromUtf8(cli.readAllStandardOutput()).trimmed();
}

} // namespace

class TestJourneySettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playlistsAndSettingsWithTheKeyboard() {
        Journey journey(QStringLiteral("journey_settings"));
        const QString error = journey.startToHome(kPortalArguments, true);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(journey.waitForPlayer("vexora.shell: latest pane", kWaitMs), "no Latest pane");
        // The pointer rests on the title bar, where hovering moves no keyboard highlight.
        QVERIFY(journey.xdotool({"mousemove", "20", "20"}));

        // Tab gives the menu the keys on Latest; Playlists is five entries down.
        QVERIFY(journey.keys({"Tab", "Down", "Down", "Down", "Down", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: pane: PlaylistScreen", kWaitMs), "no playlists pane");
        QVERIFY(Journey::colourCount(journey.stillScreenshot("playlists.png", kWaitMs)) >= 32);

        // The add entry follows the three playlists. The form: a name, Enter, an address, Enter
        // reaches OK, Enter saves it on the portal.
        QVERIFY(journey.keys({"Right", "Right", "Right", "Right", "Return"}));
        QTest::qWait(500);
        QVERIFY(journey.type(QStringLiteral("Added list")));
        QVERIFY(journey.keys({"Return"}));
        QVERIFY(journey.type(journey.portalBase() + QStringLiteral("/lists/demo.m3u")));
        journey.stillScreenshot("playlist-form.png", kWaitMs);
        QVERIFY(journey.keys({"Return", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: playlists: added", kWaitMs),
                 "the playlist was not added");
        journey.stillScreenshot("playlist-added.png", kWaitMs);

        // The added playlist has the keys; the M3U playlist is two to its left: Enter, Connect.
        QVERIFY(journey.keys({"Left", "Left", "Return", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: load: playlist read", kWaitMs),
                 "the M3U list did not load");
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: start-up: Home", 2, kWaitMs),
                 "the switch did not end");
        journey.stillScreenshot("playlist-m3u.png", kWaitMs);
        QVERIFY2(journey.portalLog().contains("/lists/demo.m3u"), "the portal never served the M3U list");
        // And back to the panel.
        QVERIFY(journey.keys({"Left", "Return", "Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: start-up: Home", 3, kWaitMs),
                 "the switch back did not end");
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: load: movies read", 2, kWaitMs),
                 "the panel did not load again");

        // The added playlist is the fourth: Enter, Down twice to Delete, Enter, and Yes.
        QVERIFY(journey.keys({"Right", "Right", "Right", "Return", "Down", "Down", "Return"}));
        QTest::qWait(500);
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: playlists: deleted", kWaitMs),
                 "the playlist was not deleted");
        journey.stillScreenshot("playlist-deleted.png", kWaitMs);

        // Left from the first entry to the menu; Settings is the last entry, three down.
        QVERIFY(journey.keys({"Left", "Left", "Left", "Left", "Down", "Down", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: pane: SettingScreen", kWaitMs), "no settings pane");
        QVERIFY(Journey::colourCount(journey.stillScreenshot("settings.png", kWaitMs)) >= 32);

        // The language tile is the eighth. Its list starts on English (the sixth row).
        QVERIFY(journey.keys({"Down", "Down", "Down", "Down", "Down", "Down", "Down", "Return"}));
        QTest::qWait(500);
        QVERIFY(journey.keys({"Up", "Up", "Up", "Up", "Up", "Return", "Tab", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: language ar", kWaitMs), "Arabic was not chosen");
        journey.stillScreenshot("settings-ar.png", kWaitMs);
        // Chinese is the last row: from Arabic, down twenty-four.
        QVERIFY(journey.keys({"Return"}));
        QTest::qWait(500);
        QStringList down;
        for (int row = 0; row < 24; ++row)
            down << "Down";
        QVERIFY(journey.keys(down + QStringList{"Return", "Tab", "Return"}, 120));
        QVERIFY2(journey.waitForPlayer("vexora.shell: language zh", kWaitMs), "Chinese was not chosen");
        journey.stillScreenshot("settings-zh.png", kWaitMs);
        // English is the sixth row: from Chinese, up nineteen.
        QVERIFY(journey.keys({"Return"}));
        QTest::qWait(500);
        QStringList up;
        for (int row = 0; row < 19; ++row)
            up << "Up";
        QVERIFY(journey.keys(up + QStringList{"Return", "Tab", "Return"}, 120));
        QVERIFY2(journey.waitForPlayer("vexora.shell: language en", kWaitMs), "English was not chosen again");

        // The time tile, three below: the second row is 24-hour; Tab reaches OK.
        QVERIFY(journey.keys({"Down", "Down", "Down", "Return"}));
        QTest::qWait(500);
        QVERIFY(journey.keys({"Down", "Return", "Tab", "Return"}));
        journey.stillScreenshot("settings-time.png", kWaitMs);

        // The subtitle tile, one up. Tab twice reaches the text colour's swatch; Enter opens the
        // colour wheel with its brightness under the keys: three steps darker, Enter keeps it.
        // Tab and Down reach OK.
        QVERIFY(journey.keys({"Up", "Return"}));
        QTest::qWait(500);
        QVERIFY(journey.keys({"Tab", "Tab", "Return"}));
        QTest::qWait(500);
        QVERIFY(journey.keys({"Left", "Left", "Left"}));
        journey.stillScreenshot("settings-subtitle-colour.png", kWaitMs);
        QVERIFY(journey.keys({"Return", "Tab", "Down", "Return"}));

        // The parental tile is the first: the code in use, the new one twice, OK.
        QVERIFY(journey.keys({"Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Up", "Return"}));
        QTest::qWait(500);
        QVERIFY(journey.type(QStringLiteral("9263")));
        QVERIFY(journey.keys({"Return"}));
        QVERIFY(journey.type(QStringLiteral("4826")));
        QVERIFY(journey.keys({"Return"}));
        QVERIFY(journey.type(QStringLiteral("4826")));
        QVERIFY(journey.keys({"Return", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: lock code changed", kWaitMs),
                 "the PIN was not changed");

        // Clear history, five down: all three rows marked, OK.
        QVERIFY(journey.keys({"Down", "Down", "Down", "Down", "Down", "Return"}));
        QTest::qWait(500);
        QVERIFY(journey.keys({"Return", "Down", "Return", "Down", "Return", "Tab", "Return"}));
        journey.stillScreenshot("settings-history.png", kWaitMs);

        // The slow playlist: up to the first tile, Left to the menu, Playlists three up, the third
        // entry, Connect. The load trickles; Cancel has the keys.
        QVERIFY(journey.keys({"Up", "Up", "Up", "Up", "Up", "Left", "Up", "Up", "Up", "Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: pane: PlaylistScreen", 2, kWaitMs),
                 "no playlists pane");
        QVERIFY(journey.keys({"Right", "Right", "Right", "Return", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: playlists: connect", kWaitMs),
                 "no switch to the slow list");
        QTest::qWait(3000);
        journey.screenshot("load-progress-switch.png");
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: start-up: cancelled", kWaitMs),
                 "the switch was not cancelled");

        // The menu's reload refreshes the slow playlist from the splash: its progress, Cancel.
        // Left from the slow playlist's entry to the menu, which is on Playlists; Reload is below.
        QVERIFY(journey.keys({"Left", "Left", "Left", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: splash screen shown", 2, kWaitMs), "no refresh");
        QTest::qWait(4000);
        journey.screenshot("load-progress.png");
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: start-up: cancelled", 2, kWaitMs),
                 "the refresh was not cancelled");
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: pane: PlaylistScreen", 3, kWaitMs),
                 "the playlists did not follow the cancel");
        journey.stillScreenshot("after-cancel.png", kWaitMs);

        journey.finish();
        const QString data = journey.dataPath();
        QCOMPARE(coreValue(data, "language-code"), QStringLiteral("en"));
        QCOMPARE(coreValue(data, "time-format"), QStringLiteral("24-hour"));
        QCOMPARE(coreValue(data, "lock-code"), QStringLiteral("4826"));
        // White made three steps darker.
        QVERIFY(coreValue(data, "subtitle-color") != QString::number(0xFFFFFFFFu));
        QVERIFY(!coreValue(data, "subtitle-color").isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestJourneySettings)
#include "test_journey_settings.moc"
