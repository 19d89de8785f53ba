// A viewer's way through an M3U playlist with a guide, with the keyboard alone, on the real
// programs: the playlists pane → the demo M3U list (numbers, two XMLTV guides, catch-up in
// several modes, channels that need their own header fields) → Live TV with the imported guide →
// a number dialled to a channel that plays only with its own user agent → another number → a
// past programme through the list's shift template → another through its default template.
// Screenshots of each step, the portal's log (the user agents and catch-up addresses it saw)
// and the data folder are left in the artifacts folder.
#include "support/journey.h"

#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

// The demo panel (0) and the rich M3U list (1). Its channels, in list order (entry ids 0, 1, …):
// 101 News (default template), 102 Weather, 110 Sport (append), 205 Kids (shift), 206 Music,
// 301 Docs (xc), 302 Cinema, 303 Arena (flussonic), 401 Lounge (needs its own user agent), 402,
// 403, 404, 510.
const QStringList kPortalArguments{"--playlist", "Demo M3U={base}/lists/rich.m3u"};

} // namespace

class TestJourneyM3u : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void anM3uPlaylistWithTheKeyboard() {
        Journey journey(QStringLiteral("journey_m3u"));
        const QString error = journey.startToHome(kPortalArguments, true);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(journey.waitForPlayer("vexora.shell: latest pane", kWaitMs), "no Latest pane");
        // The pointer rests on the title bar, where hovering moves no keyboard highlight.
        QVERIFY(journey.xdotool({"mousemove", "20", "20"}));

        // The playlists pane, the M3U list (second), Connect.
        QVERIFY(journey.keys({"Tab", "Down", "Down", "Down", "Down", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: pane: PlaylistScreen", kWaitMs), "no playlists pane");
        journey.stillScreenshot("m3u-playlists.png", kWaitMs);
        // The menu keeps the keys: Right enters the grid on the panel, Right again is the list.
        QVERIFY(journey.keys({"Right", "Right", "Return"}));
        QTest::qWait(500);
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: load: playlist read", kWaitMs),
                 "the M3U list did not load");
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: start-up: Home", 2, kWaitMs),
                 "the switch did not end");
        // Both guides of the list's header are imported after the lists.
        QVERIFY2(journey.waitForPlayer("vexora.shell: guide: 2 of 2", kWaitMs),
                 "the guides were not imported");
        QVERIFY2(journey.portalLog().contains("/guide/demo.xml.gz") &&
                     journey.portalLog().contains("/guide/extra.xml"),
                 "the portal did not serve both guides");
        // The guides are kept with what can be fetched again, not in the store's folder.
        QVERIFY(!QDir(journey.workPath("cache") + "/vexora/guides")
                     .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                     .isEmpty());
        QVERIFY(!QFileInfo::exists(journey.dataPath() + "/vexora/localData/guides"));

        // Live TV: the list's numbers and, for its first channel, the guide's programmes. The
        // playlists pane stays with the keys on the list: Left twice reaches the menu, Live TV
        // is four entries up.
        QVERIFY(journey.keys({"Left", "Left", "Up", "Up", "Up", "Up", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: pane: ChannelsScreen", kWaitMs),
                 "Live TV did not open");
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 0 ", kWaitMs),
                 "the preview did not play the first channel");
        QVERIFY(Journey::colourCount(journey.freshScreenshot("m3u-live.png", kWaitMs, 64)) >= 64);

        // 401 needs the user agent its list names; it plays.
        QVERIFY(journey.keys({"4", "0", "1"}, 150));
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 8 ", kWaitMs),
                 "the dialled channel 401 did not play");
        QVERIFY2(journey.portalLog().contains("channel=lounge mode=live user-agent=\"VexoraDemoBox/2.1\""),
                 "channel 401 was not asked with its own user agent");
        QVERIFY2(journey.portalLog().contains("channel=news mode=live user-agent=\"Vexora 4K Player\""),
                 "the first channel was not asked with the playlist's user agent");

        // 205, dialled and confirmed with Enter.
        QVERIFY(journey.keys({"2", "0", "5"}, 150));
        journey.screenshot("m3u-number.png");
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 3 ", kWaitMs),
                 "the dialled channel 205 did not play");

        // Its programmes: the EPG button, yesterday's tab, its first programme, played through
        // the list's shift template.
        QVERIFY(journey.keys({"Right", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: catch-up: channel", kWaitMs),
                 "the EPG button opened nothing");
        QTest::qWait(1000);
        QVERIFY(journey.keys({"Left", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame catch-up ", kWaitMs),
                 "the past programme of 205 did not play");
        journey.freshScreenshot("m3u-catchup.png", kWaitMs);
        QVERIFY2(journey.portalLog().contains("channel=kids mode=shift"), "no shift catch-up address");

        // Back to Live TV, to 101 and its default template.
        const int closed = journey.playerCount("vexora.shell: page closed");
        QVERIFY(journey.keys({"Escape", "Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: page closed", closed + 1, kWaitMs),
                 "the catch-up player did not close");
        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: page closed", closed + 2, kWaitMs),
                 "the programmes page did not close");
        QVERIFY(journey.keys({"1", "0", "1", "Return"}, 150));
        QVERIFY2(journey.waitForPlayerCount("vexora.playback: first frame live 0 ", 2, kWaitMs),
                 "the dialled channel 101 did not play");
        QVERIFY(journey.keys({"Right", "Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.shell: catch-up: channel", 2, kWaitMs),
                 "the EPG button opened nothing");
        QTest::qWait(1000);
        QVERIFY(journey.keys({"Left", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayerCount("vexora.playback: first frame catch-up ", 2, kWaitMs),
                 "the past programme of 101 did not play");
        journey.freshScreenshot("m3u-catchup-default.png", kWaitMs);
        QVERIFY2(journey.portalLog().contains("/channels/news/archive-"), "no default catch-up address");
        // An M3U playlist never asks a panel route for its guide.
        QVERIFY(!journey.portalLog().contains("get_simple_data_table"));

        // Leave: out of the player, the page, and the program.
        QVERIFY(journey.keys({"Escape", "Return"}));
        QTest::qWait(500);
        QVERIFY(journey.keys({"Escape"}));
        QTest::qWait(500);
        const QString left = journey.leave();
        QVERIFY2(left.isEmpty(), qPrintable(left));
    }
};

QTEST_GUILESS_MAIN(TestJourneyM3u)
#include "test_journey_m3u.moc"
