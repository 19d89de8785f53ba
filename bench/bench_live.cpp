// Live TV figures over 30 000 channels in 300 categories, cached in the playlist's data box and
// loaded the way a content load does: opening the live TV screen, switching a category and one
// keystroke in the channel search box, each timed from the call until the list models show the
// result. Then zapping: from the channel-up request of the player's control layer to the next
// channel's first frame through the screen, the channel player and the shared engine, against a
// bare headless engine opening the same addresses, alternating runs, on the panel simulator's
// looping live route. The line allows one connection, as many do: the side that rests is stopped,
// and the portal's connection log shows whether a stream was ever knocked out or refused. Exits
// non-zero when one was, or when the content load does not list every channel.
#include "app/app_composition.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "player/media_engine.h"
#include "state/content/content_store.h"
#include "support/bench_figures.h"
#include "support/cached_catalogue.h"
#include "support/connection_log.h"
#include "support/portal_thread.h"
#include "ui/live/channel_player_controller.h"
#include "ui/live/channels_screen_controller.h"
#include "ui/player_bar/player_control_bar_controller.h"
#include "ui/shell/app_services.h"
#include "ui/video/video_surface.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int channelCount = 30000;
constexpr int categoryCount = 300;
constexpr int zapRuns = 100;
constexpr int timeoutMs = 20'000;
// Time for a stopped engine's connection to reach the portal as closed.
constexpr int closeTimeoutMs = 5'000;
// Time for the guide of a new channel to arrive before the next run starts.
constexpr int settleMs = 400;

// Milliseconds from `start` until the engine shows the first frame of what it opens; -1 when
// none comes.
double untilFirstFrame(MediaEngine& engine, const std::function<void()>& start) {
    QEventLoop loop;
    QObject::connect(&engine, &MediaEngine::playbackRestarted, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(1); });
    QElapsedTimer timer;
    timer.start();
    start();
    if (loop.exec() != 0)
        return -1;
    return BenchFigures::msSince(timer);
}

// The data box holds the catalogue as a previous load left it: nothing but the guide and the
// streams is asked of the panel.
void cacheCatalogue(StorageRepository& storage, const QString& base, QTextStream& out) {
    const qint64 bytes =
        CachedCatalogue::store(storage, {.channels = channelCount, .liveCategories = categoryCount}, base);
    out << "cached lists: " << bytes / 1048576.0 << " MB\n";
}

void screenFigures(AppShell& app, const ContentStore& store, QTextStream& out) {
    std::vector<double> opens;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto screen = std::make_unique<ChannelsScreenController>(MediaEngine::Configuration::headless());
        screen->setAppShell(&app);
        screen->componentComplete();
        opens.push_back(BenchFigures::msSince(timer));
        if (screen->channels()->count() != channelCount)
            out << "open run " << run << ": " << screen->channels()->count() << " channels listed\n";
        screen.reset();
        BenchFigures::settle(100);
    }
    out << "open the live TV screen (goal <= 150 ms): first " << QString::number(opens.front(), 'f', 2)
        << " ms, " << BenchFigures::summary(opens) << Qt::endl;

    ChannelsScreenController screen(MediaEngine::Configuration::headless());
    screen.setAppShell(&app);
    screen.componentComplete();
    std::vector<double> switches;
    for (int run = 0; run < 60; ++run) {
        const int row = run % 10 == 9 ? 1 : CategoryOrder::fixedRows + run * 37 % categoryCount;
        QElapsedTimer timer;
        timer.start();
        screen.selectCategory(row);
        switches.push_back(BenchFigures::msSince(timer));
        const int expected = row == 1 ? channelCount : channelCount / categoryCount;
        if (screen.channels()->count() != expected)
            out << "category run " << run << ": " << screen.channels()->count() << " channels listed\n";
    }
    out << "switch a category (goal <= 50 ms): " << BenchFigures::summary(switches) << Qt::endl;

    // Typed into "all", the longest list.
    screen.selectCategory(1);
    const QStringList words{QStringLiteral("news 2"), QStringLiteral("sport hd"),
                            QStringLiteral("kids plus 4"), QStringLiteral("weather live 7"),
                            QStringLiteral("zz")};
    // The store publishes the text at once and the list models follow before the call returns.
    const auto searched = [&](const QString& text) {
        QElapsedTimer timer;
        timer.start();
        screen.searchChannels(text);
        return store.searchText() == text ? BenchFigures::msSince(timer) : -1.0;
    };
    std::vector<double> strokes;
    for (const QString& word : words) {
        for (int length = 1; length <= word.size(); ++length) {
            const double ms = searched(word.left(length));
            if (ms >= 0)
                strokes.push_back(ms);
            if (screen.channels()->searchText() != word.left(length))
                out << "the channel list did not follow \"" << word.left(length) << "\"\n";
        }
        searched(QString());
    }
    out << "one keystroke in the channel search over " << channelCount
        << " channels (goal <= 16 ms median): " << BenchFigures::summary(strokes) << Qt::endl;
}

