// Switching playlists the way the playlists pane does, between a small playlist and one of
// 100 000 movies, 20 000 series and 30 000 channels, both cached in their data boxes as earlier
// loads left them: timed from the choice until the new lists are published and the Latest pane
// (the home page's first pane) has built its rows again. The panel login of each switch goes to
// the demo panel on loopback; nothing else is fetched. The home page's fixed waits play no part
// in a switch.
#include "app/app_composition.h"
#include "data/records/play_list_model.h"
#include "state/content/content_store.h"
#include "state/playlist/playlist_store.h"
#include "state/startup_flow.h"
#include "support/bench_figures.h"
#include "support/cached_catalogue.h"
#include "support/portal_thread.h"
#include "ui/latest/latest_screen_controller.h"
#include "ui/shell/app_services.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <clocale>
#include <vector>

namespace {

constexpr int movieCount = 100000;
constexpr int seriesCount = 20000;
constexpr int channelCount = 30000;
constexpr int runs = 5;

// One switch to `playlistId`; the milliseconds until Latest is ready, or -1 when the lists did
// not arrive whole.
double switchTo(AppComposition& root, const QString& playlistId, int movies) {
    const AppServices services = root.services();
    QElapsedTimer timer;
    timer.start();
    QCoro::waitFor(services.startupFlow.selectPlaylist(playlistId));
    LatestScreenController latest;
    latest.setAppShell(&root.app());
    latest.componentComplete();
    const double ms = BenchFigures::msSince(timer);
    if (services.contentStore.movies().size() != movies || services.playlistStore.selectedPlaylistId() != playlistId)
        return -1;
    return ms;
}

} // namespace

int main(int argc, char* argv[]) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout);

    const PortalThread server(DevPortalOptions{}, PortalThread::Panel);
    const QString login = server.baseUrl() + QStringLiteral("get.php?username=demo&password=demo");
    const PanelCatalogue::Sizes small{.channels = 24, .movies = 30, .series = 12};
    const PanelCatalogue::Sizes large{.channels = channelCount, .movies = movieCount, .series = seriesCount};

    int status = 0;
    {
        QTemporaryDir dir;
        AppComposition root({}, dir.path() + QStringLiteral("/localData"));
        QCoro::waitFor(root.openStore());
        const AppServices services = root.services();
        for (const auto& [id, sizes] : {std::pair{QStringLiteral("small"), small}, std::pair{QStringLiteral("large"), large}}) {
            QCoro::waitFor(services.storage.initDataStorage(id));
            const qint64 bytes = CachedCatalogue::store(services.storage, sizes, server.baseUrl());
            out << "cached " << id << ": " << sizes.movies << " movies, " << sizes.series << " series, "
                << sizes.channels << " channels, " << bytes / 1048576.0 << " MB\n";
        }
        services.playlistStore.setPlaylists({{QStringLiteral("small"), login, QStringLiteral("Small")},
                                             {QStringLiteral("large"), login, QStringLiteral("Large")}});
        switchTo(root, QStringLiteral("small"), small.movies);

        std::vector<double> toLarge;
        std::vector<double> toSmall;
        for (int run = 0; run < runs && status == 0; ++run) {
            const double large = switchTo(root, QStringLiteral("large"), movieCount);
            BenchFigures::settle(200);
            const double back = switchTo(root, QStringLiteral("small"), small.movies);
            BenchFigures::settle(200);
            if (large < 0 || back < 0) {
                out << "run " << run << ": a switch did not publish its playlist's lists\n";
                status = 1;
            }
            toLarge.push_back(large);
            toSmall.push_back(back);
        }
        out << "switch to the 150k playlist until Latest is ready (goal <= 1000 ms): "
            << BenchFigures::summary(toLarge) << Qt::endl;
        out << "switch back to the small playlist: " << BenchFigures::summary(toSmall) << Qt::endl;
    }
    return status;
}
