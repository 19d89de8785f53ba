/*
 * Settles the settings that must be in place before any window exists, then lets AppStartup::run
 * carry the process to its exit code.
 */
#include "app/app_startup.h"
#include "core/util/malloc_tuning.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <clocale>

Q_IMPORT_QML_PLUGIN(VexoraPlugin)

int main(int argc, char* argv[]) {
    MallocTuning::restartTunedIfNeeded(argv);
    // The scene graph's backend has to be chosen before the first QQuickWindow is created.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("vexora"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vexora 4K Player"));
    // libmpv refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");
    return AppStartup::run(app);
}
