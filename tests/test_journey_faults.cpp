// Broken channels on a line that allows one connection, with the keyboard alone on the real
// programs: zapping holds one stream at a time (the portal's connection log says so), a refused
// channel and one whose line is at its limit say why at once and are not retried, a provider
// error is retried and plays, a channel that ends comes back, and the lists mark what failed.
// Screenshots, the portal's log and the player's data folder are left in the artifacts folder.
#include "support/journey.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// The demo catalogue's "all" category lists channels 1…24 in order. Here 2 ends after a few
// seconds and comes back, 3 is refused, 4 answers that the line is at its limit and 5 fails
// twice with a provider error (the first open and the first retry), then plays.
constexpr int kWaitMs = 30000;

// The most connections of the line the portal ever had open at once.
int mostOpenConnections(const QByteArray& portalLog) {
    static const QRegularExpression opened(QStringLiteral("connection opened line=\\S+ .*open=(\\d+)"));
    int most = 0;
    auto it = opened.globalMatch(QString::fromUtf8(portalLog));
    while (it.hasNext())
        most = std::max(most, it.next().captured(1).toInt());
    return most;
}

} // namespace

class TestJourneyFaults : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void brokenChannelsSayWhy() {
        Journey journey(QStringLiteral("journey_faults"));
        const QString error =
            journey.startToHome({"--max-connections", "1", "--stream-fault", "2=cut:4", "--stream-fault",
                                 "3=403", "--stream-fault", "4=458", "--stream-fault", "5=flaky:2"},
                                true);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // Live TV opens on "all" and previews channel 1; the second row is channel 2.
        QVERIFY(journey.keys({"Tab", "Up", "Up", "Down", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 1 ", kWaitMs),
                 "the preview did not play the first channel");
        QVERIFY(journey.keys({"Return", "Right", "Down", "Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 2 ", kWaitMs),
                 "channel 2 did not play");
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: live TV: full screen", kWaitMs), "no full screen");

        // Channel 2 ends after a few seconds; it is opened again and plays on.
        QVERIFY2(journey.waitForPlayer("vexora.playback: failed live 2 ended", kWaitMs),
                 "channel 2 did not end");
        QVERIFY2(journey.waitForPlayerCount("vexora.playback: first frame live 2 ", 2, kWaitMs),
                 "channel 2 did not come back");

        // Refused: the reason at once, no retry.
        QVERIFY(journey.keys({"Page_Up"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: failed live 3 refused status 403", kWaitMs),
                 "channel 3's refusal was not found out");
        QVERIFY2(journey.waitForPlayer("vexora.playback: no signal live 3", kWaitMs),
                 "no reason for channel 3");
        journey.freshScreenshot("fault-403.png", kWaitMs);

        // The line at its limit: its own reason, no retry either.
        QVERIFY(journey.keys({"Page_Up"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: failed live 4 connection limit status 458", kWaitMs),
                 "channel 4's limit answer was not found out");
        QVERIFY2(journey.waitForPlayer("vexora.playback: no signal live 4", kWaitMs),
                 "no reason for channel 4");
        journey.freshScreenshot("fault-limit.png", kWaitMs);
        QCOMPARE(journey.playerCount("vexora.playback: re-opened live 3"), 0);
        QCOMPARE(journey.playerCount("vexora.playback: re-opened live 4"), 0);

        // A provider error: reconnecting, then playing.
        QVERIFY(journey.keys({"Page_Up"}));
        QVERIFY2(journey.waitForPlayer("vexora.playback: failed live 5 provider error status 500", kWaitMs),
                 "channel 5's provider error was not found out");
        QVERIFY2(journey.waitForPlayer("vexora.playback: re-opened live 5 attempt 1", kWaitMs),
                 "channel 5 was not retried");
        // Between the failed first retry and the second, "Reconnecting (1/3)" shows.
        QVERIFY2(journey.waitForPlayerCount("vexora.playback: failed live 5 provider error status 500", 2,
                                            kWaitMs),
                 "channel 5's first retry did not fail");
        journey.freshScreenshot("fault-retry.png", kWaitMs);
        QVERIFY2(journey.waitForPlayer("vexora.playback: first frame live 5 ", kWaitMs),
                 "channel 5 did not play after its retry");
        // The overlay's next one-second reading sees it playing and takes the spinner away.
        QTest::qWait(1500);
        journey.freshScreenshot("fault-retry-playing.png", kWaitMs);
        QVERIFY(!journey.playerSaid("vexora.playback: no signal live 5"));

        // Back in the lists, channels 3 and 4 carry the mark of a failed channel.
        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: live TV: preview", kWaitMs), "full screen did not end");
        journey.freshScreenshot("fault-marks.png", kWaitMs);

        QVERIFY(journey.keys({"Escape"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: exit prompt shown", 10000), "no exit prompt");
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(QTest::qWaitFor([&] { return !journey.playerRunning(); }, 10000), "the player did not end");
        journey.finish();

        // One stream of the line at a time all along, and every one of them closed by the player.
        const QByteArray log = journey.portalLog();
        QVERIFY2(log.contains("connection opened line="), "the portal logged no stream connections");
        QCOMPARE(mostOpenConnections(log), 1);
        QVERIFY(!log.contains("by=limit"));
        // A refusal is asked once: neither a retry nor a redraw asks the provider again.
        QCOMPARE(log.count("connection refused line=demo status=403"), 1);
        QCOMPARE(log.count("connection refused line=demo status=458"), 1);
    }
};

QTEST_GUILESS_MAIN(TestJourneyFaults)
#include "test_journey_faults.moc"
