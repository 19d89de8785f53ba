#pragma once

#include "data/session/panel_session.h"

#include <QString>
#include <optional>

// A successful panel login: the account that logged in, the panel's clock offset in seconds and
// the account's expiry (seconds since the epoch as the panel sends it) when the panel gives one.
struct PanelLogin {
    PanelSession::Account account;
    qint64 timeOffset = 0;
    std::optional<QString> expireAt;
};
