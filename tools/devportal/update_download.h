#pragma once

#include "portal_api.h"

#include <QString>

class DevPortalServer;

// The installer of the update the portal announces (--update-version, --update-file), served at
// /downloads/FILE_NAME. The announced checksum is the file's own unless --update-sha256 names
// another, which shows the player refusing a download that does not match.
class UpdateDownload {
public:
    // Reads the file for its checksum and adds its route; without --update-version there is
    // nothing to announce or serve. False with `error` set when the file cannot be read.
    bool install(DevPortalServer& server, QString* error);

    // What the authenticate answer announces to clients of `base` (the server's address with a
    // trailing slash): every member empty without an update.
    PortalApi::Announcement announcement(const QString& base) const;

private:
    QString m_version;
    QString m_path;
    QString m_fileName;
    QString m_sha256;
};
