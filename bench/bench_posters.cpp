// Poster figures: the Movies pane as the window shows it (ContentScreen.qml of the app's QML module
// over the real object graph) with 5 000 movies whose posters are JPEG pictures from the demo
// portal, a child process on loopback so that its memory is not counted here. The poster grid
// scrolls at a steady speed from its first row to its last, moved before every frame, and the bench
// prints the resident memory before, after and at its peak, the gaps between frames while
// scrolling, and whether the posters were decoded off the UI thread at the size shown.
//
// Offscreen by default (Qt Quick's software renderer); under `xvfb-run` with QT_QPA_PLATFORM=xcb
// the window renders with OpenGL as the player's does.
#include "app/app_composition.h"
#include "core/util/malloc_tuning.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "support/bench_figures.h"
#include "ui/home/home_screen_controller.h"
#include "ui/net/qml_network_factory.h"
#include "ui/shell/app_services.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickView>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QtQml/QQmlExtensionPlugin>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

constexpr int movieCount = 5000;
// Large enough for the six-column grid of a large window.
constexpr QSize windowSize(1920, 1080);
// A brisk scroll: a row of posters enters the grid every 67 ms.
constexpr double rowsPerSecond = 15;
constexpr double slowFrameMs = 33;
constexpr long memoryGoalMb = 150;
constexpr int waitMs = 60'000;

// vexora-devportal with JPEG pictures and the movies only, on an ephemeral loopback port.
class PortalProcess {
public:
    ~PortalProcess() {
        m_process.terminate();
        if (!m_process.waitForFinished(5000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    // The portal's address once its lists are ready; empty when it did not start.
    QString start(const QString& dataDir) {
        m_process.setProgram(QStringLiteral(VEXORA_DEVPORTAL));
        m_process.setArguments({"--port", "0", "--data", dataDir, "--pictures", "jpeg", "--catalogue-size",
                                QStringLiteral("movies=%1").arg(movieCount)});
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start();
        const QRegularExpression listening(QStringLiteral("^listening on (http://\\S+/)"));
        QString base;
        while (m_process.waitForReadyRead(waitMs)) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                const QRegularExpressionMatch match = listening.match(line);
                if (match.hasMatch())
                    base = match.captured(1);
                if (line == QLatin1String("catalogue ready"))
                    return base;
            }
        }
        return {};
    }

private:
    QProcess m_process;
};

// The app's picture factory, counting what QML's loaders fetch. QML decodes a network picture on
// the thread where its answer arrives, so the thread of the answers is the thread of the decodes.
class CountingFactory : public QmlNetworkFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override {
        QNetworkAccessManager* manager = QmlNetworkFactory::create(parent);
        QObject::connect(
            manager, &QNetworkAccessManager::finished, manager,
            [this](QNetworkReply* reply) {
                if (reply->error() == QNetworkReply::OperationCanceledError) {
                    ++cancelled;
                    return;
                }
                ++answered;
                if (reply->attribute(QNetworkRequest::SourceIsFromCacheAttribute).toBool())
                    ++fromCache;
                if (QThread::currentThread() == QCoreApplication::instance()->thread())
                    ++onUiThread;
            },
            Qt::DirectConnection);
        return manager;
    }

    std::atomic<int> answered = 0;
    std::atomic<int> fromCache = 0;
    std::atomic<int> cancelled = 0;
    std::atomic<int> onUiThread = 0;
};

// The network pictures (QML Image items with an http address) under `item`.
QList<QQuickItem*> networkImages(QQuickItem* item) {
    QList<QQuickItem*> images;
    for (QQuickItem* child : item->childItems()) {
        if (child->inherits("QQuickImage") &&
            child->property("source").toUrl().scheme() == QLatin1String("http"))
            images.append(child);
        images += networkImages(child);
    }
    return images;
}

// Image.Loading in QML.
constexpr int imageLoading = 2;
constexpr int imageReady = 1;

