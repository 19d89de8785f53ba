// Time from "play" on a movie to its first frame: the movie player page's controller (its own
// engine made, the address formed, resume checks armed, the film opened) against a bare headless
// engine made and opening the same address, alternating runs over the demo catalogue's movies on
// the panel simulator's file route.
#include "app/app_composition.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_repository.h"
#include "player/media_engine.h"
#include "state/content/content_store.h"
#include "state/player/player_repository.h"
#include "support/bench_figures.h"
#include "support/portal_thread.h"
#include "ui/player/player_screen_controller.h"
#include "ui/shell/app_services.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <clocale>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int runs = 15;
// Limit for one opening. A run makes two, so if nothing plays the bench ends after about 15 × 2 ×
// 20 s, ten minutes.
constexpr int timeoutMs = 20'000;

// Milliseconds from the start of `open` until the engine it returns shows a first frame; -1 when
// none comes.
double untilFirstFrame(const std::function<MediaEngine*()>& open) {
    // The clock starts before open(), so building the engine or the page counts towards the time.
    QElapsedTimer timer;
    timer.start();
    MediaEngine* engine = open();
    QEventLoop loop;
    QObject::connect(engine, &MediaEngine::playbackRestarted, &loop, &QEventLoop::quit);
    // The exit code tells the two ends apart: quit() makes exec() return 0, the time limit 1. The
    // loop is the timer's context, so a timer still pending when the frame arrives is dropped with
    // it.
    QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(1); });
    if (loop.exec() != 0)
        return -1;
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char* argv[]) {
    // Must be set before QGuiApplication is constructed, which is when the platform plugin is
    // chosen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // On Unix the application's constructor takes the locale from the environment, so this must
    // come after it. C functions then read and write numbers with a decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout);
    QString error;
    const QString mediaDir = PortalThread::media(&error);
    if (mediaDir.isEmpty()) {
        out << "media fixtures: " << error << Qt::endl;
        return 1;
    }

    DevPortalOptions options;
    options.mediaDir = mediaDir;
    const PortalThread server(options, PortalThread::Panel | PortalThread::Streams);

    // This scope destroys the composition, then its temporary folder, while the server and the
    // application still exist; status carries the result out.
    int status = 0;
    {
        QTemporaryDir dir;
        AppComposition root({}, dir.path() + QStringLiteral("/localData"));
        QCoro::waitFor(root.openStore());
        const AppServices services = root.services();
        QCoro::waitFor(services.storage.initDataStorage(QStringLiteral("bench")));
        services.panel.setAccount(
            {server.baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
        QCoro::waitFor(services.contentStore.load());
        const ContentList movies = services.contentStore.movies();
        std::vector<double> pages;
        std::vector<double> bares;
        int failed = 0;
        // Movies repeat when there are fewer than runs: with 4 movies, run 5 plays index 1. The
        // isEmpty() test also keeps the modulo from dividing by zero.
        for (int run = 0; run < runs && !movies.isEmpty(); ++run) {
            const std::shared_ptr<ContentModel> movie = movies.at(run % movies.size());
            std::unique_ptr<PlayerScreenController> page;
            std::unique_ptr<MediaEngine> bare;
            const auto openPage = [&] {
                return untilFirstFrame([&] {
                    page = std::make_unique<PlayerScreenController>(MediaEngine::Configuration::headless());
                    page->setAppShell(&root.app());
                    page->setContentType(ContentsType::movie);
                    page->setMovie(movie);
                    // Called by hand because no QML engine creates the controller here; the
                    // properties have to be set by then.
                    page->componentComplete();
                    return page->engine();
                });
            };
            const auto openBare = [&] {
                return untilFirstFrame([&] {
                    bare = std::make_unique<MediaEngine>(MediaEngine::Configuration::headless());
                    bare->open(MediaItem{services.player.getPlayUrl(QStringLiteral("movie"), movie->id, movie->extension),
                                         {{QStringLiteral("http-user-agent"), services.panel.userAgent()}}});
                    return bare.get();
                });
            };
            double pageMs = 0;
            double bareMs = 0;
            // Even runs time the page first, odd runs the bare engine, so caches warmed by the
            // first opening do not favour one side throughout. The first engine is destroyed
            // before the second is made, between the timings, so the two never compete.
            if (run % 2 == 0) {
                pageMs = openPage();
                page.reset();
                bareMs = openBare();
            } else {
                bareMs = openBare();
                bare.reset();
                pageMs = openPage();
            }
            page.reset();
            bare.reset();
            // One failure discards the whole pair, which keeps both lists equally long and over
            // the same movies.
            if (pageMs < 0 || bareMs < 0) {
                ++failed;
                continue;
            }
            pages.push_back(pageMs);
            bares.push_back(bareMs);
        }
        if (failed)
            out << failed << " runs without a first frame\n";
        // median() gives -1 for an empty list, and -1 / -1 would print as a ratio of 1.00. Without
        // a complete pair the bench exits with 1 instead.
        if (pages.empty()) {
            status = 1;
        } else {
            out << "play to the movie's first frame: " << BenchFigures::summary(pages) << "\n";
            out << "bare engine opening the same addresses: " << BenchFigures::summary(bares) << "\n";
            out << "play / bare median ratio (goal <= 1.20): "
                << QString::number(BenchFigures::median(pages) / BenchFigures::median(bares), 'f', 2)
                << Qt::endl;
        }
    }

    return status;
}