// What the zaps came to, as the engines saw it; the portal's connection log tells the rest.
struct ZapOutcome {
    int zaps = 0;
    int withoutFrame = 0;
    QStringList failures; // the engines' failures, "side cause status"
};

// Stops the resting engine and waits until the portal has seen its connection go, so that the
// timed side opens on a line where only its own stream may still be open.
bool rest(MediaEngine& resting, const MediaEngine& active, ConnectionLog& log) {
    resting.stop();
    return log.waitUntilOpenAtMost(active.openedMedia().isEmpty() ? 0 : 1, closeTimeoutMs);
}

bool zapFigures(AppShell& app, const AppServices& services, ConnectionLog& log, QTextStream& out) {
    ChannelsScreenController screen(MediaEngine::Configuration::headless());
    screen.setAppShell(&app);
    screen.componentComplete();
    // "All": enough channels for every zap to move on to the next.
    screen.selectCategory(1);
    screen.selectChannel(0);
    MediaEngine& shared = *screen.engine();

    // Wired as the live page wires them.
    ChannelPlayerController player;
    player.setAppShell(&app);
    player.setEngine(&shared);
    player.setChannel(screen.channel());
    PlayerControlBarController overlay;
    overlay.setAppShell(&app);
    overlay.setEngine(&shared);
    overlay.setChannel(screen.channel());
    QObject::connect(&screen, &ChannelsScreenController::channelChanged, &player, [&] {
        player.setChannel(screen.channel());
        overlay.setChannel(screen.channel());
    });
    QObject::connect(&overlay, &PlayerControlBarController::skipRequested, &player,
                     [&](bool forward) { player.onSkip(forward); });
    QObject::connect(&player, &ChannelPlayerController::skipRequested, &screen,
                     [&](bool forward) { screen.skip(forward); });

    MediaEngine bare(MediaEngine::Configuration::headless());
    ZapOutcome outcome;
    const auto recordFailures = [&outcome](const MediaEngine& engine, const QString& side) {
        QObject::connect(
            &engine, &MediaEngine::failed, &engine, [&outcome, side](const PlaybackFailure& failure) {
                outcome.failures
                    << QStringLiteral("%1 %2 %3").arg(side, failure.causeName()).arg(failure.httpStatus);
            });
    };
    recordFailures(shared, QStringLiteral("zap"));
    recordFailures(bare, QStringLiteral("bare"));

    if (untilFirstFrame(shared, [&] { player.componentComplete(); }) < 0) {
        out << "zap: the first channel did not play\n";
        return false;
    }

    const auto media = [&](const QString& id) {
        return MediaItem{services.player.getPlayUrl(QStringLiteral("live"), id, QStringLiteral("ts")),
                         {{QStringLiteral("http-user-agent"), services.panel.userAgent()}}};
    };
    std::vector<double> zaps;
    std::vector<double> bares;
    int lingering = 0;
    QElapsedTimer total;
    total.start();
    for (int run = 0; run < zapRuns; ++run) {
        const auto next = screen.channels()->recordAt(screen.selectedChannelIndex() + 1);
        if (!next)
            break;
        const auto zap = [&] {
            if (!rest(bare, shared, log))
                ++lingering;
            const double ms = untilFirstFrame(shared, [&] { overlay.onSkip(true); });
            BenchFigures::settle(settleMs);
            return ms;
        };
        const auto openBare = [&] {
            if (!rest(shared, bare, log))
                ++lingering;
            bare.play();
            const double ms = untilFirstFrame(bare, [&] { bare.open(media(next->id)); });
            BenchFigures::settle(settleMs);
            return ms;
        };
        double zapMs = 0;
        double bareMs = 0;
        // Either side goes first as often as the other.
        if (run % 2 == 0) {
            zapMs = zap();
            bareMs = openBare();
        } else {
            bareMs = openBare();
            zapMs = zap();
        }
        ++outcome.zaps;
        if (zapMs < 0 || bareMs < 0 || screen.channel()->id != next->id) {
            ++outcome.withoutFrame;
            continue;
        }
        zaps.push_back(zapMs);
        bares.push_back(bareMs);
    }
    shared.stop();
    bare.stop();
    log.waitUntilOpenAtMost(0, closeTimeoutMs);

    out << "zaps on a line that allows one connection: " << outcome.zaps << " in "
        << QString::number(total.elapsed() / 1000.0, 'f', 1) << " s\n";
    out << "  streams without a first frame (goal 0): " << outcome.withoutFrame << "\n";
    out << "  streams refused (goal 0): " << log.refusals() << " by the portal, " << outcome.failures.size()
        << " failures reported by the engines"
        << (outcome.failures.isEmpty()
                ? QString()
                : QStringLiteral(" (") + outcome.failures.join(QStringLiteral(", ")) + QLatin1Char(')'))
        << "\n";
    out << "  connections closed by the limit (goal 0): " << log.limitCloses() << "\n";
    out << "  most connections of the line open at once (goal 1): " << log.highestOpen() << "\n";
    if (lingering > 0)
        out << "  a stopped engine's connection still open after " << closeTimeoutMs << " ms: " << lingering
            << " times\n";
    if (!zaps.empty()) {
        out << "zap to the next channel's first frame: " << BenchFigures::summary(zaps) << "\n";
        out << "bare engine opening the same addresses: " << BenchFigures::summary(bares) << "\n";
        const double ratio = BenchFigures::median(zaps) / BenchFigures::median(bares);
        out << "zap / bare median ratio (goal <= 1.20): " << QString::number(ratio, 'f', 2) << "\n";
    }
    out.flush();
    return outcome.withoutFrame == 0 && outcome.failures.isEmpty() && log.refusals() == 0 &&
           log.limitCloses() == 0 && log.highestOpen() == 1;
}

} // namespace

