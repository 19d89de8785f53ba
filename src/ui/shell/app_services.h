#pragma once

class AppConfiguration;
class CatchUpAddresses;
class ContentStore;
class ContentRepository;
class DeviceSession;
class DialogService;
class EpisodeStore;
class GuideSourceSettings;
class LocaleSwitcher;
class LocalizationStore;
class Navigator;
class PanelSession;
class ParentalControl;
class PlayerRepository;
class PlaylistStore;
class PlaylistRepository;
class StartupFlow;
class StorageRepository;
class TimeFormat;
class UpdateFlow;
class UpdateInstaller;
class ViewPreferences;

// What the screens may use, as the composition root built it. Views receive it through the
// application object (their required `appShell` property); nothing else looks services up.
struct AppServices {
    AppConfiguration& configuration;
    StorageRepository& storage;
    GuideSourceSettings& guideSources;
    TimeFormat& timeFormat;
    UpdateInstaller& updates;
    UpdateFlow& updateFlow;
    PlaylistRepository& playlists;
    ContentRepository& contents;
    PlayerRepository& player;
    const CatchUpAddresses& catchUp;
    DialogService& dialogs;
    LocaleSwitcher& localeSwitcher;
    DeviceSession& device;
    PanelSession& panel;
    ViewPreferences& preferences;
    LocalizationStore& localization;
    PlaylistStore& playlistStore;
    ContentStore& contentStore;
    EpisodeStore& episodeStore;
    StartupFlow& startupFlow;
    ParentalControl& parental;
    Navigator& navigator;
};
