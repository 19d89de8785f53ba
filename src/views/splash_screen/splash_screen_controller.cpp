#include "views/splash_screen/splash_screen_controller.h"

#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/service_registry.h"
#include "shared/utils/app_globals.h"
#include "views/app/my_app.h"

SplashScreenController::SplashScreenController(QObject* parent) : QObject(parent) {}

void SplashScreenController::setMyApp(MyApp* app) {
    if (m_myApp == app)
        return;
    m_myApp = app;
    Q_EMIT myAppChanged();
}

void SplashScreenController::start() {
    const StorageRepository& storage = locate<StorageRepository>();
    m_macAddress = storage.getCoreData(StorageKeys::macAddress);
    m_deviceKey = storage.getCoreData(StorageKeys::deviceKey);
    AppGlobals::showArchiveIcon =
        storage.getCoreData(StorageKeys::visibleArchiveIcon, QStringLiteral("1")) == QLatin1String("1");
    Q_EMIT identityChanged();
    initInfo();
}

QCoro::Task<> SplashScreenController::initInfo() {
    QPointer<SplashScreenController> self(this);
    auto deviceId = locate<UtilRepository>().getDeviceId();
    const bool known = co_await deviceId;
    if (!self || !known || !m_myApp)
        co_return;
    auto load = locate<PlaylistRepository>().load(m_myApp->context());
    co_await load;
}
