// Panel catalogue figures: 100 000 movies, 20 000 series and 30 000 live channels cached in the
// playlist's data box, loaded into records the way a content load does (six calls, all from the
// cache); and the memory of the process that loads them.
#include "core/config/app_configuration.h"
#include "core/store/box_store.h"
#include "data/content/content_repository.h"
#include "data/session/device_session.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "panel_catalogue.h"
#include "support/bench_figures.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// Writes the cache into a data box under `localData`.
void buildCache(StorageRepository& storage, QTextStream& out) {
    const QString base = QStringLiteral("http://127.0.0.1:8080/");
    // Sizes are given as channels, movies, series. Each catalogue is filled with one kind only and
    // is asked below only for the categories and the list of that kind.
    const PanelCatalogue movies(PanelCatalogue::Sizes{0, 100000, 0});
    const PanelCatalogue series(PanelCatalogue::Sizes{0, 0, 20000});
    const PanelCatalogue channels(PanelCatalogue::Sizes{30000, 0, 0});
    storage.saveUtf8Data(StorageKeys::savedMovieCategories, movies.vodCategories());
    storage.saveUtf8Data(StorageKeys::savedSeriesCategories, series.seriesCategories());
    storage.saveUtf8Data(StorageKeys::savedChannelCategories, channels.liveCategories());
    // The lists are kept in variables so that their sizes can be printed before they are stored.
    const QByteArray movieList = movies.vodStreams(base);
    const QByteArray seriesList = series.series(base);
    const QByteArray channelList = channels.liveStreams(base);
    out << "cached JSON: movies " << movieList.size() / 1048576.0 << " MB, series "
        << seriesList.size() / 1048576.0 << " MB, channels " << channelList.size() / 1048576.0 << " MB\n";
    storage.saveUtf8Data(StorageKeys::savedMovies, movieList);
    storage.saveUtf8Data(StorageKeys::savedSeries, seriesList);
    storage.saveUtf8Data(StorageKeys::savedChannels, channelList);
    // Stamps the lists as updated in the current hour, with a period of 1. The loading process
    // starts right after this one has finished writing, so it meets a fresh stamp and can stay
    // with the cache.
    storage.saveCoreData(StorageKeys::contentUpdatePeriod, QStringLiteral("1"));
    storage.saveCoreData(StorageKeys::savedContentUpdateDate,
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH")));
}

void load(ContentRepository& repo, QTextStream& out) {
    // The baseline for the memory figures: what the process holds with the boxes open but no
    // records made. VmHWM is the highest resident size so far and never falls, unlike VmRSS.
    out << "loading process, data box open, before loading: resident " << BenchFigures::statusMb("VmRSS")
        << " MB, peak " << BenchFigures::statusMb("VmHWM") << " MB\n";
    QElapsedTimer timer;
    timer.start();
    qint64 mark = 0;
    // Time spent since the previous call, in ms.
    const auto lap = [&timer, &mark] {
        // The clock is read once and serves both as the end of this lap and the start of the next,
        // so no time falls between them: calls at 12 ms and 250 ms return 12 and 238.
        const qint64 now = timer.nsecsElapsed();
        const double ms = (now - mark) / 1e6;
        mark = now;
        return ms;
    };
    // Each call is waited for before the next starts, so a lap belongs to one kind of content. The
    // results stay in local variables until the end of the function; were they dropped, the memory
    // read after loading would no longer include the records.
    const auto movieCategories = QCoro::waitFor(repo.getCategories(ContentsType::movie));
    const auto seriesCategories = QCoro::waitFor(repo.getCategories(ContentsType::series));
    const auto channelCategories = QCoro::waitFor(repo.getCategories(ContentsType::channel));
    const double categoriesMs = lap();
    const auto movies = QCoro::waitFor(repo.getContents(ContentsType::movie));
    const double moviesMs = lap();
    const auto series = QCoro::waitFor(repo.getContents(ContentsType::series));
    const double seriesMs = lap();
    const auto channels = QCoro::waitFor(repo.getChannels());
    const double channelsMs = lap();
    // The total is read from the timer again and not added up from the laps, so it can be slightly
    // above their sum.
    out << "load from cache: " << timer.nsecsElapsed() / 1e6 << " ms: " << movies.size() << " movies ("
        << moviesMs << " ms), " << series.size() << " series (" << seriesMs << " ms), " << channels.size()
        << " channels (" << channelsMs << " ms), "
        << movieCategories.size() + seriesCategories.size() + channelCategories.size() << " categories ("
        << categoriesMs << " ms)\n";
    // RssFile is a part of VmRSS, not an addition to it: 400 MB resident with 150 MB of mapped
    // files leaves 250 MB of the process's own memory.
    out << "loading process, catalogue loaded: resident " << BenchFigures::statusMb("VmRSS")
        << " MB (of which " << BenchFigures::statusMb("RssFile")
        << " MB mapped files, such as the data box), peak " << BenchFigures::statusMb("VmHWM") << " MB\n";
}

} // namespace

// Without arguments: build the cache, then measure the load in a fresh process (--load DIR), so
// the figures do not include generating the catalogue.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = QCoreApplication::arguments();
    // Load mode needs exactly the program name, --load and a directory. Any other arguments lead
    // to building the cache.
    const bool loading = args.size() == 3 && args.at(1) == QLatin1String("--load");
    QTemporaryDir dir;
    // The child is handed the parent's temporary directory and appends the same suffix, so both
    // processes arrive at the same data path.
    const AppConfiguration configuration({},
                                         (loading ? args.at(2) : dir.path()) + QStringLiteral("/localData"));
    BoxStore boxes;
    StorageRepository storage(boxes, configuration.localDataPath());
    // Both modes open the core box and the data box under the same name; with another name the
    // loading process would find none of the lists.
    QCoro::waitFor(storage.initCoreStorage());
    QCoro::waitFor(storage.initDataStorage(QStringLiteral("bench")));
    if (loading) {
        // Nothing must be fetched: any panel request would fail fast.
        PanelSession panel;
        panel.setAccount({QStringLiteral("http://127.0.0.1:1"), QStringLiteral("u"), QStringLiteral("p")});
        const DeviceSession device(configuration.appVersion(), configuration.tmdbKey());
        ContentRepository repo(storage, panel, device, configuration);
        load(repo, out);
        boxes.closeAll();
        return 0;
    }
    buildCache(storage, out);
    // Closed before the child starts, so that the two processes do not hold the same boxes open at
    // once.
    boxes.closeAll();
    // The child writes to the same standard output. Text still buffered here would otherwise
    // appear after the child's figures.
    out.flush();
    QProcess loader;
    loader.setProcessChannelMode(QProcess::ForwardedChannels);
    loader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), dir.path()});
    // -1 waits without a limit, where the default gives up after 30 seconds. The wait also keeps
    // the temporary directory alive, as it is deleted when main() returns.
    loader.waitForFinished(-1);
    return loader.exitCode();
}
