#pragma once

#include "portal_device.h"
#include "portal_playlist.h"

#include <QList>
#include <QPair>
#include <QString>
#include <optional>

// The portal's devices, PINs and playlists in one SQLite file under the data directory, so a
// restart keeps them. Every playlist operation is scoped to one device's row.
class PortalDatabase {
public:
    // `starterPlaylists` (name, url) are given to every newly registered device.
    PortalDatabase(QString dataDir, QList<QPair<QString, QString>> starterPlaylists);
    ~PortalDatabase();
    PortalDatabase(const PortalDatabase&) = delete;
    PortalDatabase& operator=(const PortalDatabase&) = delete;

    bool open(QString* error = nullptr);

    // A fresh MAC address for a new device, from the system's secure random source.
    static QString newMacAddress();

    std::optional<PortalDevice> deviceById(const QString& appDeviceId) const;
    // MAC address compared without regard to case; the key exactly.
    std::optional<PortalDevice> deviceByCredentials(const QString& macAddress,
                                                    const QString& deviceKey) const;
    // Assigns a unique MAC address and a device key and adds the starter playlists.
    std::optional<PortalDevice> registerDevice(const QString& appDeviceId);

    // Only a salted hash of the PIN is kept: the portal never has to show it again.
    bool setPin(qint64 deviceRowId, const QString& pin);
    bool checkPin(qint64 deviceRowId, const QString& pin) const;

    QList<PortalPlaylist> playlists(qint64 deviceRowId) const;
    std::optional<PortalPlaylist> addPlaylist(qint64 deviceRowId, const QString& name, const QString& url);
    // Nothing when the playlist does not belong to the device.
    std::optional<PortalPlaylist> updatePlaylist(qint64 deviceRowId, qint64 playlistId, const QString& name,
                                                 const QString& url);
    bool deletePlaylist(qint64 deviceRowId, qint64 playlistId);

private:
    QString m_dataDir;
    QList<QPair<QString, QString>> m_starterPlaylists;
    QString m_connectionName;
};
