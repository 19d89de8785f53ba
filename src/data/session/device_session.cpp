/*
 * Holds the device's identity and the announced update, and notifies listeners only on a real
 * change. The setters here compare first, then store, then emit, so a directly connected slot
 * already reads the new value.
 */
#include "data/session/device_session.h"

#include <QVersionNumber>

DeviceSession::DeviceSession(QString appVersion, QString tmdbKey, QObject* parent)
    : QObject(parent), m_appVersion(std::move(appVersion)), m_tmdbKey(std::move(tmdbKey)) {}

void DeviceSession::setDeviceId(const QString& id) {
    if (m_deviceId == id)
        return;
    m_deviceId = id;
    Q_EMIT deviceIdChanged();
}

void DeviceSession::setIdentity(const QString& macAddress, const QString& deviceKey) {
    // The two halves are compared and announced separately. A slot on macAddressChanged that runs
    // at once still sees the previous device key, because the key is stored afterwards.
    if (m_macAddress != macAddress) {
        m_macAddress = macAddress;
        Q_EMIT macAddressChanged();
    }
    if (m_deviceKey != deviceKey) {
        m_deviceKey = deviceKey;
        Q_EMIT deviceKeyChanged();
    }
}

void DeviceSession::announceUpdate(const QString& version, const QString& link, const QString& sha256) {
    const bool newer = isNewerVersion(m_appVersion, version);
    // A repeated announcement with the same values stays silent; a new link or checksum for the
    // same version still counts as a change.
    if (version == m_latestVersion && link == m_updateLink && sha256 == m_updateSha256 &&
        newer == m_hasUpdate)
        return;
    m_latestVersion = version;
    m_updateLink = link;
    m_updateSha256 = sha256;
    m_hasUpdate = newer;
    // One signal after the four fields are stored, so listeners never see a new version with an
    // old link or checksum.
    Q_EMIT updateChanged();
}

bool DeviceSession::isNewerVersion(const QString& appVersion, const QString& latestVersion) {
    if (latestVersion.isEmpty() || latestVersion == appVersion)
        return false;
    // Removing the dots and comparing integers would call 1.2.10 newer than 1.3.0.
    // Trailing zeros do not count: 2.0 and 2.0.0 are the same version.
    return QVersionNumber::compare(QVersionNumber::fromString(appVersion).normalized(),
                                   QVersionNumber::fromString(latestVersion).normalized()) < 0;
}
