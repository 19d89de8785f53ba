/*
 * Runs the player end to end for a test, as a child process on a virtual X display, with a demo
 * portal as its server. The start steps build on each other: the display gives the number the
 * player and xdotool connect to, and the portal gives the base address written into the player's
 * configuration. From then on the player is driven with xdotool and observed in two ways, through
 * its collected output and through pictures read from the display's framebuffer file. Steps that
 * return a string report an error in it, and empty means success. Waiting runs the event loop,
 * which is what fills the logs, and finish() stops everything before it saves them.
 */
#include "journey.h"

#include "xwd_image.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>
#include <QSet>
#include <QTcpServer>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>

namespace {

// playerWindow() searches by this title, so it has to match the one the player sets; otherwise no
// window is found and neither keys nor text can be sent.
const QString kWindowName = QStringLiteral("Vexora 4K Player");
// The portal stands in for TMDB too; the player is given the key it accepts.
const QString kTmdbKey = QStringLiteral("journey-tmdb-key");

// The child gets SIGKILL when the test process dies, so a crashed test leaves nothing running.
void dieWithParent(QProcess& process) {
    // The modifier runs in the child between fork and exec, where little more than a bare system
    // call is allowed. The setting survives exec, but it has to be installed before start().
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

bool running(const QProcess& process) {
    return process.state() != QProcess::NotRunning;
}

// Asks the process to end, then makes it end; reads what it still had to say into `log`.
void stop(QProcess& process, QByteArray& log) {
    // Takes up to ten seconds: five for a polite end, five more after the kill. The final read
    // adds only what no readyRead handler has taken yet, so nothing is logged twice.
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
    // Listening on port 0 lets the system pick an unused port. The probe is closed again so that
    // the portal can bind that number itself; 0 means that listening failed.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace

Journey::Journey(const QString& name, QObject* parent) : QObject(parent) {
    // The journey's name is only part of the default path. When the variable is set its value is
    // used as it is, so journeys that share it write to the same directory.
    m_artifacts = qEnvironmentVariable("VEXORA_TEST_ARTIFACTS",
                                       QStringLiteral(VEXORA_BINARY_DIR "/test-artifacts/") + name);
    QDir().mkpath(m_artifacts);
    for (const char* dir : {"fb", "portal", "data", "config", "cache"})
        QDir(m_temp.path()).mkpath(QString::fromLatin1(dir));
}

Journey::~Journey() {
    // Ending the processes first completes the logs that are printed for a failed test.
    finish();
    if (QTest::currentTestFailed())
        printLogs();
}

QString Journey::dataPath() const {
    return path(QStringLiteral("data"));
}

QProcessEnvironment Journey::displayEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    return env;
}

QString Journey::startDisplay() {
    // Xvfb chooses a free display number and writes it on its standard output.
    dieWithParent(m_xvfb);
    // The framebuffer directory makes Xvfb keep the screen in a file, which grab() reads. Standard
    // output carries only the display number, so it stays separate from the error output.
    m_xvfb.start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp", "-fbdir",
                          path("fb")});
    if (!m_xvfb.waitForStarted())
        return m_xvfb.errorString();
    // Also stops waiting when Xvfb ends early; the line read below is then empty and becomes the
    // error.
    if (!QTest::qWaitFor([this] { return m_xvfb.canReadLine() || !running(m_xvfb); }, 20000))
        return QStringLiteral("Xvfb neither reported its display nor ended");
    m_xvfbLog += m_xvfb.readAllStandardError();
    const QByteArray number = m_xvfb.readLine().trimmed();
    if (number.isEmpty())
        return QStringLiteral("Xvfb did not report its display");
    // A reported 99 becomes the display name ":99".
    m_display = QLatin1Char(':') + QString::fromLatin1(number);
    // Connected only after the pending error output was read above. No event is handled in
    // between, so no text falls between the two.
    connect(&m_xvfb, &QProcess::readyReadStandardError, this,
            [this] { m_xvfbLog += m_xvfb.readAllStandardError(); });
    return {};
}

