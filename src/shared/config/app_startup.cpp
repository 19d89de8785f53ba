/*
 * Takes the program from a bare application object to a visible main window, then through its
 * event loop to the closing of its stores and services. run() drives start() to its end and enters
 * the event loop only on code 0; code 2 means the core storage could not be opened, code 1 that
 * the configuration or the main window failed. start() depends on its order: services are
 * registered before the first lookup, and the configuration is loaded before its values are copied
 * into the globals.
 */
#include "shared/config/app_startup.h"

#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/env_config.h"
#include "shared/config/service_registry.h"
#include "shared/config/services.h"
#include "shared/extensions/my_http_overrides.h"
#include "shared/utils/app_globals.h"
#include "store/box_error.h"
#include "store/box_store.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QStandardPaths>

#include <cstdio>

namespace {

void printError(const QString& message) {
    std::fprintf(stderr, "vexora-player: %s\n", qPrintable(message));
}

} // namespace

QSize AppStartup::initialWindowSize(bool largeDisplay) {
    return largeDisplay ? QSize(1590, 890) : QSize(1300, 800);
}

// The size serves both as the lower limit and as the geometry to return to when the user leaves
// the maximised state. For 1590 × 890 the corner lies 795 left of and 445 above the centre of the
// screen area not taken by task bars.
void AppStartup::showWindow(QWindow& window) {
    const QSize size = initialWindowSize(UtilRepository::isLargeDisplay(window.screen()));
    window.setMinimumSize(size);
    window.resize(size);
    if (const QScreen* screen = window.screen())
        window.setPosition(screen->availableGeometry().center() - QPoint(size.width() / 2, size.height() / 2));
    window.showMaximized();
}

QString AppStartup::prepareLocalDataPath() {
    const QString base = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const QString path = base + QStringLiteral("/localData");
    QDir().mkpath(path);
    // Limits the folder to its owner; on Unix the execute bit is what allows a directory to be
    // entered.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

QCoro::Task<int> AppStartup::start(QQmlApplicationEngine& engine) {
    co_await Services::setup();
    AppGlobals::appType = QStringLiteral("Windows");
    AppGlobals::localDataPath = prepareLocalDataPath();

    try {
        co_await locate<StorageRepository>().initCoreStorage();
    } catch (const BoxError& e) {
        printError(e.message() + QStringLiteral(" (only one instance of the player can run)"));
        co_return 2;
    }

    QString configError;
    if (!EnvConfig::load(&configError)) {
        printError(configError);
        co_return 1;
    }
    AppGlobals::apiUrl = EnvConfig::value(QStringLiteral("API_URL"));
    AppGlobals::tmdbKey = EnvConfig::value(QStringLiteral("TMDB_KEY"));
    AppGlobals::appVersion = EnvConfig::value(QStringLiteral("APP_VERSION"));

    // The network factory and the style both have to be set before the load below, because Qt
    // Quick Controls ignores a style chosen after its types are loaded.
    MyHttpOverrides::install(engine);
    // One look on every desktop: the stock controls in the plain style under the window's palette.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The module's own files import Vexora for its C++ types.
    engine.addImportPath(QStringLiteral("qrc:/"));
    engine.load(QUrl(QStringLiteral("qrc:/Vexora/Main.qml")));
    // A failed load leaves no root objects, and a root that is not a window fails the cast; both
    // end as null and are reported below.
    auto* window = engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        printError(QStringLiteral("the main window could not be created"));
        co_return 1;
    }
    showWindow(*window);
    co_return 0;
}

int AppStartup::run(QGuiApplication& app) {
    QQmlApplicationEngine engine;
    // Spins a local event loop until the coroutine finishes, so the application object must
    // already exist.
    const int startCode = QCoro::waitFor(start(engine));
    int exitCode = startCode;
    if (startCode == 0)
        exitCode = app.exec();
    // Reached after a failed start too; the boxes are closed while the services still exist.
    BoxStore::instance().closeAll();
    ServiceRegistry::instance().reset();
    return exitCode;
}
