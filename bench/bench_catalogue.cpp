// Panel catalogue figures: 100 000 movies, 20 000 series and 30 000 live channels cached in the
// playlist's data box, loaded into records the way a content load does (six calls, all from the
// cache); and peak memory of the process with the catalogue loaded.
#include "panel_catalogue.h"
#include "repositories/content/content_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "shared/config/service_registry.h"
#include "shared/utils/app_globals.h"
#include "store/box_store.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <sys/resource.h>

namespace {

long peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Writes the cache into a data box under `localData`.
void buildCache(StorageRepository& storage, QTextStream& out) {
    const QString base = QStringLiteral("http://127.0.0.1:8080/");
    const PanelCatalogue movies(PanelCatalogue::Sizes{0, 100000, 0});
    const PanelCatalogue series(PanelCatalogue::Sizes{0, 0, 20000});
    const PanelCatalogue channels(PanelCatalogue::Sizes{30000, 0, 0});
    storage.saveUtf8Data(StorageKeys::savedMovieCategories, movies.vodCategories());
    storage.saveUtf8Data(StorageKeys::savedSeriesCategories, series.seriesCategories());
    storage.saveUtf8Data(StorageKeys::savedChannelCategories, channels.liveCategories());
    const QByteArray movieList = movies.vodStreams(base);
    const QByteArray seriesList = series.series(base);
    const QByteArray channelList = channels.liveStreams(base);
    out << "cached JSON: movies " << movieList.size() / 1048576.0 << " MB, series "
        << seriesList.size() / 1048576.0 << " MB, channels " << channelList.size() / 1048576.0 << " MB\n";
    storage.saveUtf8Data(StorageKeys::savedMovies, movieList);
    storage.saveUtf8Data(StorageKeys::savedSeries, seriesList);
    storage.saveUtf8Data(StorageKeys::savedChannels, channelList);
    storage.saveCoreData(StorageKeys::contentUpdatePeriod, QStringLiteral("1"));
    storage.saveCoreData(StorageKeys::savedContentUpdateDate,
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH")));
}

void load(QTextStream& out) {
    // Nothing must be fetched: any panel request would fail fast.
    AppGlobals::panelApiUrl = QStringLiteral("http://127.0.0.1:1/player_api.php?username=u&password=p");
    out << "peak RSS with the data box open, before loading: " << peakRssMb() << " MB\n";
    ContentRepository& repo = locate<ContentRepository>();
    QElapsedTimer timer;
    timer.start();
    const auto movieCategories = QCoro::waitFor(repo.getCategories(ContentsType::movie));
    const auto seriesCategories = QCoro::waitFor(repo.getCategories(ContentsType::series));
    const auto channelCategories = QCoro::waitFor(repo.getCategories(ContentsType::channel));
    const auto movies = QCoro::waitFor(repo.getContents(ContentsType::movie));
    const auto series = QCoro::waitFor(repo.getContents(ContentsType::series));
    const auto channels = QCoro::waitFor(repo.getChannels());
    const double elapsed = timer.nsecsElapsed() / 1e6;
    out << "load from cache: " << elapsed << " ms: " << movies.size() << " movies, " << series.size()
        << " series, " << channels.size() << " channels, "
        << movieCategories.size() + seriesCategories.size() + channelCategories.size() << " categories\n";
    out << "peak RSS of the loading process (box open, catalogue loaded): " << peakRssMb() << " MB\n";
}

} // namespace

// Without arguments: build the cache, then measure the load in a fresh process (--load DIR), so
// the figures do not include generating the catalogue.
int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QStringList args = QCoreApplication::arguments();
    const bool loading = args.size() == 3 && args.at(1) == QLatin1String("--load");
    QTemporaryDir dir;
    AppGlobals::localDataPath = (loading ? args.at(2) : dir.path()) + QStringLiteral("/localData");
    ServiceRegistry::instance().registerLazySingleton<StorageRepository>();
    ServiceRegistry::instance().registerLazySingleton<ContentRepository>();
    StorageRepository& storage = locate<StorageRepository>();
    QCoro::waitFor(storage.initCoreStorage());
    QCoro::waitFor(storage.initDataStroage(QStringLiteral("bench")));
    if (loading) {
        load(out);
        BoxStore::instance().closeAll();
        return 0;
    }
    buildCache(storage, out);
    BoxStore::instance().closeAll();
    out.flush();
    QProcess loader;
    loader.setProcessChannelMode(QProcess::ForwardedChannels);
    loader.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--load"), dir.path()});
    loader.waitForFinished(-1);
    return loader.exitCode();
}
