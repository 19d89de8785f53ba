#include "state/startup_flow.h"

#include "core/log/shell_log.h"
#include "data/portal/device_identity.h"
#include "data/portal/launch_playlist.h"
#include "data/portal/playlist_repository.h"
#include "data/session/device_session.h"
#include "data/session/panel_session.h"
#include "state/content/content_store.h"
#include "state/playlist/playlist_store.h"
#include "state/preferences/parental_control.h"
#include "state/preferences/view_preferences.h"

#include <QMetaEnum>
#include <QPointer>
#include <QUrl>

namespace {

QCoro::Task<std::optional<PanelLogin>> noLogin() {
    co_return std::nullopt;
}

} // namespace

StartupFlow::StartupFlow(PlaylistRepository& playlists, StorageRepository& storage,
                         const ParentalControl& parental, DeviceSession& device, PanelSession& panel,
                         ViewPreferences& preferences, PlaylistStore& playlistStore,
                         ContentStore& contentStore, QObject* parent)
    : QObject(parent), m_playlists(playlists), m_storage(storage), m_parental(parental), m_device(device),
      m_panel(panel), m_preferences(preferences), m_playlistStore(playlistStore),
      m_contentStore(contentStore) {
    m_homePause.setSingleShot(true);
    m_homePause.setInterval(homePauseMs);
    connect(&m_homePause, &QTimer::timeout, this, [this] {
        setStage(Stage::Home);
        Q_EMIT homeScreenRequested();
    });
}

bool StartupFlow::isRunning() const {
    switch (m_stage) {
    case Stage::Idle:
    case Stage::NoConnection:
    case Stage::NoPlaylist:
    case Stage::Home:
        return false;
    default:
        return true;
    }
}

void StartupFlow::setStage(Stage stage) {
    if (m_stage == stage)
        return;
    m_stage = stage;
    qCInfo(lcShell).noquote() << "start-up:" << QMetaEnum::fromType<Stage>().valueToKey(int(stage));
    Q_EMIT stageChanged();
}

void StartupFlow::start() {
    // While the no-connection dialog is up, only its buttons go on.
    if (isRunning() || m_stage == Stage::NoConnection)
        return;
    // A first start learns its identity only from the portal; until then the stored one shows.
    m_device.setIdentity(m_playlists.storedMacAddress(), m_playlists.storedDeviceKey());
    m_preferences.loadShowArchiveIcon();
    if (const std::optional<PlayListModel> local = m_playlists.launchPlaylist()) {
        addOwnPlaylist(*local);
        loadData({}, local->id);
    } else {
        run();
    }
}

void StartupFlow::addOwnPlaylist(const PlayListModel& playlist) {
    for (const PlayListModel& own : std::as_const(m_ownPlaylists)) {
        if (own.id == playlist.id)
            return;
    }
    m_ownPlaylists.append(playlist);
}

QCoro::Task<> StartupFlow::openPlaylist(QString address) {
    const PlayListModel playlist = LaunchPlaylist::playlist(address);
    addOwnPlaylist(playlist);
    qCInfo(lcShell) << "start-up: playlist handed over";
    switch (m_stage) {
    case Stage::DeviceId:
    case Stage::Portal:
        m_handedPlaylistId = playlist.id;
        co_return;
    case Stage::Home: {
        publishPlaylists(m_playlistStore.playlists());
        auto selection = select(playlist.id, false);
        co_await selection;
        co_return;
    }
    default: {
        // Nothing shown yet, or a first selection under way: this one is the first.
        m_homePause.stop();
        auto loading = loadData(m_playlistStore.playlists(), playlist.id);
        co_await loading;
    }
    }
}

void StartupFlow::retry() {
    if (m_stage != Stage::NoConnection)
        return;
    load();
}

QCoro::Task<> StartupFlow::run() {
    QPointer<StartupFlow> self(this);
    setStage(Stage::DeviceId);
    auto deviceId = DeviceIdentity().storedId(m_storage);
    const QString id = co_await deviceId;
    if (!self)
        co_return;
    m_device.setDeviceId(id);
    auto loading = load();
    co_await loading;
}