QString Journey::startPortal(const QStringList& extraArguments, bool withMedia) {
    const QString media =
        qEnvironmentVariable("VEXORA_MEDIA_DIR", QStringLiteral(VEXORA_BINARY_DIR "/media"));
    if (withMedia) {
        // Making the media may take up to five minutes. The script gets the target directory,
        // which the portal is later given to serve.
        QProcess make;
        make.start(QStringLiteral(VEXORA_SOURCE_DIR "/scripts/make-media-fixtures"), {media});
        if (!make.waitForFinished(300000) || make.exitCode() != 0)
            return QStringLiteral("the demo media could not be made: ") +
                   QString::fromUtf8(make.readAllStandardError());
    }
    const quint16 port = freePort();
    if (port == 0)
        return QStringLiteral("no free port");
    m_portalBase = QStringLiteral("http://127.0.0.1:%1").arg(port);
    dieWithParent(m_portal);
    m_portal.setProcessChannelMode(QProcess::MergedChannels);
    // Connected before the start, because the wait below looks for the ready line in m_portalLog
    // and only this handler fills it.
    connect(&m_portal, &QProcess::readyRead, this, [this] { m_portalLog += m_portal.readAll(); });
    QStringList arguments{
        "--port",
        QString::number(port),
        "--data",
        path("portal"),
        "--media",
        withMedia ? media : path("media"),
        "--catalogue",
        "demo",
        "--tmdb-key",
        kTmdbKey,
        "--playlist",
        "Demo panel=" + m_portalBase + "/get.php?username=demo&password=demo&type=m3u_plus&output=ts"};
    for (QString argument : extraArguments)
        arguments << argument.replace(QLatin1String("{base}"), m_portalBase);
    m_portal.start(VEXORA_DEVPORTAL, arguments);
    // The wait ends on the ready line or on the portal's exit, so the log is checked once more to
    // tell the two apart.
    if (!QTest::qWaitFor([this] { return m_portalLog.contains("listening on") || !running(m_portal); },
                         20000) ||
        !m_portalLog.contains("listening on"))
        return QStringLiteral("the demo portal did not start");
    return {};
}

QString Journey::startPlayer(const QStringList& arguments) {
    QProcessEnvironment environment = displayEnvironment();
    // The XDG directories keep the player's files inside the journey's own temporary directory,
    // away from those of the user running the test.
    environment.insert("XDG_DATA_HOME", path("data"));
    environment.insert("XDG_CONFIG_HOME", path("config"));
    environment.insert("XDG_CACHE_HOME", path("cache"));
    environment.insert("XDG_STATE_HOME", path("state"));
    environment.insert("QT_QPA_PLATFORM", "xcb");
    // A backend inherited from the caller's environment would otherwise decide how the player
    // draws.
    environment.remove("QT_QUICK_BACKEND");
    if (m_portalBase.isEmpty()) {
        // No portal: no configuration file either, as for a playlist of one's own.
        environment.insert("VEXORA_ENV", path("absent.env"));
    } else if (const QString error = writeConfiguration(); !error.isEmpty()) {
        return error;
    } else {
        environment.insert("VEXORA_ENV", path("demo.env"));
    }
    dieWithParent(m_player);
    m_player.setProcessEnvironment(environment);
    m_player.setProcessChannelMode(QProcess::MergedChannels);
    connect(&m_player, &QProcess::readyRead, this, [this] { m_playerLog += m_player.readAll(); });
    m_player.start(VEXORA_PLAYER, arguments);
    // Success means only that the process runs; its window may not exist yet.
    return m_player.waitForStarted() ? QString() : m_player.errorString();
}

QString Journey::writeConfiguration() {
    // The player's configuration: the example with the portal API and TMDB pointed at the portal.
    QFile example(VEXORA_SOURCE_DIR "/config/example.env");
    if (!example.open(QIODevice::ReadOnly))
        return QStringLiteral("config/example.env is missing");
    QString config = QString::fromUtf8(example.readAll());
    const QList<QPair<QString, QString>> values{{"API_URL", m_portalBase + "/api/"},
                                                {"TMDB_KEY", kTmdbKey},
                                                {"TMDB_API_URL", m_portalBase},
                                                {"TMDB_IMAGE_URL", m_portalBase},
                                                {"PORTAL_WEB_URL", m_portalBase + "/"}};
    for (const auto& [key, value] : values) {
        // Replaces whole lines, and only those the example already has. The anchor matters:
        // without it, API_URL would also match inside the TMDB_API_URL line.
        config.replace(QRegularExpression("^" + key + "=.*$", QRegularExpression::MultilineOption),
                       key + "=" + value);
    }
    QFile env(path("demo.env"));
    if (!env.open(QIODevice::WriteOnly))
        return env.errorString();
    // The file is closed when `env` goes out of scope on return, so its content is written before
    // the player starts.
    env.write(config.toUtf8());
    return {};
}

