#pragma once

#include "state/player/catch_up_addresses.h"

class PanelSession;
class PlayerRepository;

// Catch-up addresses of the playlist in use: a panel's timeshift route. M3U channels carry their
// own catch-up attributes, which are not read yet, so they have no address here so far.
class PlaylistCatchUp : public CatchUpAddresses {
public:
    PlaylistCatchUp(const PanelSession& panel, const PlayerRepository& player);

    QString programAddress(const ChannelModel& channel, const ProgramModel& program) const override;

private:
    const PanelSession& m_panel;
    const PlayerRepository& m_player;
};
