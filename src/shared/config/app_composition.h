#pragma once

#include "blocs/content/content_bloc.h"
#include "blocs/episods/episode_store.h"
#include "blocs/localization/localization_store.h"
#include "blocs/playlist/playlist_store.h"
#include "gen/l10n/locale_switcher.h"
#include "repositories/content/content_repository.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/player/player_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_configuration.h"
#include "shared/config/app_services.h"
#include "shared/session/device_session.h"
#include "shared/session/panel_session.h"
#include "shared/session/view_preferences.h"
#include "shared/widgets/dialog_service.h"
#include "store/box_store.h"
#include "views/app/my_app.h"
#include "views/app/startup_flow.h"
#include "views/app/navigator.h"
#include "views/setting/parental_control.h"

#include <QCoroTask>
#include <QHash>
#include <memory>

// The composition root: builds every service and state holder of the program once, in
// dependency order, and wires them through their constructors. The player builds one at start;
// tests build one over a temporary folder when they need the real graph.
class AppComposition {
public:
    AppComposition(QHash<QString, QString> configurationValues, QString localDataPath);
    ~AppComposition();
    AppComposition(const AppComposition&) = delete;
    AppComposition& operator=(const AppComposition&) = delete;

    // Opens the core box; throws BoxError when another process holds it.
    QCoro::Task<> openStore();
    // The application object of the window; built on first use, after openStore().
    MyApp& app();
    AppServices services();

    AppConfiguration& configuration() { return m_configuration; }
    BoxStore& boxes() { return m_boxes; }

private:
    AppConfiguration m_configuration;
    BoxStore m_boxes;
    StorageRepository m_storage;
    DataEncodeRepository m_encoder;
    DeviceSession m_device;
    PanelSession m_panel;
    ViewPreferences m_preferences;
    DialogService m_dialogs;
    LocaleSwitcher m_localeSwitcher;
    UtilRepository m_util;
    PlaylistRepository m_playlists;
    ContentRepository m_contents;
    PlayerRepository m_player;
    LocalizationStore m_localization;
    PlaylistStore m_playlistStore;
    ContentBloc m_contentBloc;
    EpisodeStore m_episodeStore;
    StartupFlow m_startupFlow;
    ParentalControl m_parental;
    Navigator m_navigator;
    std::unique_ptr<MyApp> m_app;
};
