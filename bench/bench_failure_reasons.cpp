// How soon a viewer learns why a channel does not play: from opening a channel the panel refuses
// (403) until the overlay has its reason, and from opening one whose provider fails (500) until
// the overlay asks to open it again, through the channel player, its overlay and a headless
// engine against the panel simulator on a thread of its own.
#include "app/app_composition.h"
#include "data/session/panel_session.h"
#include "player/media_engine.h"
#include "support/bench_figures.h"
#include "support/portal_thread.h"
#include "ui/live/channel_player_controller.h"
#include "ui/player_bar/player_control_bar_controller.h"
#include "ui/shell/app_services.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <clocale>
#include <functional>
#include <vector>

namespace {

constexpr int runs = 10;
constexpr int timeoutMs = 10'000;

// Milliseconds from opening the channel `id` at `address` until `reached` holds for its overlay;
// -1 when it never does. `signal` is the overlay's signal after which `reached` is asked.
template <typename Signal>
double untilOverlay(AppShell& app, const QString& id, const QString& address, Signal signal,
                    const std::function<bool(const PlayerControlBarController&)>& reached) {
    MediaEngine engine(MediaEngine::Configuration::headless());
    auto channel = std::make_shared<ChannelModel>();
    // The playback log and the failed-channel mark name the channel that failed.
    channel->id = id;
    channel->m3uUrl = address;
    ChannelPlayerController player;
    player.setAppShell(&app);
    player.setEngine(&engine);
    player.setChannel(channel);
    PlayerControlBarController overlay;
    overlay.setAppShell(&app);
    overlay.setEngine(&engine);
    overlay.setChannel(channel);
    QObject::connect(&overlay, &PlayerControlBarController::reloadRequested, &player,
                     &ChannelPlayerController::onReload);
    QEventLoop loop;
    QObject::connect(&overlay, signal, &loop, [&] {
        if (reached(overlay))
            loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(1); });
    QElapsedTimer timer;
    timer.start();
    overlay.componentComplete();
    player.componentComplete();
    const int result = loop.exec();
    const double ms = BenchFigures::msSince(timer);
    return result == 0 ? ms : -1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout);
    QString error;
    const QString mediaDir = PortalThread::media(&error);
    if (mediaDir.isEmpty()) {
        out << error << Qt::endl;
        return 1;
    }
    const QString refusedId = QStringLiteral("3");
    const QString failingId = QStringLiteral("5");
    DevPortalOptions options;
    options.mediaDir = mediaDir;
    options.streamFaults.insert(refusedId, *StreamFault::parse(QStringLiteral("403")));
    options.streamFaults.insert(failingId, *StreamFault::parse(QStringLiteral("500")));
    const PortalThread server(options, PortalThread::Panel | PortalThread::Streams);

    QTemporaryDir dir;
    AppComposition root({}, dir.path() + QStringLiteral("/localData"));
    QCoro::waitFor(root.openStore());
    const AppServices services = root.services();
    services.panel.setIsM3u(true);
    const QString live = server.baseUrl() + QStringLiteral("live/demo/demo/%1.ts");

    std::vector<double> refusals;
    std::vector<double> retries;
    int failed = 0;
    for (int run = 0; run < runs; ++run) {
        const double refused = untilOverlay(
            root.app(), refusedId, live.arg(refusedId), &PlayerControlBarController::playerStatusChanged,
            [](const PlayerControlBarController& overlay) { return !overlay.failureTextId().isEmpty(); });
        const double retried = untilOverlay(root.app(), failingId, live.arg(failingId),
                                            &PlayerControlBarController::reloadRequested,
                                            [](const PlayerControlBarController&) { return true; });
        if (refused < 0 || retried < 0) {
            ++failed;
            continue;
        }
        refusals.push_back(refused);
        retries.push_back(retried);
        BenchFigures::settle(100);
    }
    if (failed > 0)
        out << failed << " runs without a reason or a retry\n";
    if (refusals.empty())
        return 1;
    out << "refused stream (403) to its reason on screen (goal <= 1000 ms): "
        << BenchFigures::summary(refusals) << "\n";
    out << "provider error (500) to the first retry (goal <= 1500 ms): " << BenchFigures::summary(retries)
        << Qt::endl;
    return failed > 0 ? 1 : 0;
}
