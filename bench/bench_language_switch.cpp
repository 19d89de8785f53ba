// How long a change of language keeps the window waiting: from LocalizationStore::selectLanguage
// (what the language list's OK calls) to the next frame the window swaps, with the home page shown
// over the demo catalogue and over a large cached one. The window binds its mirroring to the
// language as the program's window does, so Arabic turns the whole page round. Needs a renderer
// that swaps frames: run it on a display or under Xvfb. `--screenshots DIR` saves the window after
// each switch as DIR/<catalogue>-<code>.png.
#include "app/app_composition.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "panel_catalogue.h"
#include "state/content/content_store.h"
#include "state/localization/localization_store.h"
#include "support/bench_figures.h"
#include "support/portal_thread.h"
#include "ui/shell/app_services.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMutex>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtQml/QQmlExtensionPlugin>

#include <clocale>
#include <memory>
#include <vector>

// Links in the statically built QML module so that "import Vexora" resolves. The macro must stand
// at global scope, outside the anonymous namespace.
Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

// Each round makes three switches, so a catalogue yields 5 * 3 = 15 samples.
constexpr int rounds = 5;

// app is a required property and has to be given when the object is created. childrenInherit
// carries the mirroring from the window down to the page; without it only the window's own item
// would be set.
const char* const windowQml = R"(
import QtQuick
import QtQuick.Controls
import Vexora
Window {
    id: root
    required property AppShell app
    width: 1300
    height: 800
    color: Theme.background
    LayoutMirroring.enabled: root.app.localeSwitcher.rightToLeft
    LayoutMirroring.childrenInherit: true
    StackView {
        anchors.fill: parent
        initialItem: HomeScreen { appShell: root.app }
    }
    DialogHost { dialogs: root.app.dialogs }
}
)";

// The name labels the table row and also starts the screenshot file names, so it must be usable in
// a file name.
struct Catalogue {
    QString name;
    PanelCatalogue::Sizes sizes;
};

