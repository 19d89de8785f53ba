#pragma once

#include <QString>

class DevPortalServer;

// The device portal's API under /api/: authenticate, parental PIN and playlist changes, with
// scrambled payloads. Paths are accepted with a single or a doubled slash after /api/, because
// the app appends some paths with a leading '/' to an address ending in '/'.
class PortalApi {
public:
    // What the "windows" member of every authenticate answer announces.
    struct Announcement {
        QString version;
        QString link;
        QString sha256;
    };

    // The announcement comes from --update-version, --update-file and --update-sha256, and the
    // installer is served with it (UpdateDownload). False (with `error` set) when the database
    // under --data cannot be opened or the update file cannot be read.
    static bool install(DevPortalServer& server, QString* error = nullptr);
};
