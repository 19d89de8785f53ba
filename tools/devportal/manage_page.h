#pragma once

#include <QString>

class DevPortalServer;

// The web page /manage/playlists/ where a person lists, adds, edits and deletes a device's
// playlists after entering its MAC address and device key. Forms are POSTed, so the key never
// appears in an address.
class ManagePage {
public:
    static bool install(DevPortalServer& server, QString* error = nullptr);
};
