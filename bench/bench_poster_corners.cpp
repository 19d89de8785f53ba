// What rounded poster corners cost while a grid of 5 000 posters scrolls: the same grid of
// NetworkPictures drawn with square corners and with round ones, each timed from the start of a
// frame's synchronisation to its swap, over a few hundred frames of steady scrolling. The round
// corners need a renderer with shaders: run it on a display (or under Xvfb), not offscreen.
#include "dev_portal_server.h"
#include "panel_images.h"
#include "support/bench_figures.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMutex>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSGRendererInterface>
#include <QTextStream>
#include <QtQml/QQmlExtensionPlugin>

#include <clocale>
#include <vector>

Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

constexpr int posterCount = 5000;
constexpr int framesPerRun = 300;

const char* const gridQml = R"(
import QtQuick
import Vexora
GridView {
    id: grid
    property string base
    property real corner
    cellWidth: 130
    cellHeight: 190
    model: %1
    delegate: NetworkPicture {
        required property int index
        width: 120
        height: 180
        radius: grid.corner
        source: grid.base + "/images/movie/" + (index % 500) + ".svg"
    }
}
)";

// Frame times of `framesPerRun` frames while the grid moves down a little every frame.
std::vector<double> scrollFrames(QQuickView& view, QQuickItem& grid) {
    QMutex lock;
    QElapsedTimer frame;
    std::vector<double> times;
    const auto started = QObject::connect(
        &view, &QQuickWindow::beforeSynchronizing, &view,
        [&] {
            const QMutexLocker locked(&lock);
            frame.start();
        },
        Qt::DirectConnection);
    const auto swapped = QObject::connect(
        &view, &QQuickWindow::frameSwapped, &view,
        [&] {
            const QMutexLocker locked(&lock);
            if (frame.isValid())
                times.push_back(BenchFigures::msSince(frame));
        },
        Qt::DirectConnection);
    const auto moved = QObject::connect(&view, &QQuickWindow::frameSwapped, &grid, [&] {
        grid.setProperty("contentY", grid.property("contentY").toReal() + 23);
    });
    view.update();
    while (true) {
        {
            const QMutexLocker locked(&lock);
            if (times.size() >= framesPerRun)
                break;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    QObject::disconnect(started);
    QObject::disconnect(swapped);
    QObject::disconnect(moved);
    return times;
}

} // namespace

int main(int argc, char* argv[]) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication application(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QTextStream out(stdout);

    DevPortalServer server{DevPortalOptions()};
    PanelImages::install(server);
    if (server.listen() == 0) {
        out << "the picture server did not start\n";
        return 1;
    }

    QQuickView view;
    view.engine()->addImportPath(QStringLiteral("qrc:/"));
    view.setResizeMode(QQuickView::SizeRootObjectToView);
    view.resize(1300, 800);
    QQmlComponent component(view.engine());
    component.setData(QString::fromLatin1(gridQml).arg(posterCount).toUtf8(),
                      QUrl(QStringLiteral("qrc:/bench/Grid.qml")));
    std::unique_ptr<QQuickItem> grid(qobject_cast<QQuickItem*>(component.create()));
    if (!grid) {
        out << component.errorString() << "\n";
        return 1;
    }
    grid->setProperty("base", server.baseUrl().chopped(1));
    grid->setParentItem(view.contentItem());
    grid->setSize(QSizeF(1300, 800));
    view.show();
    BenchFigures::settle(500);

    const auto api = view.rendererInterface()->graphicsApi();
    out << "renderer: "
        << (api == QSGRendererInterface::Software ? "software (no shaders: corners stay square)"
                                                  : "with shaders")
        << ", " << posterCount << " posters, " << framesPerRun << " frames per run" << Qt::endl;

    // Square and round in turn, twice, so a warming cache favours neither.
    for (const qreal corner : {0.0, 8.0, 0.0, 8.0}) {
        grid->setProperty("corner", corner);
        grid->setProperty("contentY", 0);
        BenchFigures::settle(1500);
        const std::vector<double> times = scrollFrames(view, *grid);
        out << (corner > 0 ? "round corners:  " : "square corners: ") << BenchFigures::summary(times)
            << Qt::endl;
    }
    out << "peak resident memory: " << BenchFigures::peakRssMb() << " MB" << Qt::endl;
    return 0;
}
