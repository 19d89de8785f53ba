/*
 * Fills the registry, then initialises AppConfig. Registration stores factories and builds
 * nothing, so a service may depend on one registered after it. AppConfig is the exception that
 * gets built here, by the lookup at the end. This has to run before the first locate() call.
 */
#include "shared/config/services.h"

#include "repositories/content/content_repository.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_config.h"
#include "shared/config/service_registry.h"

QCoro::Task<> Services::setup() {
    ServiceRegistry& registry = ServiceRegistry::instance();
    registry.registerLazySingleton<AppConfig>();
    registry.registerLazySingleton<UtilRepository>();
    registry.registerLazySingleton<PlaylistRepository>();
    registry.registerLazySingleton<StorageRepository>();
    registry.registerLazySingleton<PlayerRepository>();
    registry.registerLazySingleton<ContentRepository>();
    registry.registerLazySingleton<DataEncodeRepository>();
    co_await registry.get<AppConfig>().init();
}