QString Journey::start(const QStringList& portalArguments, bool withMedia) {
    // The first error skips the remaining steps and is returned. Processes already started keep
    // running until finish().
    QString error = startDisplay();
    if (error.isEmpty())
        error = startPortal(portalArguments, withMedia);
    if (error.isEmpty())
        error = startPlayer();
    return error;
}

QString Journey::startToHome(const QStringList& portalArguments, bool withMedia) {
    if (const QString error = start(portalArguments, withMedia); !error.isEmpty())
        return error;
    if (!waitForPlayer("vexora.shell: home screen shown", 60000))
        return QStringLiteral("the home screen was not shown");
    // Keys sent while the page still moves in can land on the splash.
    if (colourCount(stillScreenshot({}, 30000)) < 16)
        return QStringLiteral("the home screen was not drawn");
    return {};
}

QString Journey::leave() {
    if (!keys({QStringLiteral("Escape")}))
        return QStringLiteral("the keys could not be sent");
    if (!waitForPlayer("vexora.shell: exit prompt shown", 10000))
        return QStringLiteral("Escape did not ask whether to leave");
    if (!keys({QStringLiteral("Return")}))
        return QStringLiteral("the keys could not be sent");
    // Waits for the end itself, since exit status and code mean something only afterwards. A crash
    // and a non-zero code both count as failure.
    if (!QTest::qWaitFor([this] { return !running(m_player); }, 10000))
        return QStringLiteral("the player did not end");
    if (m_player.exitStatus() != QProcess::NormalExit || m_player.exitCode() != 0)
        return QStringLiteral("the player ended with exit code %1").arg(m_player.exitCode());
    return {};
}

bool Journey::waitForPlayer(const QByteArray& line, int timeoutMs) {
    // One occurrence is enough, so a line already counted before the call succeeds at once. To
    // wait for a repeat, use waitForPlayerCount() with a higher count.
    return waitForPlayerCount(line, 1, timeoutMs);
}

bool Journey::waitForPlayerCount(const QByteArray& line, int count, int timeoutMs) {
    // The player's end stops the wait early, but the count decides: a line printed just before the
    // exit still succeeds.
    return QTest::qWaitFor([&] { return playerCount(line) >= count || !running(m_player); }, timeoutMs) &&
           playerCount(line) >= count;
}