// Fills the storage with lists as a load would find them, and must therefore run before
// contentStore.load(). The date is stamped to the hour, so 14:37 is stored as hour 14.
void cacheCatalogue(StorageRepository& storage, const PanelCatalogue& catalogue, const QString& base) {
    storage.saveUtf8Data(StorageKeys::savedMovieCategories, catalogue.vodCategories());
    storage.saveUtf8Data(StorageKeys::savedMovies, catalogue.vodStreams(base));
    storage.saveUtf8Data(StorageKeys::savedSeriesCategories, catalogue.seriesCategories());
    storage.saveUtf8Data(StorageKeys::savedSeries, catalogue.series(base));
    storage.saveUtf8Data(StorageKeys::savedChannelCategories, catalogue.liveCategories());
    storage.saveUtf8Data(StorageKeys::savedChannels, catalogue.liveStreams(base));
    storage.saveCoreData(StorageKeys::contentUpdatePeriod, QStringLiteral("1"));
    storage.saveCoreData(StorageKeys::savedContentUpdateDate,
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH")));
}

// The time from the call to the next swapped frame, for each switch in turn.
struct Switches {
    // Milliseconds spent inside selectLanguage itself. Entries at the same index in both lists
    // belong to the same switch and share one starting point.
    std::vector<double> calls;
    std::vector<double> frames;
};

// Builds a separate portal, store and QML engine for each catalogue, so nothing cached in them
// passes to the next. Samples are appended to result; false means that the window could not be
// created.
bool measure(const Catalogue& catalogue, const QString& screenshots, QTextStream& out, Switches& result) {
    DevPortalOptions options;
    options.catalogueSizes = catalogue.sizes;
    // Declared before the composition, so the portal is still there while the composition is torn
    // down.
    const PortalThread server(options, PortalThread::Panel | PortalThread::Pictures);
    QTemporaryDir dir;
    AppComposition root({}, dir.path() + QStringLiteral("/localData"));
    QCoro::waitFor(root.openStore());
    const AppServices services = root.services();
    QCoro::waitFor(services.storage.initDataStorage(QStringLiteral("bench")));
    services.panel.setAccount({server.baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
    // The movie count alone decides: 100000 generates a catalogue of the given sizes, 0 takes the
    // built-in demo one.
    const PanelCatalogue panel = catalogue.sizes.movies > 0 ? PanelCatalogue(catalogue.sizes) : PanelCatalogue::demo();
    cacheCatalogue(services.storage, panel, server.baseUrl());
    QCoro::waitFor(services.contentStore.load());
    out << catalogue.name << ": " << services.contentStore.movies().size() << " movies, "
        << services.contentStore.series().size() << " series, " << services.contentStore.channels().size()
        << " channels" << Qt::endl;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    // As start-up does, so the shell retranslates this engine when the language changes.
    QQmlEngine::setContextForObject(&root.app(), engine.rootContext());
    QQmlComponent component(&engine);
    component.setData(windowQml, QUrl(QStringLiteral("qrc:/bench/Window.qml")));
    // Initial properties are set before creation completes, as the required app property demands.
    // The pointer is declared after the engine, so the window is destroyed before the engine it
    // runs on.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{QStringLiteral("app"), QVariant::fromValue(&root.app())}}, engine.rootContext()));
    auto* window = qobject_cast<QQuickWindow*>(object.get());
    // The cast gives null both when creation failed and when the root object is no QQuickWindow,
    // so one check covers both.
    if (!window) {
        out << component.errorString() << Qt::endl;
        return false;
    }
    root.app().applyLocale();
    window->show();
    BenchFigures::settle(3000);

    // Guards clock and swappedAt, because with a threaded render loop frameSwapped is emitted on
    // the render thread. A swappedAt of -1 means that no frame has been recorded for the current
    // switch.
    QMutex lock;
    QElapsedTimer clock;
    double swappedAt = -1;
    // The direct connection takes the time on the emitting thread at the swap. A queued one would
    // wait for this thread's event loop and add that delay to the figure.
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [&] {
            const QMutexLocker locked(&lock);
            // Records the first swap after the clock starts and ignores later ones, as well as
            // frames drawn between switches while the clock is invalid.
            if (clock.isValid() && swappedAt < 0)
                swappedAt = BenchFigures::msSince(clock);
        },
        Qt::DirectConnection);

    // Ending on English makes every later round start from it, so the page turns right to left for
    // Arabic and back for Chinese.
    const QStringList codes{QStringLiteral("ar"), QStringLiteral("zh"), QStringLiteral("en")};
    for (int round = 0; round < rounds; ++round) {
        for (const QString& code : codes) {
            {
                // The reset and the start share one lock, so the render thread cannot see a
                // cleared result beside the previous switch's clock.
                const QMutexLocker locked(&lock);
                swappedAt = -1;
                clock.start();
            }
            services.localization.selectLanguage(code);
            // Read without the lock: this thread alone starts or invalidates the clock, and the
            // slot only reads it.
            result.calls.push_back(BenchFigures::msSince(clock));
            // Requests a frame even if the switch left nothing to redraw; otherwise the loop below
            // could run its full five seconds.
            window->update();
            QElapsedTimer waiting;
            waiting.start();
            while (waiting.elapsed() < 5000) {
                {
                    // The lock is dropped before events are processed. Held across them, it would
                    // block the frameSwapped slot, and deadlock where rendering happens on this
                    // same thread.
                    const QMutexLocker locked(&lock);
                    if (swappedAt >= 0)
                        break;
                }
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            }
            {
                const QMutexLocker locked(&lock);
                result.frames.push_back(swappedAt);
                // Stops the slot from recording frames drawn while the page settles or is grabbed.
                clock.invalidate();
            }
            // Lets follow-up work of this switch finish outside the next sample.
            BenchFigures::settle(1500);
            // The grab comes after the sample is stored, so its cost stays out of this switch's
            // times. One round is enough, since the later ones repeat the same languages.
            if (round == 0 && !screenshots.isEmpty())
                window->grabWindow().save(
                    QDir(screenshots).filePath(QStringLiteral("%1-%2.png").arg(catalogue.name, code)));
        }
    }
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout);
    const QStringList arguments = QCoreApplication::arguments();
    // indexOf gives -1 without the option, and index 0 is the program's name. If the option comes
    // last, value() returns an empty string, which turns the screenshots off.
    const qsizetype shotsAt = arguments.indexOf(QStringLiteral("--screenshots"));
    const QString screenshots = shotsAt > 0 ? arguments.value(shotsAt + 1) : QString();

    const std::vector<Catalogue> catalogues{
        {QStringLiteral("demo"), {}},
        {QStringLiteral("large"), {.channels = 30000, .movies = 100000, .series = 20000}},
    };
    out << "switches en -> ar -> zh -> en, " << rounds << " rounds, from selectLanguage to the next "
        << "frame swapped with the home page shown (goal <= 200 ms)" << Qt::endl;
    // Rows are kept until both catalogues are measured, so the table is not broken up by progress
    // lines. A failed measurement ends the run before the table is printed.
    std::vector<std::pair<QString, Switches>> table;
    for (const Catalogue& catalogue : catalogues) {
        Switches switches;
        if (!measure(catalogue, screenshots, out, switches))
            return 1;
        table.emplace_back(catalogue.name, switches);
    }
    out << Qt::endl << "catalogue | call returns                  | next frame swapped" << Qt::endl;
    for (const auto& [name, switches] : table)
        out << name.leftJustified(9) << " | " << BenchFigures::medianAndWorst(switches.calls).leftJustified(28)
            << " | " << BenchFigures::summary(switches.frames) << Qt::endl;
    return 0;
}
