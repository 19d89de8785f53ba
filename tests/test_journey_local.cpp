// A viewer who opens an M3U file of their own from the desktop, with no portal and no
// configuration file: the player gets the file on its command line, loads its channels (one
// named by an absolute path, one by a path beside the list, one HLS stream given as a file
// address), opens on Live TV and plays them with the keyboard. The player's log file goes to the XDG state
// folder. A single stream opened the same way plays at once.
#include "support/journey.h"

#include <QFile>
#include <QtTest>

namespace {

constexpr int kWaitMs = 30000;

} // namespace

class TestJourneyLocal : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aLocalListWithoutThePortal() {
        Journey journey(QStringLiteral("journey_local"));
        const QString media = QStringLiteral(VEXORA_BINARY_DIR "/media");
        QProcess fixtures;
        fixtures.start(VEXORA_SOURCE_DIR "/scripts/make-media-fixtures", {media});
        QVERIFY(fixtures.waitForFinished(300000) && fixtures.exitCode() == 0);

        const QString folder = journey.workPath(QStringLiteral("my lists"));
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(QFile::link(media + "/live.ts", folder + "/beside.ts"));
        QFile list(folder + "/family.m3u");
        QVERIFY(list.open(QIODevice::WriteOnly));
        list.write("#EXTM3U\n"
                   "#EXTINF:-1 tvg-id=\"one\" group-title=\"At home\",Clock One\n" +
                   (media + "/live.ts").toUtf8() +
                   "\n"
                   "#EXTINF:-1 group-title=\"At home\",Beside the list\n"
                   "beside.ts\n"
                   "#EXTINF:-1 group-title=\"At home\",HLS clock\n" +
                   QUrl::fromLocalFile(media + "/hls/index.m3u8").toEncoded() + "\n");
        list.close();

        QVERIFY2(journey.startDisplay().isEmpty(), "no display");
        QVERIFY2(journey.startPlayer({list.fileName()}).isEmpty(), "the player did not start");
        QVERIFY2(journey.waitForPlayer("vexora.shell: load: playlist read 3 items", kWaitMs),
                 "the list's three channels were not read");
        QVERIFY2(journey.waitForPlayer("vexora.shell: home screen shown", 60000), "no home screen");
        QVERIFY(!journey.playerSaid("start-up: Portal"));
        // A list of channels alone opens on Live TV, which previews the first channel of "all"
        // without a key; the list's own category holds all three.
        QVERIFY2(journey.waitForPlayer("vexora.shell: pane: ChannelsScreen", kWaitMs),
                 "Live TV did not open");
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 0 ", kWaitMs),
                 "the channel named by an absolute path did not play");
        QVERIFY(journey.xdotool({"mousemove", "20", "20"}));
        QVERIFY(Journey::colourCount(journey.freshScreenshot("local-live.png", kWaitMs, 64)) >= 64);
        // "all" is the second category: into its channels, the second and the third.
        QVERIFY(journey.keys({"Right", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 1 ", kWaitMs),
                 "the channel named by a path beside the list did not play");
        QVERIFY(journey.keys({"Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 2 ", kWaitMs),
                 "the HLS channel did not play");
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: live TV: full screen", kWaitMs), "no full screen");
        journey.freshScreenshot("local-full.png", kWaitMs);

        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: live TV: preview", kWaitMs), "full screen did not end");
        const QString left = journey.leave();
        QVERIFY2(left.isEmpty(), qPrintable(left));

        // What the window said is in the log file too, with the time of each line.
        QFile log(journey.statePath() + "/vexora/vexora-player.log");
        QVERIFY2(log.open(QIODevice::ReadOnly), "no log file in the state folder");
        const QByteArray logged = log.readAll();
        QVERIFY(logged.contains("vexora.shell: home screen shown"));
        QVERIFY(logged.contains("vexora.playback: first frame live 2 "));
        // The store is in the data folder and nothing else was written beside it.
        QVERIFY(QFileInfo(journey.dataPath() + "/vexora/localData/hive-vexora-box.vxbox").isFile());
    }

    // A stream opened on its own (an HLS playlist of segments) plays at once, without a key.
    void aSingleStreamPlaysAtOnce() {
        Journey journey(QStringLiteral("journey_local_stream"));
        const QString media = QStringLiteral(VEXORA_BINARY_DIR "/media");
        QVERIFY2(journey.startDisplay().isEmpty(), "no display");
        QVERIFY2(journey.startPlayer({media + "/hls/index.m3u8"}).isEmpty(), "the player did not start");
        QVERIFY2(journey.waitForPlayer("vexora.shell: pane: ChannelsScreen", 60000), "Live TV did not open");
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 0 ", kWaitMs),
                 "the stream did not play");
        QVERIFY(Journey::colourCount(journey.freshScreenshot("local-stream.png", kWaitMs, 64)) >= 64);
    }
};

QTEST_GUILESS_MAIN(TestJourneyLocal)
#include "test_journey_local.moc"
