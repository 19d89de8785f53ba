#pragma once

#include "core/codec/data_encode_repository.h"
#include "core/config/app_configuration.h"
#include "core/store/box_store.h"
#include "data/content/content_repository.h"
#include "data/portal/playlist_repository.h"
#include "data/portal/update_installer.h"
#include "data/session/device_session.h"
#include "data/session/panel_session.h"
#include "data/storage/guide_source_settings.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "state/episodes/episode_store.h"
#include "state/localization/locale_switcher.h"
#include "state/localization/localization_store.h"
#include "state/player/player_repository.h"
#include "state/player/playlist_catch_up.h"
#include "state/playlist/playlist_store.h"
#include "state/preferences/parental_control.h"
#include "state/preferences/time_format.h"
#include "state/preferences/view_preferences.h"
#include "state/startup_flow.h"
#include "ui/controls/dialog_service.h"
#include "ui/controls/update_flow.h"
#include "ui/shell/app_services.h"
#include "ui/shell/app_shell.h"
#include "ui/shell/navigator.h"

#include <QCoroTask>
#include <QHash>
#include <memory>

// The composition root: builds every service and state holder of the program once, in
// dependency order, and wires them through their constructors. The player builds one at start;
// tests build one over a temporary folder when they need the real graph.
class AppComposition {
public:
    AppComposition(QHash<QString, QString> configurationValues, QString localDataPath,
                   AppConfiguration::Run run = {});
    ~AppComposition();
    AppComposition(const AppComposition&) = delete;
    AppComposition& operator=(const AppComposition&) = delete;

    // Opens the core box; throws BoxError when another process holds it.
    QCoro::Task<> openStore();
    // The application object of the window; built on first use, after openStore().
    AppShell& app();
    AppServices services();

    AppConfiguration& configuration() { return m_configuration; }
    BoxStore& boxes() { return m_boxes; }

private:
    AppConfiguration m_configuration;
    BoxStore m_boxes;
    StorageRepository m_storage;
    GuideSourceSettings m_guideSources;
    DataEncodeRepository m_encoder;
    DeviceSession m_device;
    PanelSession m_panel;
    ViewPreferences m_preferences;
    DialogService m_dialogs;
    LocaleSwitcher m_localeSwitcher;
    TimeFormat m_timeFormat;
    UpdateInstaller m_updates;
    UpdateFlow m_updateFlow;
    PlaylistRepository m_playlists;
    ContentRepository m_contents;
    PlayerRepository m_player;
    PlaylistCatchUp m_catchUp;
    LocalizationStore m_localization;
    PlaylistStore m_playlistStore;
    ContentStore m_contentStore;
    EpisodeStore m_episodeStore;
    ParentalControl m_parental;
    StartupFlow m_startupFlow;
    Navigator m_navigator;
    std::unique_ptr<AppShell> m_app;
};
