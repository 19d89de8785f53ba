#pragma once

#include <memory>

class DevPortalServer;
class PanelLists;

// The simulated IPTV panel at the server root: player_api.php (login and every content action),
// get.php and /playlist/USER/PASS/m3u_plus (the catalogue as an M3U list). Only the credentials
// of --panel-user/--panel-password are accepted; other logins get what real panels answer.
// /lists/demo.m3u is the same list as a plain M3U playlist, whose address names no account.
// Lists go out at --list-rate when it is set (the demo list also at its "rate" query value).
class PanelApi {
public:
    // The lists it answers from, so that the caller can have them rendered ahead of time.
    static std::shared_ptr<PanelLists> install(DevPortalServer& server);
};
