#pragma once

#include "models/play_list_model.h"
#include "shared/extensions/app_context.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QNetworkAccessManager;

// The device's exchange with the portal (identity, playlists, parental PIN) and the selection of
// a playlist with the panel login that decides between panel and M3U. Failures never escape:
// they fall back to the store, answer false, or end the step silently.
class PlaylistRepository {
public:
    PlaylistRepository();
    ~PlaylistRepository();

    // Authenticates the device, stores and publishes its playlists and selects one; without a
    // usable answer falls back to loadLocalContents().
    QCoro::Task<> load(AppContext context);
    // Publishes the playlists of a decoded portal answer, or of the store when `isFromLocal`.
    QCoro::Task<> loadData(AppContext context, bool isFromLocal, QJsonObject data = {});
    QCoro::Task<> loadLocalContents(AppContext context);
    // Shows the no-connection dialog through the shell's hook; its reload button runs `retry`.
    void showNoConnectAlert(const AppContext& context, std::function<void()> retry);
    // Sends the parental PIN to the portal; true when the portal accepted the request.
    QCoro::Task<bool> updatePin(QString code);

    QCoro::Task<> select(AppContext context, QString playlistId, bool isFirst);
    // Derives the panel addresses from `url` and answers whether it logs in as a panel.
    QCoro::Task<bool> checkIsXtreme(AppContext context, QString url);
    QCoro::Task<bool> login(AppContext context);
    // The selected playlist of the current state; throws std::logic_error when there is none.
    PlayListModel getCurrentPlaylst(const AppContext& context) const;

    // True when the announced version is newer than the running one.
    static bool isNewerVersion(const QString& appVersion, const QString& latestVersion);
    // Offset of the panel's clock against the local reading of its wall-clock time, in seconds;
    // nothing when the time cannot be read.
    static std::optional<qint64> panelTimeOffset(const QString& timeNow, qint64 timestampNow);

    int retryCount() const { return m_retryCount; }

private:
    // POSTs {"data": customEncode(payload)} under apiUrl; nothing on any failure.
    QCoro::Task<std::optional<QByteArray>> postScrambled(QString path, QJsonObject payload);
    void applyIdentity(const QJsonObject& answer);

    std::unique_ptr<QNetworkAccessManager> m_http;
    int m_retryCount = 0;
};