// Runs the event loop until no visible network picture under `item` is loading; false when that
// took longer than `timeoutMs`.
bool waitForPictures(QQuickItem* item, int timeoutMs) {
    QElapsedTimer timer;
    timer.start();
    const auto loading = [item] {
        const QList<QQuickItem*> images = networkImages(item);
        return std::any_of(images.begin(), images.end(), [](QQuickItem* image) {
            return image->isVisible() && image->property("status").toInt() == imageLoading;
        });
    };
    while (loading()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        BenchFigures::settle(50);
    }
    return true;
}

struct ScrollFigures {
    double seconds = 0;
    long rssBeforeMb = 0;
    long rssPeakMb = 0;
    long rssAfterMb = 0;
    std::vector<double> frameGapsMs;
    std::vector<double> renderMs;
    bool reachedEnd = false;
};

// Scrolls the Flickable `view` of `window` from where it is to its end at `pixelsPerSecond` along
// `orientation`: before every frame its position is set from the clock, and the move asks for
// the next frame. Resident memory is sampled every 100 ms, and after the end once the pictures
// there have loaded.
ScrollFigures scrollThrough(QQuickWindow& window, QQuickItem& view, Qt::Orientation orientation,
                            double pixelsPerSecond) {
    const bool vertical = orientation == Qt::Vertical;
    const char* position = vertical ? "contentY" : "contentX";
    const double origin = view.property(vertical ? "originY" : "originX").toDouble();
    const double start = view.property(position).toDouble();
    const double end = origin + view.property(vertical ? "contentHeight" : "contentWidth").toDouble() -
                       (vertical ? view.height() : view.width());

    ScrollFigures figures;
    figures.rssBeforeMb = BenchFigures::statusMb("VmRSS");
    figures.rssPeakMb = figures.rssBeforeMb;

    QElapsedTimer clock;
    std::mutex mutex;
    std::vector<qint64> swaps;
    qint64 renderStart = 0;
    // The render thread, where there is one, signals these.
    QObject tap;
    QObject::connect(
        &window, &QQuickWindow::frameSwapped, &tap,
        [&] {
            const std::lock_guard lock(mutex);
            swaps.push_back(clock.nsecsElapsed());
        },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::beforeRendering, &tap, [&] { renderStart = clock.nsecsElapsed(); },
        Qt::DirectConnection);
    QObject::connect(
        &window, &QQuickWindow::afterRendering, &tap,
        [&] {
            const std::lock_guard lock(mutex);
            figures.renderMs.push_back((clock.nsecsElapsed() - renderStart) / 1e6);
        },
        Qt::DirectConnection);

    QEventLoop loop;
    QObject::connect(&window, &QQuickWindow::afterAnimating, &tap, [&] {
        const double target = start + clock.elapsed() * pixelsPerSecond / 1000.0;
        view.setProperty(position, std::min(target, end));
        if (target >= end) {
            figures.reachedEnd = true;
            loop.quit();
        }
    });
    QTimer memory;
    QObject::connect(&memory, &QTimer::timeout, &tap, [&] {
        figures.rssPeakMb = std::max(figures.rssPeakMb, BenchFigures::statusMb("VmRSS"));
    });
    memory.start(100);
    QTimer::singleShot(10 * waitMs, &loop, &QEventLoop::quit);
    clock.start();
    window.update();
    loop.exec();
    figures.seconds = clock.elapsed() / 1000.0;
    memory.stop();
    QObject::disconnect(&window, nullptr, &tap, nullptr);

    {
        const std::lock_guard lock(mutex);
        for (std::size_t i = 1; i < swaps.size(); ++i)
            figures.frameGapsMs.push_back((swaps[i] - swaps[i - 1]) / 1e6);
    }
    waitForPictures(&view, waitMs);
    BenchFigures::settle(1000);
    figures.rssAfterMb = BenchFigures::statusMb("VmRSS");
    figures.rssPeakMb = std::max(figures.rssPeakMb, figures.rssAfterMb);
    return figures;
}

