#pragma once

#include "data/session/panel_session.h"

#include <QString>
#include <optional>

// A successful panel login: the account that logged in, the panel's clock offset in seconds,
// the account's expiry (seconds since the epoch as the panel sends it) when the panel gives one,
// and the connections the account may have and has open, 0 when the panel does not say.
struct PanelLogin {
    PanelSession::Account account;
    qint64 timeOffset = 0;
    std::optional<QString> expireAt;
    int maxConnections = 0;
    int activeConnections = 0;
};
