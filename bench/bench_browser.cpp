// Movies browser figures over 100 000 movies in 200 categories, cached in the playlist's data box
// and loaded the way a content load does: opening the Movies pane's controller until the poster
// list of "all" is ready, switching a category, and one keystroke in the item search box, each
// timed from the call until the list models show the result.
#include "app/app_composition.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "support/bench_figures.h"
#include "support/cached_catalogue.h"
#include "support/portal_thread.h"
#include "ui/browser/content_screen_controller.h"
#include "ui/shell/app_services.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <clocale>
#include <memory>
#include <vector>

namespace {

constexpr int movieCount = 100000;

// The data box holds the catalogue as a previous load left it: nothing is asked of the panel
// but the details of the first poster.
void cacheCatalogue(StorageRepository& storage, const QString& base, QTextStream& out) {
    const qint64 bytes = CachedCatalogue::store(storage, {.movies = movieCount}, base);
    out << "cached lists: " << bytes / 1048576.0 << " MB\n";
}

std::unique_ptr<ContentScreenController> openMovies(AppShell& app) {
    auto screen = std::make_unique<ContentScreenController>();
    screen->setAppShell(&app);
    screen->setContentType(int(ContentsType::movie));
    screen->componentComplete();
    return screen;
}

void browserFigures(AppShell& app, const ContentStore& store, int categoryCount, QTextStream& out) {
    std::vector<double> opens;
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        auto screen = openMovies(app);
        opens.push_back(BenchFigures::msSince(timer));
        if (screen->items()->count() != movieCount || screen->selectedCategoryIndex() != 1)
            out << "open run " << run << ": " << screen->items()->count() << " movies listed in row "
                << screen->selectedCategoryIndex() << "\n";
        screen.reset();
        BenchFigures::settle(100);
    }
    out << "open the Movies pane on \"all\" (goal <= 150 ms): first "
        << QString::number(opens.front(), 'f', 2) << " ms, " << BenchFigures::summary(opens) << Qt::endl;

    auto screen = openMovies(app);
    std::vector<double> switches;
    for (int run = 0; run < 60; ++run) {
        const int row =
            run % 10 == 9 ? 1 : CategoryOrder::fixedRows + run * 37 % categoryCount;
        QElapsedTimer timer;
        timer.start();
        screen->selectCategory(row);
        switches.push_back(BenchFigures::msSince(timer));
        const int expected = row == 1 ? movieCount : movieCount / categoryCount;
        if (screen->items()->count() != expected)
            out << "category run " << run << ": " << screen->items()->count() << " movies listed\n";
    }
    out << "switch a category: " << BenchFigures::summary(switches) << Qt::endl;

    // Typed into "all", the longest list.
    screen->selectCategory(1);
    const QStringList words{QStringLiteral("the silent river"), QStringLiteral("golden 4"),
                            QStringLiteral("iron orchard 12"), QStringLiteral("zz")};
    // The store publishes the text at once and the list models follow before the call returns.
    const auto searched = [&](const QString& text) {
        QElapsedTimer timer;
        timer.start();
        screen->searchItems(text);
        return store.searchText() == text ? BenchFigures::msSince(timer) : -1.0;
    };
    std::vector<double> strokes;
    for (const QString& word : words) {
        for (int length = 1; length <= word.size(); ++length) {
            const double ms = searched(word.left(length));
            if (ms >= 0)
                strokes.push_back(ms);
            if (screen->items()->searchText() != word.left(length))
                out << "the poster list did not follow \"" << word.left(length) << "\"\n";
        }
        searched(QString());
    }
    out << "one keystroke in the item search over " << movieCount
        << " movies (goal <= 16 ms median): " << BenchFigures::summary(strokes) << Qt::endl;
}

} // namespace

int main(int argc, char* argv[]) {
    // Nothing is shown: the figures must not depend on a display being there.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout);

    DevPortalOptions options;
    options.catalogueSizes = {movieCount, movieCount, movieCount};
    const PortalThread server(options, PortalThread::Panel);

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
        out << "content load: " << store.movies().size() << " movies in "
            << store.categories(ContentsType::movie).size() << " categories (with the three fixed ones), "
            << BenchFigures::msSince(loading) << " ms" << Qt::endl;
        if (store.movies().size() != movieCount)
            status = 1;
        else
            browserFigures(root.app(), services.contentStore,
                           int(store.categories(ContentsType::movie).size()) -
                               CategoryOrder::fixedRows,
                           out);
    }

    return status;
}
