#include "state/player/playlist_catch_up.h"

#include "data/records/channel_model.h"
#include "data/session/panel_session.h"
#include "state/player/player_repository.h"

PlaylistCatchUp::PlaylistCatchUp(const PanelSession& panel, const PlayerRepository& player)
    : m_panel(panel), m_player(player) {}

QString PlaylistCatchUp::programAddress(const ChannelModel& channel, const ProgramModel& program) const {
    if (m_panel.isM3u() || !program.hasArchive)
        return {};
    return m_player.getProgramPlayUrl(channel.id, program);
}