void printScroll(const ScrollFigures& figures, const QString& what, QTextStream& out) {
    const auto slow = std::count_if(figures.frameGapsMs.begin(), figures.frameGapsMs.end(),
                                    [](double gap) { return gap > slowFrameMs; });
    const double longest = figures.frameGapsMs.empty()
                               ? -1
                               : *std::max_element(figures.frameGapsMs.begin(), figures.frameGapsMs.end());
    if (!figures.reachedEnd)
        out << what << ": the scroll did not reach the end\n";
    out << what << ": " << figures.frameGapsMs.size() + 1 << " frames in "
        << QString::number(figures.seconds, 'f', 1) << " s; longest gap between frames "
        << QString::number(longest, 'f', 1) << " ms, " << slow << " gaps over " << slowFrameMs
        << " ms; median gap " << QString::number(BenchFigures::median(figures.frameGapsMs), 'f', 1)
        << " ms; rendering a frame " << BenchFigures::medianAndWorst(figures.renderMs) << '\n';
    const long grown = figures.rssAfterMb - figures.rssBeforeMb;
    const long peakGrown = figures.rssPeakMb - figures.rssBeforeMb;
    out << what << ": resident memory before " << figures.rssBeforeMb << " MB, after " << figures.rssAfterMb
        << " MB (+" << grown << "), peak while scrolling " << figures.rssPeakMb << " MB (+" << peakGrown
        << "); goal <= " << memoryGoalMb
        << " MB more: " << (std::max(grown, peakGrown) <= memoryGoalMb ? "met" : "missed") << Qt::endl;
}

// The posters shown in the grid, each compared with the size it was decoded at: with sourceSize
// and PreserveAspectCrop a poster is decoded to cover its cell, so one side matches the cell and
// the other is at least as long; a poster decoded at the picture's own size is larger on both.
void printDecodedSizes(QQuickItem* grid, QTextStream& out) {
    int ready = 0;
    int oversized = 0;
    QString first;
    for (QQuickItem* image : networkImages(grid)) {
        if (!image->isVisible() || image->property("status").toInt() != imageReady)
            continue;
        ++ready;
        const QSizeF decoded(image->implicitWidth(), image->implicitHeight());
        const QSizeF shown = image->size();
        if (decoded.width() > std::ceil(shown.width()) + 1 &&
            decoded.height() > std::ceil(shown.height()) + 1)
            ++oversized;
        if (first.isEmpty())
            first = QStringLiteral("%1x%2 for %3x%4")
                        .arg(decoded.width())
                        .arg(decoded.height())
                        .arg(shown.width())
                        .arg(shown.height());
    }
    out << "posters on screen: " << ready << " loaded, " << oversized
        << " decoded larger than shown (the first decoded at " << first << " shown; the pictures are 300x450)"
        << Qt::endl;
}

