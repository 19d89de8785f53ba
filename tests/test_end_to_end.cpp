// The user journey through the real programs: the demo portal and the player on a private Xvfb
// display. The player shows the splash, then the home screen with the demo panel's data; Escape
// opens the exit confirmation and Enter ends the player with exit code 0. Screenshots of the splash
// and of the home screen are saved as test artifacts.
#include "support/xwd_image.h"

#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>

namespace {

const QString kWindowName = QStringLiteral("Vexora 4K Player");

// The child gets SIGKILL when the test process dies, so a crashed test leaves nothing running.
void dieWithParent(QProcess& process) {
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool running(const QProcess& process) {
    return process.state() != QProcess::NotRunning;
}

// Asks the process to end, then makes it end; reads what it still had to say into `log`.
void stop(QProcess& process, QByteArray& log) {
    if (running(process)) {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
    log += process.readAll();
}

quint16 freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

int colourCount(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(line[x]);
    }
    return int(colours.size());
}

} // namespace

class TestEndToEnd : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_temp;
    QString m_artifacts;
    QString m_display;
    QProcess m_xvfb;
    QProcess m_portal;
    QProcess m_player;
    QByteArray m_xvfbLog;
    QByteArray m_portalLog;
    QByteArray m_playerLog;

    QString path(const QString& name) const { return m_temp.filePath(name); }

