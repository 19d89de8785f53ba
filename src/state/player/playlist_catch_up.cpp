/*
 * Routes a catch-up request by the kind of playlist in use. An M3U session fills the channel's own
 * template with the programme's start and stop and the current time; any other session asks the
 * player repository for its timeshift address. A refusal decided here comes back as a reason with
 * an empty address.
 */
#include "state/player/playlist_catch_up.h"

#include "data/content/m3u_catch_up_template.h"
#include "data/records/channel_model.h"
#include "data/session/panel_session.h"
#include "state/player/player_repository.h"

#include <QDateTime>

// Without a clock passed in, the current time comes from the system.
PlaylistCatchUp::PlaylistCatchUp(const PanelSession& panel, const PlayerRepository& player, Clock now,
                                 QTimeZone zone)
    : m_panel(panel), m_player(player),
      m_now(now ? std::move(now) : Clock([] { return QDateTime::currentSecsSinceEpoch(); })),
      m_zone(std::move(zone)) {}

CatchUpAddress PlaylistCatchUp::programAddress(const ChannelModel& channel,
                                               const ProgramModel& program) const {
    if (m_panel.isM3u()) {
        // An M3U list never reaches a panel route: its channels carry their own archive.
        if (!channel.m3u)
            return {{}, QStringLiteral("the channel has no catch-up")};
        const M3uChannelInfo& info = *channel.m3u;
        const M3uCatchUpTemplate::Result result =
            M3uCatchUpTemplate::address(channel.m3uUrl, info.catchUp, info.guideShiftHours,
                                        program.startSeconds(), program.stopSeconds(), m_now(), m_zone);
        return {result.url, result.reason};
    }
    if (!program.hasArchive)
        return {{}, QStringLiteral("the panel keeps no archive of the programme")};
    return {m_player.getProgramPlayUrl(channel.id, program), {}};
}
