// What a person waits for when the player starts: the real vexora-player against the real
// vexora-devportal on loopback, on a private Xvfb display, timed from exec to the player's own log
// lines as they arrive: the first frame of the window, the splash screen and the home screen. The
// home time is also given without the fixed waits of the start-up (the publish pause and the
// pause on the splash), which stay whatever the code does. Resident memory is read when home is
// shown, with the part that the software GL stack's libraries occupy. With VEXORA_STALL_REPORT the
// player logs every hold-up of its UI thread above 50 ms; the longest after the first frame is
// shown. "Cached" starts reuse a data folder that one earlier start filled; "first" starts begin
// with an empty one and download everything.
//
// bench_startup [--runs N] [--only NAME]
#include "state/startup_flow.h"
#include "support/bench_figures.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <optional>
#include <sys/prctl.h>
#include <vector>

namespace {

constexpr int timeoutMs = 180'000;

struct Case {
    QString name;
    QString sizes; // --catalogue-size, empty for the demo catalogue
    bool cached;
    // Measured on the code before the start-up work (exec to log line, medians of 3-4 starts).
    QString before;
};

const QList<Case> cases{
    {"demo", "", true, "splash 0.62 s, home 3.01 s, RSS 206 MB"},
    {"150k cached", "movies=100000,series=20000,channels=30000", true,
     "splash 0.50 s, home 3.90 s, RSS 360 MB (as 50000 of each)"},
    {"150k first", "movies=100000,series=20000,channels=30000", false,
     "home 8.1 s, 2.6 s of it the simulator (as 50000 of each)"},
    {"450k cached", "150000", true, "splash 0.55-0.66 s, home 6.4-6.9 s, RSS 698 MB"},
    {"450k first", "150000", false, "splash 0.65 s, home 24.5 s, RSS 768 MB"},
};

struct Sample {
    double firstFrame = -1;
    double splash = -1;
    double home = -1;
    double longestStall = 0;
    double rssMb = 0;
    double glMb = 0;
};

void dieWithParent(QProcess& process) {
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Waits for a line matching `pattern` on a process's merged output; the line, or nothing.
std::optional<QByteArray> waitForLine(QProcess& process, const QByteArray& pattern, int limitMs) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < limitMs) {
        while (process.canReadLine()) {
            const QByteArray line = process.readLine();
            if (line.contains(pattern))
                return line;
        }
        if (process.state() == QProcess::NotRunning)
            return std::nullopt;
        process.waitForReadyRead(100);
    }
    return std::nullopt;
}

quint16 freePort() {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost, 0))
        return 0;
    return probe.serverPort();
}

// Resident memory, and the part of it in the mappings of the GL libraries and drivers.
std::pair<double, double> residentMb(qint64 pid) {
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (!smaps.open(QIODevice::ReadOnly))
        return {0, 0};
    static const QRegularExpression glPath(QStringLiteral("/dri/|libLLVM|libgallium|libGL|libEGL|libglapi|"
                                                          "libdrm|libvulkan|swrast"));
    double total = 0;
    double gl = 0;
    bool inGl = false;
    for (const QByteArray& line : smaps.readAll().split('\n')) {
        if (line.isEmpty())
            continue;
        if (!line.contains(':') || line.indexOf(':') > line.indexOf(' ')) {
            inGl = glPath.match(QString::fromLatin1(line)).hasMatch();
            continue;
        }
        if (line.startsWith("Rss:")) {
            const double kb = line.mid(4).trimmed().split(' ').first().toDouble();
            total += kb / 1024;
            if (inGl)
                gl += kb / 1024;
        }
    }
    return {total, gl};
}

class Bench {
public:
    ~Bench() {
        stopPortal();
        m_xvfb.kill();
        m_xvfb.waitForFinished(5000);
    }

    QString start() {
        dieWithParent(m_xvfb);
        m_xvfb.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"});
        if (!m_xvfb.waitForStarted() || !m_xvfb.waitForReadyRead(20000))
            return QStringLiteral("Xvfb did not start");
        m_display = QLatin1Char(':') + QString::fromLatin1(m_xvfb.readLine().trimmed());
        return {};
    }

    QString startPortal(const Case& c) {
        stopPortal();
        const quint16 port = freePort();
        if (port == 0)
            return QStringLiteral("no free port");
        m_base = QStringLiteral("http://127.0.0.1:%1").arg(port);
        m_portal = std::make_unique<QProcess>();
        dieWithParent(*m_portal);
        m_portal->setProcessChannelMode(QProcess::MergedChannels);
        QStringList args{"--port", QString::number(port), "--data",
                         m_temp.filePath("portal-" + QString::number(++m_portals)), "--media",
                         m_temp.filePath("media"), "--catalogue", "demo", "--playlist",
                         "Demo panel=" + m_base + "/get.php?username=demo&password=demo&type=m3u_plus&output=ts"};
        if (!c.sizes.isEmpty())
            args << "--catalogue-size" << c.sizes;
        m_portal->start(QStringLiteral(VEXORA_DEVPORTAL), args);
        // The lists are rendered before the first player starts, so no start waits for the simulator.
        if (!waitForLine(*m_portal, "catalogue ready", timeoutMs))
            return QStringLiteral("the portal did not start or did not get its catalogue ready");
        return {};
    }

    void stopPortal() {
        if (m_portal) {
            m_portal->kill();
            m_portal->waitForFinished(5000);
            m_portal.reset();
        }
    }

    QString writeConfig() {
        QFile example(QStringLiteral(VEXORA_SOURCE_DIR "/config/example.env"));
        if (!example.open(QIODevice::ReadOnly))
            return QStringLiteral("config/example.env is missing");
        QString config = QString::fromUtf8(example.readAll());
        config.replace(QRegularExpression("^API_URL=.*$", QRegularExpression::MultilineOption),
                       "API_URL=" + m_base + "/api/");
        QFile env(m_temp.filePath("bench.env"));
        if (!env.open(QIODevice::WriteOnly))
            return env.errorString();
        env.write(config.toUtf8());
        return {};
    }

