// Guide import figures, whole processes as a person meets them: `vexora-cli guide FILE --stats`
// against the npm parser @iptv/xmltv (bench/npm, installed there on first use) on the same
// generated 750-channel × 14-day guide, run alternately (medians of wall time, peak RSS of each
// process); then a 3000-channel × 14-day guide with vexora-cli alone, whose memory must stay
// bounded whatever the guide's size. The guides come from the demo portal's --write-guide.
//
// bench_guide [--runs N] [--guide FILE] [--large-guide FILE] [--skip-npm]
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextStream>

#include <sys/resource.h>
#include <sys/wait.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

// posix_spawnp() takes the environment as an argument, and POSIX leaves it to the program to
// declare this variable.
extern char** environ;

namespace {

// The defaults describe a program that never started: no time, no memory, no output and exit code
// -1, which the report prints as FAILED.
struct Run {
    double wallMs = 0;
    double peakMb = 0;
    int exitCode = -1;
    QByteArray output;
};

// Starts the program and waits for it with wait4, which reports that process's own peak memory.
Run run(const QStringList& command) {
    // Owns the bytes that argv points to, so it must live until the program has been spawned. It
    // is filled completely before the first pointer is taken.
    std::vector<QByteArray> storage;
    for (const QString& part : command)
        storage.push_back(part.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& part : storage)
        argv.push_back(part.data());
    argv.push_back(nullptr);
    // The output goes to a file and not a pipe: this process sits in wait4() and reads nothing
    // meanwhile, so a full pipe would block the child for good. Standard error is not redirected.
    QTemporaryFile output;
    output.open();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output.handle(), STDOUT_FILENO);
    Run result;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    // posix_spawnp() returns an error number, not -1, so anything but 0 is a failure.
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return result;
    int status = 0;
    rusage usage{};
    // The usage belongs to this child alone. getrusage() for children would give the largest peak
    // of all those waited for so far, so one big npm run would hide every later one.
    wait4(pid, &status, 0, &usage);
    result.wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    // Linux reports ru_maxrss in kilobytes: 204800 becomes 200 MB.
    result.peakMb = double(usage.ru_maxrss) / 1024.0;
    // A program ended by a signal has no exit code of its own and counts as -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The child wrote through a duplicate of this descriptor, which shares its file position, so
    // reading has to start over from the beginning.
    output.seek(0);
    result.output = output.readAll().trimmed();
    return result;
}

// Takes a copy, so sorting leaves the caller's order alone. Five values give the third, 10, 20, 30
// and 50 give 25, and an empty list gives 0.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

bool writeGuide(const QString& path, int channels, int days, QTextStream& out) {
    QProcess portal;
    portal.start(QStringLiteral(VEXORA_DEVPORTAL),
                 {"--write-guide", path, "--guide-channels", QString::number(channels), "--guide-days",
                  QString::number(days)});
    // Allows half an hour, as the large guide takes long to write. The file is checked as well as
    // the exit code, since the runs depend on it being there.
    if (!portal.waitForFinished(30 * 60 * 1000) || portal.exitCode() != 0 || !QFileInfo(path).isFile()) {
        out << "vexora-devportal --write-guide failed: " << portal.readAllStandardError()
            << "(pass --guide FILE to use a guide made elsewhere)\n";
        return false;
    }
    return true;
}

