#pragma once

#include "state/player/catch_up_addresses.h"

#include <QTimeZone>
#include <functional>

class PanelSession;
class PlayerRepository;

// Catch-up addresses of the playlist in use: a panel's timeshift route, or an M3U channel's own
// catch-up template (M3uCatchUpTemplate), filled in the device's time zone.
class PlaylistCatchUp : public CatchUpAddresses {
public:
    using Clock = std::function<qint64()>; // epoch seconds

    PlaylistCatchUp(const PanelSession& panel, const PlayerRepository& player, Clock now = {},
                    QTimeZone zone = QTimeZone::systemTimeZone());

    CatchUpAddress programAddress(const ChannelModel& channel, const ProgramModel& program) const override;

private:
    const PanelSession& m_panel;
    const PlayerRepository& m_player;
    Clock m_now;
    QTimeZone m_zone;
};
