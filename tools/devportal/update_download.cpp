/*
 * Hashes the update installer once during setup and serves it over HTTP, then builds the link and
 * checksum announced to clients. install() has to run before announcement(), which reads the
 * members it fills. An empty m_version means there is no update.
 */
#include "update_download.h"

#include "dev_portal_server.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerResponse>
#include <QUrl>

bool UpdateDownload::install(DevPortalServer& server, QString* error) {
    const DevPortalOptions& options = server.options();
    if (options.updateVersion.isEmpty())
        return true;
    QFile file(options.updateFile);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // addData() reads the device to its end, so a failed read is reported here just like a failed
    // open.
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file)) {
        if (error)
            *error = QStringLiteral("cannot read the update file %1: %2")
                         .arg(options.updateFile, file.errorString());
        return false;
    }
    m_version = options.updateVersion;
    // Absolute, so a later change of working directory cannot break the route.
    m_path = QFileInfo(file).absoluteFilePath();
    m_fileName = QFileInfo(file).fileName();
    m_sha256 =
        options.updateSha256.isEmpty() ? QString::fromLatin1(hash.result().toHex()) : options.updateSha256;

    // The lambda holds copies of both strings and needs nothing from this object afterwards.
    server.http().route("/downloads/<arg>", [path = m_path, fileName = m_fileName](const QString& name) {
        if (name != fileName)
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        // Read at each request: the installer may be rebuilt while the portal runs (its
        // announced checksum then no longer matches, as a broken download would not).
        QFile installer(path);
        if (!installer.open(QIODevice::ReadOnly))
            return QHttpServerResponse(QHttpServerResponse::StatusCode::NotFound);
        return QHttpServerResponse("application/octet-stream", installer.readAll());
    });
    return true;
}

PortalApi::Announcement UpdateDownload::announcement(const QString& base) const {
    if (m_version.isEmpty())
        return {};
    // Encoding keeps the link valid: "a b.exe" becomes "downloads/a%20b.exe" after the base.
    return {m_version,
            base + QStringLiteral("downloads/") + QString::fromLatin1(QUrl::toPercentEncoding(m_fileName)),
            m_sha256};
}
