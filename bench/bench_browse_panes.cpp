// Figures of the home page's browsing panes over 100 000 movies, 20 000 series and 30 000
// channels, cached in the playlist's data box and loaded the way a content load does:
// opening the Latest pane until its two rows are ready, typing into the Search pane until its
// three rows follow, and choosing a day tab of Catch-up on a channel with seven days of
// half-hour programmes. Each is timed from the call until the list models (or the tiles) show
// the result.
#include "app/app_composition.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "support/bench_figures.h"
#include "support/cached_catalogue.h"
#include "support/portal_thread.h"
#include "ui/catchup/catch_up_screen_controller.h"
#include "ui/latest/latest_screen_controller.h"
#include "ui/search/search_screen_controller.h"
#include "ui/shell/app_services.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimeZone>

#include <clocale>
#include <memory>
#include <vector>

namespace {

// The three counts size both the cached lists and the portal's catalogue, and main() compares the
// loaded store with them before it takes any figure.
constexpr int movieCount = 100000;
constexpr int seriesCount = 20000;
constexpr int channelCount = 30000;
// Used by weekOfGuide() for the length of the guide: 7 days of 48 half hours make 336 programmes.
constexpr int guideDays = 7;

void cacheCatalogue(StorageRepository& storage, const QString& base, QTextStream& out) {
    CachedCatalogue::store(storage, {.channels = channelCount, .movies = movieCount, .series = seriesCount}, base);
    out << "cached: " << movieCount << " movies, " << seriesCount << " series, " << channelCount
        << " channels\n";
}

void latestFigures(AppShell& app, QTextStream& out) {
    std::vector<double> opens;
    // A new controller is built for each run, so each time covers construction, the shell and
    // componentComplete(), not a pane that is already filled.
    for (int run = 0; run < 7; ++run) {
        QElapsedTimer timer;
        timer.start();
        LatestScreenController latest;
        latest.setAppShell(&app);
        latest.componentComplete();
        opens.push_back(BenchFigures::msSince(timer));
        // Checked after the time is taken, so the check costs the figure nothing. A row of the
        // wrong length is reported, but its time stays in the summary.
        if (latest.movies()->count() != LatestScreenController::rowLength ||
            latest.series()->count() != LatestScreenController::rowLength)
            out << "latest run " << run << ": rows of " << latest.movies()->count() << " and "
                << latest.series()->count() << "\n";
        // The pause lies outside the timed part and comes while this run's controller is still
        // alive, so work left over from one opening weighs less on the next.
        BenchFigures::settle(100);
    }
    out << "Latest rows ready after the pane opens (goal <= 150 ms): " << BenchFigures::summary(opens)
        << Qt::endl;
}

void searchFigures(AppShell& app, QTextStream& out) {
    SearchScreenController search;
    search.setAppShell(&app);
    search.componentComplete();
    const QStringList words{QStringLiteral("the silent river"), QStringLiteral("news hd"),
                            QStringLiteral("golden 4"), QStringLiteral("kingdom lucky"), QStringLiteral("zz")};
    std::vector<double> strokes;
    for (const QString& word : words) {
        // Types the word one letter at a time: "zz" gives the two strokes "z" and "zz", and the
        // five words together give 46.
        for (int length = 1; length <= word.size(); ++length) {
            QElapsedTimer timer;
            timer.start();
            search.setSearchText(word.left(length));
            // The three models have told their views before the call returns.
            strokes.push_back(BenchFigures::msSince(timer));
            if (search.movies()->searchText() != word.left(length) ||
                search.channels()->searchText() != word.left(length))
                out << "the rows did not follow \"" << word.left(length) << "\"\n";
        }
        // Empties the field between words, so that each word starts from the whole catalogue and
        // not from the last word's matches. This call is not timed.
        search.setSearchText(QString());
    }
    out << "one keystroke in the Search pane, three rows (goal <= 16 ms median, <= 33 ms worst): "
        << BenchFigures::summary(strokes) << Qt::endl;
}

// A panel that answers one channel's guide: seven days back of half-hour programmes.
QByteArray weekOfGuide() {
    const QString format = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    const qint64 slot = 1800;
    // Whole division rounds the present down to a half hour before the week is taken off:
    // 1700002000 / 1800 gives 944445, times 1800 gives 1700001000, less 604800 gives 1699396200.
    // The order of the operators matters, because multiplying first would undo the rounding.
    const qint64 first = QDateTime::currentSecsSinceEpoch() / slot * slot - guideDays * 86400;
    QJsonArray listings;
    // The end is exclusive: the last programme starts one slot before the rounded present and ends
    // exactly on it, so every programme already lies in the past when the guide is built.
    for (qint64 start = first; start < first + guideDays * 86400; start += slot) {
        const QString title = QStringLiteral("Programme at %1").arg(start);
        listings.append(QJsonObject{
            {"id", QString::number(start)},
            {"title", QString::fromLatin1(title.toUtf8().toBase64())},
            {"description", QString::fromLatin1(QByteArray("A programme of the week.").toBase64())},
            {"start", QDateTime::fromSecsSinceEpoch(start, Qt::UTC).toString(format)},
            {"end", QDateTime::fromSecsSinceEpoch(start + slot, Qt::UTC).toString(format)},
            {"has_archive", 1},
        });
    }
    return QJsonDocument(QJsonObject{{"epg_listings", listings}}).toJson(QJsonDocument::Compact);
}

void catchUpFigures(AppShell& app, const AppServices& services, QTextStream& out) {
    // This server lives on the calling thread, so it can answer only while that thread's event
    // loop runs. The settling loop below provides for that; a wait that blocked the thread would
    // leave the guide request unanswered.
    QHttpServer guide;
    const QByteArray week = weekOfGuide();
    guide.route("/player_api.php", [&week] { return QHttpServerResponse("application/json", week); });
    // Port 0 lets the system pick a free port, and the returned number goes into the account's
    // address.
    const quint16 port = guide.listen(QHostAddress::LocalHost, 0);
    // Replaces the portal account set in main(), so that the guide is asked of the server above.
    // main() calls this function last for that reason: later figures would run against a server
    // that is gone once it returns.
    services.panel.setAccount({QStringLiteral("http://127.0.0.1:%1").arg(port), QStringLiteral("u"), QStringLiteral("p")});
    auto channel = std::make_shared<ChannelModel>();
    channel->id = QStringLiteral("1");
    channel->title = QStringLiteral("Archive channel");
    channel->tvArchived = true;
    CatchUpScreenController screen;
    screen.setAppShell(&app);
    screen.setChannelValue(QVariant::fromValue(channel));
    screen.componentComplete();
    QElapsedTimer waiting;
    waiting.start();
    // Stops when the guide has arrived or after 20 seconds, and goes on in both cases. A guide
    // that never came shows in the printed number of days.
    while (screen.loading() && waiting.elapsed() < 20000)
        BenchFigures::settle(10);
    const int days = int(screen.days().size());
    out << "catch-up guide: " << days << " days" << Qt::endl;
    std::vector<double> switches;
    // Goes round the tabs five times: 7 days give 35 switches, from day 0 to day 6 and then from 0
    // again. With no days the body never runs, so run % days cannot divide by zero.
    for (int run = 0; run < 5 * days; ++run) {
        QElapsedTimer timer;
        timer.start();
        screen.selectDay(run % days);
        switches.push_back(BenchFigures::msSince(timer));
        if (screen.tiles().isEmpty())
            out << "day " << run % days << " has no tiles\n";
    }
    out << "choose a Catch-up day tab (goal <= 50 ms): " << BenchFigures::summary(switches) << Qt::endl;
}

} // namespace