    QProcessEnvironment displayEnvironment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        return env;
    }

    // Runs xdotool on the test display; false when it fails. Its output goes to `output`.
    bool xdotool(const QStringList& args, QString* output = nullptr) const {
        QProcess tool;
        tool.setProcessEnvironment(displayEnvironment());
        tool.start("xdotool", args);
        if (!tool.waitForFinished(15000) || tool.exitStatus() != QProcess::NormalExit ||
            tool.exitCode() != 0) {
            tool.kill();
            tool.waitForFinished();
            qWarning("xdotool %s failed: %s", qPrintable(args.join(' ')),
                     tool.readAllStandardError().constData());
            return false;
        }
        if (output)
            *output = QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
        return true;
    }

    QString playerWindow() const {
        QString windows;
        xdotool({"search", "--sync", "--name", kWindowName}, &windows);
        return windows.section('\n', 0, 0);
    }

    // The player window's part of the Xvfb screen file, saved as `<artifacts>/<name>`.
    QImage screenshot(const QString& name) const {
        QString error;
        QImage screen = XwdImage::read(path("fb/Xvfb_screen0"), &error);
        if (screen.isNull()) {
            qWarning("screenshot: %s", qPrintable(error));
            return {};
        }
        QRect window = screen.rect();
        QString geometry;
        xdotool({"getwindowgeometry", "--shell", playerWindow()}, &geometry);
        static const QRegularExpression field(QStringLiteral("^(X|Y|WIDTH|HEIGHT)=(-?\\d+)$"),
                                              QRegularExpression::MultilineOption);
        for (auto it = field.globalMatch(geometry); it.hasNext();) {
            const auto match = it.next();
            const int value = match.captured(2).toInt();
            const QString key = match.captured(1);
            if (key == "X")
                window.moveLeft(value);
            else if (key == "Y")
                window.moveTop(value);
            else if (key == "WIDTH")
                window.setWidth(value);
            else
                window.setHeight(value);
        }
        const QImage shot = screen.copy(window & screen.rect());
        const QString file = QDir(m_artifacts).filePath(name);
        if (!shot.save(file))
            qWarning("cannot save %s", qPrintable(file));
        qInfo("screenshot: %s", qPrintable(file));
        return shot;
    }

    bool playerSaid(const QByteArray& line) const { return m_playerLog.contains(line); }

    // The portal's log and a copy of the player's data folder, beside the screenshots.
    void saveArtifacts() const {
        QFile log(QDir(m_artifacts).filePath(QStringLiteral("portal.log")));
        if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
            log.write(m_portalLog);
        const QString copy = QDir(m_artifacts).filePath(QStringLiteral("data"));
        QDir(copy).removeRecursively();
        const QString source = path("data");
        QDirIterator files(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString file = files.next();
            const QString target = copy + file.mid(source.size());
            QDir().mkpath(QFileInfo(target).path());
            QFile::copy(file, target);
        }
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_temp.isValid());
        m_artifacts = qEnvironmentVariable("VEXORA_TEST_ARTIFACTS",
                                           QStringLiteral(VEXORA_BINARY_DIR "/test-artifacts/end_to_end"));
        QVERIFY(QDir().mkpath(m_artifacts));
        for (const char* dir : {"fb", "portal", "media", "data", "config", "cache"})
            QVERIFY(QDir(m_temp.path()).mkpath(dir));
    }

    void cleanup() {
        stop(m_player, m_playerLog);
        stop(m_portal, m_portalLog);
        stop(m_xvfb, m_xvfbLog);
        saveArtifacts();
        if (QTest::currentTestFailed()) {
            qInfo("--- player output ---\n%s", m_playerLog.constData());
            qInfo("--- portal log ---\n%s", m_portalLog.constData());
            qInfo("--- Xvfb log ---\n%s", m_xvfbLog.constData());
        }
    }

    void splashThenHomeThenEscapeEnterExits() {
        // A private X display; Xvfb chooses a free number and writes it on its standard output.
        dieWithParent(m_xvfb);
        m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-fbdir",
                              path("fb")});
        QVERIFY2(m_xvfb.waitForStarted(), qPrintable(m_xvfb.errorString()));
        QVERIFY2(QTest::qWaitFor([this] { return m_xvfb.canReadLine() || !running(m_xvfb); }, 20000),
                 "Xvfb neither reported its display nor ended");
        m_xvfbLog += m_xvfb.readAllStandardError();
        const QByteArray number = m_xvfb.readLine().trimmed();
        QVERIFY2(!number.isEmpty(), "Xvfb did not report its display");
        m_display = ':' + QString::fromLatin1(number);
        connect(&m_xvfb, &QProcess::readyReadStandardError, this,
                [this] { m_xvfbLog += m_xvfb.readAllStandardError(); });

        // The demo portal with its demo catalogue and panel playlist; nothing is played, so no media.
        const quint16 port = freePort();
        QVERIFY(port != 0);
        const QString base = QStringLiteral("http://127.0.0.1:%1").arg(port);
        dieWithParent(m_portal);
        m_portal.setProcessChannelMode(QProcess::MergedChannels);
        connect(&m_portal, &QProcess::readyRead, this, [this] { m_portalLog += m_portal.readAll(); });
        m_portal.start(
            VEXORA_DEVPORTAL,
            {"--port", QString::number(port), "--data", path("portal"), "--media", path("media"),
             "--catalogue", "demo", "--playlist",
             "Demo panel=" + base + "/get.php?username=demo&password=demo&type=m3u_plus&output=ts"});
        QVERIFY2(QTest::qWaitFor(
                     [this] { return m_portalLog.contains("listening on") || !running(m_portal); }, 20000),
                 "the demo portal neither listened nor ended");
        QVERIFY2(m_portalLog.contains("listening on"), "the demo portal did not start");

        // The player's configuration: the example with the API pointed at the portal.
        QFile example(VEXORA_SOURCE_DIR "/config/example.env");
        QVERIFY(example.open(QIODevice::ReadOnly));
        QString config = QString::fromUtf8(example.readAll());
        config.replace(QRegularExpression("^API_URL=.*$", QRegularExpression::MultilineOption),
                       "API_URL=" + base + "/api/");
        QFile env(path("demo.env"));
        QVERIFY(env.open(QIODevice::WriteOnly));
        env.write(config.toUtf8());
        env.close();

        QProcessEnvironment environment = displayEnvironment();
        environment.insert("VEXORA_ENV", env.fileName());
        environment.insert("XDG_DATA_HOME", path("data"));
        environment.insert("XDG_CONFIG_HOME", path("config"));
        environment.insert("XDG_CACHE_HOME", path("cache"));
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.remove("QT_QUICK_BACKEND");
        dieWithParent(m_player);
        m_player.setProcessEnvironment(environment);
        m_player.setProcessChannelMode(QProcess::MergedChannels);
        connect(&m_player, &QProcess::readyRead, this, [this] { m_playerLog += m_player.readAll(); });
        m_player.start(VEXORA_PLAYER, {});

        // The splash, then the home screen; each gets a moment to finish drawing before its picture.
        QVERIFY2(QTest::qWaitFor(
                     [this] { return playerSaid("vexora.shell: splash screen shown") || !running(m_player); },
                     30000),
                 "the player neither showed its splash screen nor ended");
        QVERIFY2(playerSaid("vexora.shell: splash screen shown"), "the splash screen was not shown");
        QTest::qWait(1000);
        const QImage splash = screenshot("splash.png");

        QVERIFY2(QTest::qWaitFor(
                     [this] { return playerSaid("vexora.shell: home screen shown") || !running(m_player); },
                     60000),
                 "the player neither showed its home screen nor ended");
        QVERIFY2(playerSaid("vexora.shell: home screen shown"), "the home screen was not shown");
        QTest::qWait(1500);
        const QImage home = screenshot("home.png");

        // Both draw a background picture, and they are different screens.
        QVERIFY(!splash.isNull());
        QVERIFY(!home.isNull());
        QVERIFY2(colourCount(splash) >= 16,
                 qPrintable(QString("splash has %1 colours").arg(colourCount(splash))));
        QVERIFY2(colourCount(home) >= 16, qPrintable(QString("home has %1 colours").arg(colourCount(home))));
        QVERIFY(splash != home);

        // Escape asks whether to leave, Enter confirms. There is no window manager: focus it directly.
        const QString window = playerWindow();
        QVERIFY2(!window.isEmpty(), "the player window was not found");
        QVERIFY(xdotool({"windowfocus", "--sync", window}));
        QVERIFY(xdotool({"key", "Escape"}));
        QVERIFY2(QTest::qWaitFor([this] { return playerSaid("vexora.shell: exit prompt shown"); }, 10000),
                 "Escape did not ask whether to leave");
        QVERIFY(xdotool({"key", "Return"}));
        QVERIFY2(QTest::qWaitFor([this] { return !running(m_player); }, 10000), "the player did not end");
        QCOMPARE(m_player.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_player.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "test_end_to_end.moc"
