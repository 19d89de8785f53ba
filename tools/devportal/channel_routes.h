#pragma once

class DevPortalServer;

// The rich list's channels (DemoChannels) and the catch-up address shapes of its modes, all
// answered with the demo media: the live loop for live addresses, the loop's file (or the HLS
// fixture for .m3u8 shapes) for past programmes. A time that does not parse gets 400, as panels
// answer; a guarded channel without its header 403. Every request is logged with its channel
// and User-Agent (DevPortalServer::logStream).
//   /channels/SLUG.ts                      live; ?start=YmdHMS&end=YmdHMS (append) or
//                                          ?utc=EPOCH&lutc=EPOCH (shift) for a past programme
//   /channels/SLUG/archive-UTC-DURATION.ts default, {utc} and {duration}
//   /channels/SLUG/range-START-END.ts      default, ${start} and ${end}
//   /fs/SLUG/mpegts, /fs/SLUG/index.m3u8   live
//   /fs/SLUG/timeshift_abs-EPOCH.ts, /fs/SLUG/timeshift_rel-SECONDS.m3u8   flussonic
//   /timeshift/USER/PASS/MINUTES/YYYY-MM-DD:HH-MM/ID.ts|m3u8                xc
class ChannelRoutes {
public:
    static void install(DevPortalServer& server);
};