int main(int argc, char* argv[]) {
    // Must come before the application object, which picks its platform plugin while it is
    // constructed. A platform already set in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // On Unix the application's constructor adopts the environment's locale, so the numeric part
    // is put back to C after it; set earlier, it would be overwritten.
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout);

    DevPortalOptions options;
    // The order is channels, movies, series. All three are plain numbers, so a swap would still
    // compile.
    options.catalogueSizes = {channelCount, movieCount, seriesCount};
    const PortalThread server(options, PortalThread::Panel);

    // Becomes 1 only when the loaded counts are wrong. Short rows, a search that did not follow
    // and missed goals are printed without changing the exit status.
    int status = 0;
    {
        // The inner block ends the composition first and then deletes its directory, both while
        // the portal and the application still exist.
        QTemporaryDir dir;
        AppComposition root({}, dir.path() + QStringLiteral("/localData"));
        // The order of the steps matters: the store is opened, then the playlist's data box, then
        // the account is set and the lists are written, and only then does the content load run,
        // so that it finds them in the cache.
        QCoro::waitFor(root.openStore());
        const AppServices services = root.services();
        QCoro::waitFor(services.storage.initDataStorage(QStringLiteral("bench")));
        // baseUrl() ends in a slash, since paths are appended straight to it elsewhere; the
        // account takes the address without it.
        services.panel.setAccount({server.baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
        cacheCatalogue(services.storage, server.baseUrl(), out);
        QCoro::waitFor(services.contentStore.load());
        const ContentStore& store = services.contentStore;
        // Times over a shorter catalogue would look better than they are, so no figure is taken
        // unless all three counts match.
        if (store.movies().size() != movieCount || store.series().size() != seriesCount ||
            store.channels().size() != channelCount) {
            out << "content load gave " << store.movies().size() << " movies, " << store.series().size()
                << " series, " << store.channels().size() << " channels\n";
            status = 1;
        } else {
            latestFigures(root.app(), out);
            searchFigures(root.app(), out);
            catchUpFigures(root.app(), services, out);
        }
    }
    return status;
}
