// The user journey through the real programs: the demo portal and the player on a private Xvfb
// display. The player shows the splash, then the home screen with the demo panel's data; Escape
// opens the exit confirmation and Enter ends the player with exit code 0. Screenshots of the splash
// and of the home screen are saved as test artifacts.
#include "support/journey.h"

#include <QtTest>

class TestEndToEnd : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void splashThenHomeThenEscapeEnterExits() {
        Journey journey(QStringLiteral("end_to_end"));
        // Nothing is played here, so no media.
        const QString error = journey.start();
        QVERIFY2(error.isEmpty(), qPrintable(error));

        // The splash, then the home screen; each picture is taken once the window shows a drawn
        // screen, the home screen's once it has come to rest.
        QVERIFY2(journey.waitForPlayer("vexora.shell: splash screen shown", 30000),
                 "the splash screen was not shown");
        const QImage splash = journey.drawnScreenshot("splash.png", 15000);
        QVERIFY2(journey.waitForPlayer("vexora.shell: home screen shown", 60000),
                 "the home screen was not shown");
        const QImage home = journey.stillScreenshot("home.png", 30000);

        // Both draw a background picture, and they are different screens.
        QVERIFY(!splash.isNull());
        QVERIFY(!home.isNull());
        QVERIFY2(Journey::colourCount(splash) >= 16,
                 qPrintable(QString("splash has %1 colours").arg(Journey::colourCount(splash))));
        QVERIFY2(Journey::colourCount(home) >= 16,
                 qPrintable(QString("home has %1 colours").arg(Journey::colourCount(home))));
        QVERIFY(splash != home);

        // Escape in the Latest pane hands the keys to the menu; there, Escape asks whether to
        // leave, Enter confirms.
        QVERIFY(journey.keys({"Escape", "Escape"}));
        QVERIFY2(journey.waitForPlayer("vexora.shell: exit prompt shown", 10000),
                 "Escape did not ask whether to leave");
        QVERIFY(journey.keys({"Return"}));
        QVERIFY2(QTest::qWaitFor([&] { return !journey.playerRunning(); }, 10000), "the player did not end");
        QCOMPARE(journey.player().exitStatus(), QProcess::NormalExit);
        QCOMPARE(journey.player().exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