QString cliFigures(const Run& run) {
    // Output that is not a JSON object gives an empty one, so a failed run reads as zeros here.
    const QJsonObject figures = QJsonDocument::fromJson(run.output).object();
    return QStringLiteral("%1 channels, %2 programmes, %3 kept")
        .arg(figures.value("channels").toInt())
        .arg(qint64(figures.value("programmes").toDouble()))
        .arg(qint64(figures.value("kept_programmes").toDouble()));
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = app.arguments();
    const auto option = [&args](const char* name) {
        // A missing name gives -1 and the program's own name sits at 0, so only positions above 0
        // count. A name that comes last has no value and yields an empty string, just like one
        // that is absent.
        const qsizetype at = args.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < args.size() ? args[at + 1] : QString();
    };
    // toInt() gives 0 for text that is not a number, and the lower bound turns that, 0 and
    // negative counts into one run, so the medians have at least one value.
    const int runs = std::max(1, option("--runs").isEmpty() ? 5 : option("--runs").toInt());
    const bool skipNpm = args.contains(QStringLiteral("--skip-npm"));
    QTemporaryDir scratch;
    QString guide = option("--guide");
    if (guide.isEmpty()) {
        guide = scratch.filePath(QStringLiteral("guide-750x14.xml"));
        if (!writeGuide(guide, 750, 14, out))
            return 1;
    }
    const QString cli = QStringLiteral(VEXORA_CLI);
    const QString npmDir = QStringLiteral(VEXORA_SOURCE_DIR "/bench/npm");
    if (!skipNpm && !QFileInfo::exists(npmDir + QStringLiteral("/node_modules/@iptv/xmltv"))) {
        if (QProcess::execute(QStringLiteral("npm"), {"ci", "--prefix", npmDir, "--no-audit", "--no-fund"}) != 0) {
            out << "npm ci failed in bench/npm\n";
            return 1;
        }
    }

    std::vector<double> cliWall, cliPeak, npmWall, npmPeak;
    Run lastCli;
    Run lastNpm;
    // The two parsers alternate so that changes in the machine's load fall on both. Times and
    // peaks of all runs are kept, but only the last run's output and exit code are reported.
    for (int i = 0; i < runs; ++i) {
        lastCli = run({cli, "guide", guide, "--stats"});
        cliWall.push_back(lastCli.wallMs);
        cliPeak.push_back(lastCli.peakMb);
        if (!skipNpm) {
            // The npm parser needs more than node's default heap for a guide this size.
            lastNpm = run({"node", "--max-old-space-size=8192", npmDir + QStringLiteral("/xmltv.js"), guide});
            npmWall.push_back(lastNpm.wallMs);
            npmPeak.push_back(lastNpm.peakMb);
        }
    }
    out << "guide: " << guide << ", " << QFileInfo(guide).size() / (1024 * 1024) << " MB; " << runs
        << " runs each, alternating\n";
    out << "vexora-cli guide --stats: median " << qRound(median(cliWall)) << " ms, peak "
        << qRound(median(cliPeak)) << " MB (goals <= 1500 ms, <= 200 MB); " << cliFigures(lastCli)
        << (lastCli.exitCode == 0 ? "" : " FAILED") << '\n';
    if (!skipNpm) {
        out << "npm @iptv/xmltv: median " << qRound(median(npmWall)) << " ms, peak " << qRound(median(npmPeak))
            << " MB; " << lastNpm.output << (lastNpm.exitCode == 0 ? "" : " FAILED") << '\n';
        // The npm time is divided by the vexora-cli time, so a higher ratio is better: 15000 ms
        // against 1200 ms gives 12.5x.
        out << "ratio: " << QString::number(median(npmWall) / median(cliWall), 'f', 1) << "x (goal >= 10x)\n";
    }

    QString large = option("--large-guide");
    // The large guide is generated only when neither guide was named. With --guide alone this part
    // is skipped, so a run on an existing guide does not need the portal program.
    if (large.isEmpty() && !args.contains(QStringLiteral("--guide"))) {
        large = scratch.filePath(QStringLiteral("guide-3000x14.xml"));
        if (!writeGuide(large, 3000, 14, out))
            return 1;
    }
    if (!large.isEmpty()) {
        // Run once, without a median: what matters here is the peak memory, which has the same 200
        // MB goal as the smaller guide.
        const Run big = run({cli, "guide", large, "--stats"});
        out << "large guide: " << QFileInfo(large).size() / (1024 * 1024) << " MB; vexora-cli " << qRound(big.wallMs)
            << " ms, peak " << qRound(big.peakMb) << " MB (goal <= 200 MB); " << cliFigures(big)
            << (big.exitCode == 0 ? "" : " FAILED") << '\n';
    }
    // Failed parser runs and missed goals show only in the printed text; status 1 is returned when
    // a guide could not be written or npm could not install the parser.
    return 0;
}