QCoro::Task<> StartupFlow::load() {
    QPointer<StartupFlow> self(this);
    for (int attempt = 0; attempt < portalAttempts; ++attempt) {
        setStage(Stage::Portal);
        auto authenticating = m_playlists.authenticate();
        const std::optional<PortalAnswer> answer = co_await authenticating;
        if (!self)
            co_return;
        if (answer) {
            m_device.setIdentity(answer->macAddress, answer->deviceKey);
            m_device.announceUpdate(answer->latestVersion, answer->updateLink, answer->updateSha256);
            if (answer->tmdbKey)
                m_device.setTmdbKey(*answer->tmdbKey);
            if (!answer->parentSynced) {
                auto pin = m_playlists.updatePin(m_parental.lockCode());
                co_await pin;
                if (!self)
                    co_return;
            }
            const std::optional<QList<PlayListModel>> playlists =
                answer->urls ? m_playlists.saveData(*answer->urls) : std::nullopt;
            if (!playlists) {
                setStage(Stage::NoPlaylist);
                co_return;
            }
            auto publishing = loadData(*playlists);
            co_await publishing;
            co_return;
        }
        // Without the portal the playlists of the last exchange still open.
        if (const std::optional<QList<PlayListModel>> stored = m_playlists.loadLocalContents()) {
            m_device.setIdentity(m_playlists.storedMacAddress(), m_playlists.storedDeviceKey());
            auto publishing = loadData(*stored);
            co_await publishing;
            co_return;
        }
    }
    setStage(Stage::NoConnection);
    Q_EMIT noConnectionRequested();
}

void StartupFlow::publishPlaylists(QList<PlayListModel> playlists) {
    for (const PlayListModel& own : std::as_const(m_ownPlaylists)) {
        if (!playlists.contains(own))
            playlists.append(own);
    }
    m_playlistStore.setPlaylists(playlists);
}

QCoro::Task<> StartupFlow::loadData(QList<PlayListModel> playlists, QString playlistId) {
    publishPlaylists(std::move(playlists));
    if (playlistId.isEmpty())
        playlistId = std::exchange(m_handedPlaylistId, QString());
    auto selection = select(playlistId, true);
    co_await selection;
}

bool StartupFlow::isCancellable() const {
    return m_stage == Stage::Selection || m_stage == Stage::Login || m_stage == Stage::Content;
}

void StartupFlow::cancel() {
    if (!isCancellable())
        return;
    ++m_selection;
    // The chosen playlist's box is open already: whatever shows must be its own, so nothing.
    if (m_contentStore.loading())
        m_contentStore.cancelLoad();
    else
        m_contentStore.clear();
    qCInfo(lcShell) << "start-up: cancelled";
    setStage(Stage::Home);
    Q_EMIT playlistScreenRequested();
}

QCoro::Task<> StartupFlow::select(QString playlistId, bool isFirst) {
    QPointer<StartupFlow> self(this);
    const quint64 selection = ++m_selection;
    const quint64 request = ++m_selectRequests;
    const auto superseded = [&self, this, selection] { return !self || selection != m_selection; };
    const QList<PlayListModel> playlists = m_playlistStore.playlists();
    if (playlists.isEmpty()) {
        setStage(Stage::NoPlaylist);
        co_return;
    }
    // The box is about to change: the running load must not store into the next playlist's.
    m_contentStore.cancelLoad();
    setStage(Stage::Selection);
    const PlayListModel chosen = m_playlists.select(playlists, playlistId);
    auto opening = m_playlists.openPlaylistData(chosen.id);
    const bool opened = co_await opening;
    // The selection follows the data box, so the two never name different playlists: a cancel
    // leaves this box open, only a later selection opens another.
    if (self && opened && request == m_selectRequests)
        m_playlistStore.selectPlaylist(chosen.id);
    if (superseded())
        co_return;
    if (!opened) {
        setStage(Stage::NoPlaylist);
        co_return;
    }
    m_panel.setUserAgent(m_playlists.playlistUserAgent());

    setStage(Stage::Login);
    // A local file is a list, never a panel: it is not asked for a login.
    const bool isFile = chosen.isLocal && QUrl(chosen.url).isLocalFile();
    auto check = isFile ? noLogin() : m_playlists.checkIsXtreme(chosen.url);
    const std::optional<PanelLogin> login = co_await check;
    if (superseded())
        co_return;
    // A list that names a panel account but does not log in keeps that account's addresses, as
    // before; only an address that names none (or a file) leaves the account empty.
    m_panel.setAccount(login ? login->account
                       : isFile
                           ? PanelSession::Account()
                           : PlaylistRepository::panelAccount(chosen.url).value_or(PanelSession::Account()));
    if (login) {
        m_panel.setTimeOffset(login->timeOffset);
        if (login->expireAt)
            m_panel.setExpireAt(*login->expireAt);
    }
    // Another playlist's counts would be wrong for this one: unknown without a login.
    m_panel.setConnections(login ? login->maxConnections : 0, login ? login->activeConnections : 0);
    m_panel.setIsM3u(!login);

    setStage(Stage::Content);
    auto contents = login ? m_contentStore.load() : m_contentStore.load(chosen.url, chosen.isLocal);
    co_await contents;
    if (superseded())
        co_return;

    if (isFirst) {
        setStage(Stage::Pause);
        m_homePause.start();
    } else {
        setStage(Stage::Home);
    }
}

QCoro::Task<> StartupFlow::selectPlaylist(QString playlistId) {
    auto selecting = select(playlistId, false);
    co_await selecting;
}
