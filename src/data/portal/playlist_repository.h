#pragma once

#include "core/net/http_client.h"
#include "data/portal/panel_login.h"
#include "data/portal/portal_answer.h"
#include "data/records/play_list_model.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

class AppConfiguration;
class DataEncodeRepository;
class DeviceSession;
class StorageRepository;

// The device's exchange with the portal (identity, playlists, parental PIN), the stored playlist
// list and the panel login that tells a panel from an M3U list. It fetches, parses, stores and
// returns; the start-up flow decides what happens next. Failures never escape: they answer
// nothing or false.
class PlaylistRepository {
public:
    static constexpr int portalTimeoutMs = 60000;
    static constexpr int panelTimeoutMs = 60000;
    // The portal's answer holds a device's few playlists, the panel login two small objects:
    // kilobytes, so a few megabytes is generous.
    static constexpr qint64 answerMaxBytes = 4LL << 20;

    // The time-outs are the most one request may take, from sending to the last byte.
    PlaylistRepository(StorageRepository& storage, const DataEncodeRepository& encoder,
                       const AppConfiguration& configuration, const DeviceSession& device,
                       int portalTimeout = portalTimeoutMs, int panelTimeout = panelTimeoutMs);
    virtual ~PlaylistRepository();
    PlaylistRepository(const PlaylistRepository&) = delete;
    PlaylistRepository& operator=(const PlaylistRepository&) = delete;

    // Ends the requests in flight as failures and fails later ones (see HttpClient::close); the
    // program calls it as it shuts down.
    void endRequests();

    // Authenticates the device; the decoded answer, whose MAC address and device key are stored
    // when given. Nothing when the portal cannot be reached or answers something unreadable.
    virtual QCoro::Task<std::optional<PortalAnswer>> authenticate();
    // Sends the parental PIN to the portal; true when the portal accepted the request.
    virtual QCoro::Task<bool> updatePin(QString code);

    // Adds a playlist (empty `playlistId`) or changes one's name and address on the portal; the
    // playlist as the portal stored it, nothing when it refused or could not be reached.
    QCoro::Task<std::optional<PlayListModel>> editPlaylist(QString playlistId, QString name, QString address);
    // Deletes a playlist on the portal; true when the portal says it did.
    QCoro::Task<bool> deletePlaylist(QString playlistId);

    // The playlists of a portal answer, stored for the next start without the portal; nothing
    // (and nothing stored) when an entry is malformed.
    std::optional<QList<PlayListModel>> saveData(const QJsonArray& urls);
    // The stored playlists; nothing when none are stored or the stored text is unreadable.
    std::optional<QList<PlayListModel>> loadLocalContents() const;
    // The stored MAC address and device key.
    QString storedMacAddress() const;
    QString storedDeviceKey() const;

    // The playlist the command line named, which opens instead of the portal's; nothing when
    // none was named.
    std::optional<PlayListModel> launchPlaylist() const;
    // The playlist to open: `playlistId`, else the one opened last, else the first; remembered
    // as the one opened last unless it is a local one, so the next start without one opens the
    // portal's playlist the person used last. `playlists` must not be empty.
    PlayListModel select(const QList<PlayListModel>& playlists, const QString& playlistId);
    // Opens the playlist's data box; false when it cannot be opened.
    QCoro::Task<bool> openPlaylistData(QString playlistId);
    // The user agent the playlist's streams are opened with; empty for the default one.
    QString playlistUserAgent() const;

    // The panel account an address names, from its query form (username=…&password=…) or its
    // path form (…/playlist/USER/PASS/…); any other address is taken whole as the panel base.
    // Nothing for a path form without a password piece.
    static std::optional<PanelSession::Account> panelAccount(const QString& url);
    // The panel account and a successful login with it; nothing when the address is no panel.
    QCoro::Task<std::optional<PanelLogin>> checkIsXtreme(QString url);
    virtual QCoro::Task<std::optional<PanelLogin>> login(PanelSession::Account account);

    // Offset of the panel's clock against the local reading of its wall-clock time, in seconds;
    // nothing when the time cannot be read.
    static std::optional<qint64> panelTimeOffset(const QString& timeNow, qint64 timestampNow);
    // A count of the login answer (max_connections, active_cons), a number or its text; 0 for
    // anything else, a negative count or a fraction.
    static int connectionCount(const QJsonValue& value);

private:
    // POSTs {"data": customEncode(payload)} under the portal address; nothing on any failure.
    QCoro::Task<std::optional<QByteArray>> postScrambled(QString path, QJsonObject payload);
    QString encodedDeviceId() const;
    // The members every playlist request names the device with.
    QJsonObject devicePayload() const;

    StorageRepository& m_storage;
    const DataEncodeRepository& m_encoder;
    const AppConfiguration& m_configuration;
    const DeviceSession& m_device;
    const int m_portalTimeoutMs;
    const int m_panelTimeoutMs;
    HttpClient m_http;
};
