#include "views/splash_screen/splash_screen_controller.h"

#include "blocs/playlist/play_list_bloc.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/service_registry.h"
#include "shared/utils/app_globals.h"
#include "shared/utils/shell_log.h"
#include "views/app/my_app.h"

SplashScreenController::SplashScreenController(QObject* parent) : QObject(parent) {}

void SplashScreenController::setMyApp(MyApp* app) {
    if (m_myApp == app)
        return;
    m_myApp = app;
    Q_EMIT myAppChanged();
}

void SplashScreenController::start() {
    qCInfo(lcShell) << "splash screen shown";
    const StorageRepository& storage = locate<StorageRepository>();
    setIdentity(storage.getCoreData(StorageKeys::macAddress), storage.getCoreData(StorageKeys::deviceKey));
    AppGlobals::showArchiveIcon =
        storage.getCoreData(StorageKeys::visibleArchiveIcon, QStringLiteral("1")) == QLatin1String("1");
    // A first start learns its identity only from the portal; a device without playlists stays
    // here, and its owner needs the identity to register one.
    if (m_myApp) {
        if (PlayListBloc* playlists = m_myApp->context().playListBloc)
            connect(playlists, &BlocBase::changed, this,
                    [this] { setIdentity(AppGlobals::macAddress, AppGlobals::deviceKey); });
    }
    initInfo();
}

void SplashScreenController::setIdentity(const QString& macAddress, const QString& deviceKey) {
    if (macAddress == m_macAddress && deviceKey == m_deviceKey)
        return;
    m_macAddress = macAddress;
    m_deviceKey = deviceKey;
    Q_EMIT identityChanged();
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