// The Latest pane's two rows (40 posters each at most), each scrolled from its first poster to
// its last, in the pane the home page shows after the splash.
void latestRowsFigures(QQuickView& view, AppShell& app, QTextStream& out) {
    HomeScreenController home;
    home.setAppShell(&app);
    QQmlComponent component(view.engine(), QUrl(QStringLiteral("qrc:/Vexora/LatestScreen.qml")));
    std::unique_ptr<QQuickItem> pane(qobject_cast<QQuickItem*>(
        component.createWithInitialProperties({{QStringLiteral("home"), QVariant::fromValue(&home)}})));
    if (!pane) {
        out << "the Latest pane could not be made: " << component.errorString() << '\n';
        return;
    }
    pane->setParentItem(view.contentItem());
    pane->setSize(windowSize);
    BenchFigures::settle(200);
    for (const char* name : {"latestMovies", "latestSeries"}) {
        auto* row = pane->findChild<QQuickItem*>(QString::fromLatin1(name));
        const int count = row ? row->property("count").toInt() : 0;
        if (count == 0) {
            out << "Latest pane, " << name << ": no posters\n";
            continue;
        }
        waitForPictures(row, waitMs);
        const double posterWidth = row->height() * 3 / 4;
        const ScrollFigures figures = scrollThrough(view, *row, Qt::Horizontal, rowsPerSecond * posterWidth);
        printScroll(figures, QStringLiteral("Latest pane, %1, %2 posters").arg(QString::fromLatin1(name)).arg(count),
                    out);
        printDecodedSizes(row, out);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    // The player's allocator settings: the memory figures are the player's.
    MallocTuning::restartTunedIfNeeded(argv);
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout);

    QTemporaryDir dir;
    // The pictures' disk cache starts empty, in the bench's own folder.
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toLocal8Bit());
    PortalProcess portal;
    const QString base = portal.start(dir.filePath(QStringLiteral("portal")));
    if (base.isEmpty()) {
        out << "the demo portal did not start\n";
        return 1;
    }

    AppComposition root({}, dir.filePath(QStringLiteral("localData")));
    QCoro::waitFor(root.openStore());
    const AppServices services = root.services();
    QCoro::waitFor(services.storage.initDataStorage(QStringLiteral("bench")));
    services.panel.setAccount({base.chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
    QCoro::waitFor(services.contentStore.load());
    if (services.contentStore.movies().size() != movieCount) {
        out << "content load: " << services.contentStore.movies().size() << " movies instead of "
            << movieCount << '\n';
        return 1;
    }

    QQuickStyle::setStyle(QStringLiteral("Basic"));
    CountingFactory factory;
    int status = 0;
    {
        QQuickView view;
        view.engine()->setNetworkAccessManagerFactory(&factory);
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(windowSize);
        QQmlComponent component(view.engine(), QUrl(QStringLiteral("qrc:/Vexora/ContentScreen.qml")));
        std::unique_ptr<QQuickItem> pane(qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{QStringLiteral("appShell"), QVariant::fromValue(&root.app())},
             {QStringLiteral("contentType"), int(ContentsType::movie)}})));
        if (!pane) {
            out << "the Movies pane could not be made: " << component.errorString() << '\n';
            return 1;
        }
        pane->setParentItem(view.contentItem());
        pane->setSize(windowSize);
        view.show();
        auto* grid = pane->findChild<QQuickItem*>(QStringLiteral("posterGrid"));
        BenchFigures::settle(200);
        if (!grid || grid->property("count").toInt() != movieCount || !waitForPictures(grid, waitMs)) {
            out << "the poster grid did not show " << movieCount << " movies\n";
            return 1;
        }
        BenchFigures::settle(1000);
        const int columns = int(std::lround(grid->width() / grid->property("cellWidth").toDouble()));
        const double rowHeight = grid->property("cellHeight").toDouble();
        out << "Movies pane at " << windowSize.width() << 'x' << windowSize.height() << ", "
            << (view.rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software"
                                                                                          : "OpenGL")
            << " rendering: " << columns << " columns of posters " << grid->property("cellWidth").toDouble()
            << 'x' << rowHeight << ", scrolled at " << rowsPerSecond << " rows a second" << Qt::endl;

        const int answeredBefore = factory.answered;
        const ScrollFigures figures = scrollThrough(view, *grid, Qt::Vertical, rowsPerSecond * rowHeight);
        printScroll(figures, QStringLiteral("poster grid, 5000 posters"), out);
        printDecodedSizes(grid, out);
        out << "pictures fetched while scrolling: " << factory.answered - answeredBefore << " answered ("
            << factory.fromCache << " from the disk cache), " << factory.cancelled
            << " given up when their poster left the grid; answers on the UI thread (decoded there): "
            << factory.onUiThread << " of " << factory.answered << Qt::endl;
        if (!figures.reachedEnd)
            status = 1;

        latestRowsFigures(view, root.app(), out);
    }
    return status;
}