bool Journey::xdotool(const QStringList& args, QString* output) const {
    QProcess tool;
    tool.setProcessEnvironment(displayEnvironment());
    tool.start("xdotool", args);
    // A failed call leaves `output` untouched, so callers that start with an empty string read
    // empty as failure.
    if (!tool.waitForFinished(15000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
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

bool Journey::keys(const QStringList& keys, int pauseMs) const {
    // There is no window manager: focus the window directly.
    const QString window = playerWindow();
    if (window.isEmpty() || !xdotool({"windowfocus", "--sync", window}))
        return false;
    for (const QString& key : keys) {
        if (!xdotool({"key", key}))
            return false;
        // The pause follows the last key too, and it runs the event loop, so player output is
        // collected meanwhile.
        QTest::qWait(pauseMs);
    }
    return true;
}

bool Journey::type(const QString& text) const {
    const QString window = playerWindow();
    // At 40 ms a key, 375 characters would take 15 seconds, the limit xdotool() sets for one call.
    return !window.isEmpty() && xdotool({"windowfocus", "--sync", window}) &&
           xdotool({"type", "--delay", "40", text});
}

QString Journey::playerWindow() const {
    QString windows;
    // The search itself waits for the window to appear, bounded by the time limit in xdotool(). If
    // several match, the first is used.
    xdotool({"search", "--sync", "--name", kWindowName}, &windows);
    return windows.section('\n', 0, 0);
}

QRect Journey::windowGeometry() const {
    QRect window;
    QString geometry;
    xdotool({"getwindowgeometry", "--shell", playerWindow()}, &geometry);
    static const QRegularExpression field(QStringLiteral("^(X|Y|WIDTH|HEIGHT)=(-?\\d+)$"),
                                          QRegularExpression::MultilineOption);
    // The fields may come in any order: moving the rectangle keeps its size, and setting the size
    // keeps its corner. If the call fails, the rectangle stays invalid.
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
    return window;
}

QImage Journey::grab() const {
    QString error;
    QImage screen = XwdImage::read(path("fb/Xvfb_screen0"), &error);
    if (screen.isNull()) {
        qWarning("screenshot: %s", qPrintable(error));
        return {};
    }
    const QRect window = windowGeometry();
    // Clipping to the screen avoids padding from copy(): a window 300 wide at x 1800 gives 120
    // columns of a 1920 screen. Without a valid geometry the whole screen is returned.
    return screen.copy(window.isValid() ? window & screen.rect() : screen.rect());
}

QImage Journey::save(const QImage& shot, const QString& name) const {
    if (name.isEmpty())
        return shot;
    const QString file = QDir(m_artifacts).filePath(name);
    if (!shot.save(file))
        qWarning("cannot save %s", qPrintable(file));
    qInfo("screenshot: %s", qPrintable(file));
    return shot;
}

QImage Journey::screenshot(const QString& name) const {
    return save(grab(), name);
}

QImage Journey::drawnScreenshot(const QString& name, int timeoutMs, int minColours) const {
    QDeadlineTimer deadline(timeoutMs);
    QImage shot = grab();
    // A first picture with enough colours returns without waiting. After the deadline the last one
    // is returned however few it has, so callers check it themselves.
    while (colourCount(shot) < minColours && !deadline.hasExpired()) {
        QTest::qWait(250);
        shot = grab();
    }
    return save(shot, name);
}

QImage Journey::stillScreenshot(const QString& name, int timeoutMs) const {
    return settledScreenshot(name, timeoutMs, 16, false);
}

QImage Journey::freshScreenshot(const QString& name, int timeoutMs, int minColours) const {
    return settledScreenshot(name, timeoutMs, minColours, true);
}

QImage Journey::settledScreenshot(const QString& name, int timeoutMs, int minColours, bool moving) const {
    QDeadlineTimer deadline(timeoutMs);
    QImage shot = grab();
    int changes = 0;
    int sameInARow = 0;
    while (!deadline.hasExpired()) {
        QTest::qWait(250);
        const QImage next = grab();
        if (next == shot) {
            ++sameInARow;
        } else {
            ++changes;
            sameInARow = 0;
        }
        shot = next;
        // Two equal comparisons in a row mean about half a second of stillness. With `moving`, two
        // changes since the start also suffice, for pictures that never stand still. The colour
        // minimum keeps a blank or failed grab from counting as settled; at the deadline the last
        // picture is returned regardless.
        if (colourCount(shot) >= minColours && (sameInARow >= 2 || (moving && changes >= 2)))
            break;
    }
    return save(shot, name);
}

int Journey::colourCount(const QImage& image) {
    QSet<QRgb> colours;
    // Samples every second pixel of every second row, 518400 of a 1920x1080 picture. The cast
    // needs 32-bit pixels; a null image has no rows and gives 0.
    for (int y = 0; y < image.height(); y += 2) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(line[x]);
    }
    return int(colours.size());
}

void Journey::finish() {
    // Makes a second call harmless, as the destructor calls this too.
    if (m_finished)
        return;
    m_finished = true;
    // The player goes first, while its portal and display still exist, and the display last.
    // Saving follows, when the logs are complete and the player no longer writes its data.
    stop(m_player, m_playerLog);
    stop(m_portal, m_portalLog);
    stop(m_xvfb, m_xvfbLog);
    saveArtifacts();
}

void Journey::saveArtifacts() const {
    QFile log(QDir(m_artifacts).filePath(QStringLiteral("portal.log")));
    if (log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        log.write(m_portalLog);
    QFile playerLog(QDir(m_artifacts).filePath(QStringLiteral("player.log")));
    if (playerLog.open(QIODevice::WriteOnly | QIODevice::Truncate))
        playerLog.write(m_playerLog);
    const QString copy = QDir(m_artifacts).filePath(QStringLiteral("data"));
    // QFile::copy() does not overwrite, so files from an earlier run would otherwise survive as if
    // they were new.
    QDir(copy).removeRecursively();
    const QString source = path("data");
    QDirIterator files(source, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        // Keeps the path below the source: "data/a/b" is copied to "a/b" under the target. The
        // parent directory is made first because copy() does not create it.
        const QString target = copy + file.mid(source.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

void Journey::printLogs() const {
    qInfo("--- player output ---\n%s", m_playerLog.constData());
    qInfo("--- portal log ---\n%s", m_portalLog.constData());
    qInfo("--- Xvfb log ---\n%s", m_xvfbLog.constData());
}
