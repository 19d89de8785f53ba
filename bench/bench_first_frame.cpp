// Time from opening a loopback stream to its first decoded frame: MediaEngine against a bare
// libmpv client with the same outputs, alternating runs, medians and their ratio.
#include "core/config/app_constants.h"
#include "player/media_engine.h"
#include "support/bench_figures.h"
#include "support/portal_thread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTextStream>
#include <QTimer>

#include <mpv/client.h>

#include <algorithm>
#include <clocale>
#include <memory>
#include <vector>

namespace {

constexpr int kRuns = 15;
// Limits both kinds of run, though bareRun() looks at it only between waits of up to a second: a
// wait begun at 19 999 ms can last until 20 999 ms.
constexpr int kTimeoutMs = 20'000;

double engineRun(const QString& url) {
    MediaEngine engine(MediaEngine::Configuration::headless());
    QEventLoop loop;
    // The loop's result tells the outcome: quit() gives 0 for a restarted playback, while an error
    // or the timeout gives 1 and the run returns -1. The signals are connected before open(), so
    // none can be missed.
    QObject::connect(&engine, &MediaEngine::playbackRestarted, &loop, &QEventLoop::quit);
    QObject::connect(&engine, &MediaEngine::errorOccurred, &loop, [&] { loop.exit(1); });
    // The loop is the timer's context object, so a shot still pending when the run ends is dropped
    // with the loop.
    QTimer::singleShot(kTimeoutMs, &loop, [&] { loop.exit(1); });
    QElapsedTimer clock;
    // Started once the engine exists, just as bareRun() starts its clock after mpv_initialize(),
    // so neither figure includes setting up the player.
    clock.start();
    engine.open(MediaItem{url, {{QStringLiteral("http-user-agent"), AppConstants::USER_AGENT_DEFAULT}}});
    if (loop.exec() != 0)
        return -1;
    return double(clock.nsecsElapsed()) / 1e6;
}

double bareRun(const QString& url) {
    mpv_handle* mpv = mpv_create();
    mpv_set_option_string(mpv, "vo", "null");
    mpv_set_option_string(mpv, "ao", "null");
    mpv_initialize(mpv);
    const QByteArray address = url.toUtf8();
    // The command list must end in a null pointer, and address must keep the UTF-8 bytes alive
    // until mpv_command() returns.
    const char* command[] = {"loadfile", address.constData(), nullptr};
    QElapsedTimer clock;
    clock.start();
    // loadfile returns before the stream is open; progress arrives as events, which the loop below
    // collects.
    mpv_command(mpv, command);
    double elapsed = -1;
    while (clock.elapsed() < kTimeoutMs) {
        const mpv_event* event = mpv_wait_event(mpv, 1.0);
        if (event->event_id == MPV_EVENT_PLAYBACK_RESTART) {
            elapsed = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        // An end before any restart means that the stream did not play, so elapsed keeps its -1.
        if (event->event_id == MPV_EVENT_END_FILE)
            break;
    }
    mpv_terminate_destroy(mpv);
    return elapsed;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    // libmpv refuses to create a handle unless the numeric locale is C, and the application's
    // constructor may have changed it.
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout);
    QString error;
    const QString mediaDir = PortalThread::media(&error);
    if (mediaDir.isEmpty()) {
        out << error << Qt::endl;
        return 1;
    }

    DevPortalOptions options;
    options.mediaDir = mediaDir;
    const PortalThread server(options, PortalThread::Streams);

    const QList<QPair<QString, QString>> streams{
        {QStringLiteral("live channel (looping TS)"), server.baseUrl() + "live/demo/demo/1.ts"},
        {QStringLiteral("movie (MP4 with ranges)"), server.baseUrl() + "movie/demo/demo/1.mp4"},
    };
    int status = 0;
    for (const auto& [name, url] : streams) {
        std::vector<double> engineTimes;
        std::vector<double> bareTimes;
        for (int run = 0; run < kRuns; ++run) {
            // Both players take their turn within each run, so a slow spell of the machine touches
            // both medians.
            const double bare = bareRun(url);
            const double engine = engineRun(url);
            // If either side fails, both times are dropped, which keeps the two medians on the
            // same runs. The exit status becomes 1, but the remaining runs go on.
            if (bare < 0 || engine < 0) {
                out << name << ": run " << run << " did not reach a frame" << Qt::endl;
                status = 1;
                continue;
            }
            bareTimes.push_back(bare);
            engineTimes.push_back(engine);
        }
        if (engineTimes.empty())
            continue;
        const double engineMedian = BenchFigures::median(engineTimes);
        const double bareMedian = BenchFigures::median(bareTimes);
        // The ratio is engine over bare player: 132 ms against 120 ms gives 1.10, within the goal.
        out << name << ": MediaEngine median " << QString::number(engineMedian, 'f', 1)
            << " ms, bare libmpv median " << QString::number(bareMedian, 'f', 1) << " ms, ratio "
            << QString::number(engineMedian / bareMedian, 'f', 2) << " (goal <= 1.20, " << engineTimes.size()
            << " runs)" << Qt::endl;
    }

    return status;
}
