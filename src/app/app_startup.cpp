#include "app/app_startup.h"

#include "app/app_composition.h"
#include "app/instance_channel.h"
#include "app/ui_stall_watch.h"
#include "core/config/desktop_places.h"
#include "core/config/env_config.h"
#include "core/log/log_file.h"
#include "core/log/shell_log.h"
#include "core/store/box_error.h"
#include "ui/controls/window_layout.h"
#include "ui/net/qml_network_factory.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>

#include <cstdio>

namespace {

void printError(const QString& message) {
    std::fprintf(stderr, "vexora-player: %s\n", qPrintable(message));
}

} // namespace

void AppStartup::showWindow(QWindow& window) {
    window.setMinimumSize(WindowLayout::normalSize(WindowLayout::isLargeDisplay(window.screen())));
    WindowLayout::restoreNormalGeometry(window);
    window.showMaximized();
}

QString AppStartup::prepareLocalDataPath() {
    const QString path = DesktopPlaces::dataPath();
    DesktopPlaces::prepare(path);
    return path;
}

QString AppStartup::prepareCachePath(const QString& localDataPath) {
    const QString path = DesktopPlaces::cachePath();
    DesktopPlaces::prepare(path);
    QDir(localDataPath + QStringLiteral("/guides")).removeRecursively();
    return path;
}

QCoro::Task<std::optional<int>> AppStartup::start(QQmlApplicationEngine& engine,
                                                  std::unique_ptr<AppComposition>& root,
                                                  InstanceChannel& channel, QString launchPlaylist) {
    QString configError;
    std::optional<QHash<QString, QString>> values = EnvConfig::load(&configError);
    // A playlist of one's own needs no portal, so neither its address nor the rest of the file.
    if (!values && !launchPlaylist.isEmpty())
        values.emplace();
    const QString localDataPath = prepareLocalDataPath();
    root = std::make_unique<AppComposition>(
        values.value_or(QHash<QString, QString>()), localDataPath,
        AppConfiguration::Run{prepareCachePath(localDataPath), launchPlaylist});

    try {
        auto opening = root->openStore();
        co_await opening;
    } catch (const BoxError& e) {
        // The player that holds the store comes forward with what this start was given.
        if (InstanceChannel::send(localDataPath, launchPlaylist)) {
            qCInfo(lcShell) << "handed over to the running player";
            co_return 0;
        }
        printError(e.message() + QStringLiteral(" (only one instance of the player can run)"));
        co_return 2;
    }
    if (!values) {
        printError(configError);
        co_return 1;
    }

    engine.setNetworkAccessManagerFactory(new QmlNetworkFactory);
    // One look on every desktop: the stock controls in the plain style under the window's palette.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The module's own files import Vexora for its C++ types.
    engine.addImportPath(QStringLiteral("qrc:/"));
    // The shell retranslates the engine it belongs to as soon as the language changes; made in
    // C++, it belongs to none until given one.
    QQmlEngine::setContextForObject(&root->app(), engine.rootContext());
    engine.setInitialProperties({{QStringLiteral("app"), QVariant::fromValue(&root->app())}});
    engine.load(QUrl(QStringLiteral("qrc:/Vexora/Main.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!window) {
        printError(QStringLiteral("the main window could not be created"));
        co_return 1;
    }
    // The render thread may swap the first frame: the flag is the connection's own.
    auto firstFrame = std::make_shared<QMetaObject::Connection>();
    *firstFrame = QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [firstFrame] {
            if (QObject::disconnect(*firstFrame))
                qCInfo(lcShell) << "first frame";
        },
        Qt::DirectConnection);
    showWindow(*window);
    StartupFlow& flow = root->services().startupFlow;
    QObject::connect(
        &channel, &InstanceChannel::activationRequested, window, [window, &flow](const QString& playlist) {
            if (window->visibility() == QWindow::Minimized || window->visibility() == QWindow::Hidden)
                window->showMaximized();
            window->raise();
            window->requestActivate();
            if (!playlist.isEmpty())
                flow.openPlaylist(playlist);
        });
    if (!channel.listen())
        qCWarning(lcShell) << "later starts cannot reach this player:"
                           << InstanceChannel::socketPath(localDataPath);
    co_return std::nullopt;
}

int AppStartup::run(QGuiApplication& app, const QString& launchPlaylist) {
    const QString statePath = DesktopPlaces::statePath();
    DesktopPlaces::prepare(statePath);
    LogFile log(statePath + QStringLiteral("/vexora-player.log"));
    log.install();
    qCInfo(lcShell).noquote() << "started version" << QCoreApplication::applicationVersion();
    std::unique_ptr<UiStallWatch> stallWatch;
    if (qEnvironmentVariableIsSet("VEXORA_STALL_REPORT"))
        stallWatch = std::make_unique<UiStallWatch>(stallReportMs);
    std::unique_ptr<AppComposition> root;
    InstanceChannel channel(DesktopPlaces::dataPath());
    std::optional<int> exitCode;
    {
        QQmlApplicationEngine engine;
        exitCode = QCoro::waitFor(start(engine, root, channel, launchPlaylist));
        if (!exitCode)
            exitCode = app.exec();
    }
    // The window goes first, then the services it used; their boxes flush on the way out.
    root.reset();
    return *exitCode;
}