    // One start of the player with its data in `dataDir`; empty when it did not reach home.
    std::optional<Sample> runPlayer(const QString& dataDir) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("DISPLAY", m_display);
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("QT_QUICK_BACKEND");
        env.insert("VEXORA_ENV", m_temp.filePath("bench.env"));
        env.insert("VEXORA_STALL_REPORT", "1");
        env.insert("XDG_DATA_HOME", dataDir);
        env.insert("XDG_CONFIG_HOME", dataDir + "/config");
        env.insert("XDG_CACHE_HOME", dataDir + "/cache");
        QProcess player;
        dieWithParent(player);
        player.setProcessEnvironment(env);
        player.setProcessChannelMode(QProcess::MergedChannels);
        QElapsedTimer clock;
        clock.start();
        player.start(QStringLiteral(VEXORA_PLAYER), {});
        Sample sample;
        QByteArray log;
        while (sample.home < 0 && clock.elapsed() < timeoutMs && player.state() != QProcess::NotRunning) {
            player.waitForReadyRead(20);
            while (player.canReadLine()) {
                const QByteArray line = player.readLine();
                const double at = clock.nsecsElapsed() / 1e9;
                log += line;
                if (line.contains("vexora.shell: first frame"))
                    sample.firstFrame = at;
                else if (line.contains("splash screen shown"))
                    sample.splash = at;
                else if (line.contains("home screen shown")) {
                    sample.home = at;
                    const auto [rss, gl] = residentMb(player.processId());
                    sample.rssMb = rss;
                    sample.glMb = gl;
                } else if (line.contains("ui stall:") && sample.firstFrame >= 0) {
                    // Only hold-ups that began once the window was up: the one that ends with
                    // the first frame is the start itself.
                    const double ms =
                        line.mid(line.indexOf("ui stall:") + 9).trimmed().split(' ').first().toDouble();
                    if (at - ms / 1000 >= sample.firstFrame)
                        sample.longestStall = std::max(sample.longestStall, ms);
                }
            }
        }
        player.kill();
        player.waitForFinished(5000);
        if (sample.home < 0) {
            QTextStream(stderr) << "the player did not reach home; its output:\n" << log << player.readAll();
            return std::nullopt;
        }
        return sample;
    }

    QString dataDir(const QString& name) const { return m_temp.filePath(name); }

private:
    QTemporaryDir m_temp;
    QProcess m_xvfb;
    std::unique_ptr<QProcess> m_portal;
    QString m_display;
    QString m_base;
    int m_portals = 0;
};

QString seconds(double s) {
    return s < 0 ? QStringLiteral("-") : QString::number(s, 'f', 3) + QStringLiteral(" s");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    int runs = 5;
    QString only;
    for (int i = 1; i + 1 < args.size(); i += 2) {
        if (args[i] == QLatin1String("--runs"))
            runs = args[i + 1].toInt();
        else if (args[i] == QLatin1String("--only"))
            only = args[i + 1];
    }
    const double fixedWaits = StartupFlow::homePauseMs / 1000.0;

    Bench bench;
    if (const QString error = bench.start(); !error.isEmpty()) {
        QTextStream(stderr) << error << '\n';
        return 1;
    }
    out << "exec to log line, median of " << runs << " starts; fixed waits " << seconds(fixedWaits)
        << " (publish pause and splash pause)\n";
    out << "case         | first frame | splash  | home    | home - waits | longest stall | RSS at home "
           "(GL stack) | before\n";
    out.flush();
    int caseIndex = 0;
    for (const Case& c : cases) {
        ++caseIndex;
        if (!only.isEmpty() && c.name != only)
            continue;
        if (QString error = bench.startPortal(c); error.isEmpty())
            error = bench.writeConfig();
        else {
            QTextStream(stderr) << c.name << ": " << error << '\n';
            return 1;
        }
        std::vector<double> frame, splash, home, stall, rss, gl;
        const QString cachedDir = bench.dataDir(QStringLiteral("case%1-cached").arg(caseIndex));
        if (c.cached && !bench.runPlayer(cachedDir))
            return 1;
        for (int run = 0; run < runs; ++run) {
            const QString dir =
                c.cached ? cachedDir : bench.dataDir(QStringLiteral("case%1-first%2").arg(caseIndex).arg(run));
            const std::optional<Sample> sample = bench.runPlayer(dir);
            if (!sample)
                return 1;
            frame.push_back(sample->firstFrame);
            splash.push_back(sample->splash);
            home.push_back(sample->home);
            stall.push_back(sample->longestStall);
            rss.push_back(sample->rssMb);
            gl.push_back(sample->glMb);
            if (!c.cached)
                QDir(dir).removeRecursively();
        }
        out << QStringLiteral("%1 | %2 | %3 | %4 | %5 | %6 ms | %7 MB (%8 MB) | %9\n")
                   .arg(c.name, -12)
                   .arg(seconds(BenchFigures::median(frame)), 11)
                   .arg(seconds(BenchFigures::median(splash)), 7)
                   .arg(seconds(BenchFigures::median(home)), 7)
                   .arg(seconds(BenchFigures::median(home) - fixedWaits), 12)
                   .arg(BenchFigures::median(stall), 10, 'f', 0)
                   .arg(BenchFigures::median(rss), 6, 'f', 0)
                   .arg(BenchFigures::median(gl), 3, 'f', 0)
                   .arg(c.before);
        out.flush();
    }
    bench.stopPortal();
    return 0;
}
