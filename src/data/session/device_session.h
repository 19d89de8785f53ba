#pragma once

#include <QObject>
#include <QString>

// Who this device is to the portal and what the portal announced: the identity the owner needs
// to register playlists, the update on offer and the TMDB key. Filled by the start-up flow.
class DeviceSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString deviceId READ deviceId NOTIFY deviceIdChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY macAddressChanged)
    Q_PROPERTY(QString deviceKey READ deviceKey NOTIFY deviceKeyChanged)
    Q_PROPERTY(QString latestVersion READ latestVersion NOTIFY updateChanged)
    Q_PROPERTY(bool hasUpdate READ hasUpdate NOTIFY updateChanged)
public:
    explicit DeviceSession(QString appVersion, QString tmdbKey, QObject* parent = nullptr);

    QString deviceId() const { return m_deviceId; }
    void setDeviceId(const QString& id);
    QString macAddress() const { return m_macAddress; }
    QString deviceKey() const { return m_deviceKey; }
    void setIdentity(const QString& macAddress, const QString& deviceKey);

    QString latestVersion() const { return m_latestVersion; }
    QString updateLink() const { return m_updateLink; }
    // Checksum the downloaded installer must match.
    QString updateSha256() const { return m_updateSha256; }
    bool hasUpdate() const { return m_hasUpdate; }
    QString appVersion() const { return m_appVersion; }
    void announceUpdate(const QString& version, const QString& link, const QString& sha256);

    // An API key: for the content client only, never a QML property.
    QString tmdbKey() const { return m_tmdbKey; }
    void setTmdbKey(const QString& key) { m_tmdbKey = key; }

    // True when `latestVersion` is a newer dotted version than `appVersion`, part by part.
    static bool isNewerVersion(const QString& appVersion, const QString& latestVersion);

Q_SIGNALS:
    void deviceIdChanged();
    void macAddressChanged();
    void deviceKeyChanged();
    void updateChanged();

private:
    const QString m_appVersion;
    QString m_deviceId;
    QString m_macAddress;
    QString m_deviceKey;
    QString m_latestVersion;
    QString m_updateLink;
    QString m_updateSha256;
    bool m_hasUpdate = false;
    QString m_tmdbKey;
};