int main(int argc, char* argv[]) {
    // Nothing is shown: the figures must not depend on a display being there.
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

    // Declared before the portal that writes to it.
    ConnectionLog connections;
    DevPortalOptions options;
    options.mediaDir = mediaDir;
    options.catalogueSizes = {channelCount, channelCount, channelCount};
    options.maxConnections = 1;
    options.connectionLog = connections.sink();
    const PortalThread server(options, PortalThread::Panel | PortalThread::Streams);

    int status = 0;
    {
        QTemporaryDir dir;
        AppComposition root({}, dir.path() + QStringLiteral("/localData"));
        QCoro::waitFor(root.openStore());
        const AppServices services = root.services();
        QCoro::waitFor(services.storage.initDataStorage(QStringLiteral("bench")));
        services.panel.setAccount(
            {server.baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
        cacheCatalogue(services.storage, server.baseUrl(), out);
        QElapsedTimer loading;
        loading.start();
        QCoro::waitFor(services.contentStore.load());
        const ContentStore& store = services.contentStore;
        out << "content load: " << store.channels().size() << " channels in "
            << store.categories(ContentsType::channel).size() << " categories (with the three fixed ones), "
            << BenchFigures::msSince(loading) << " ms" << Qt::endl;
        if (store.channels().size() != channelCount) {
            status = 1;
        } else {
            screenFigures(root.app(), services.contentStore, out);
            if (!zapFigures(root.app(), services, connections, out))
                status = 1;
        }
    }

    return status;
}
