/*
 * Gathers the strings, reply ids and value formats through which the player talks to libmpv. A
 * property is observed by registering its row of kMpvObservedProperties, and a change event then
 * carries the row's id back, so the receiver can switch on MpvObserved instead of comparing names.
 * The strings are libmpv's own spelling: a typo here compiles and shows up only as an error or a
 * missing value at run time.
 */
#pragma once

#include <mpv/client.h>

#include <array>
#include <cstdint>

// Every libmpv option, property and command name the player uses, in one place.
namespace MpvName {
inline constexpr char vo[] = "vo";
inline constexpr char ao[] = "ao";
inline constexpr char demuxerMaxBytes[] = "demuxer-max-bytes";
inline constexpr char demuxerMaxBackBytes[] = "demuxer-max-back-bytes";
inline constexpr char keepOpen[] = "keep-open";
inline constexpr char idle[] = "idle";
inline constexpr char volumeMax[] = "volume-max";
inline constexpr char networkTimeout[] = "network-timeout";
inline constexpr char terminal[] = "terminal";
inline constexpr char inputDefaultBindings[] = "input-default-bindings";
inline constexpr char inputVoKeyboard[] = "input-vo-keyboard";
inline constexpr char osc[] = "osc";
inline constexpr char ytdl[] = "ytdl";
inline constexpr char hwdec[] = "hwdec";
inline constexpr char scale[] = "scale";
inline constexpr char dscale[] = "dscale";
inline constexpr char cscale[] = "cscale";

// Playback properties; those that are also in kMpvObservedProperties report their changes.
inline constexpr char pause[] = "pause";
inline constexpr char pausedForCache[] = "paused-for-cache";
inline constexpr char eofReached[] = "eof-reached";
inline constexpr char timePos[] = "time-pos";
inline constexpr char duration[] = "duration";
inline constexpr char volume[] = "volume";
inline constexpr char speed[] = "speed";
inline constexpr char videoParams[] = "video-params";
inline constexpr char trackList[] = "track-list";
inline constexpr char sid[] = "sid";
inline constexpr char aid[] = "aid";
inline constexpr char playlist[] = "playlist";
inline constexpr char loopFile[] = "loop-file";
inline constexpr char subVisibility[] = "sub-visibility";
inline constexpr char subFontSize[] = "sub-font-size";
inline constexpr char subColor[] = "sub-color";
inline constexpr char subBackColor[] = "sub-back-color";
inline constexpr char subAlignX[] = "sub-align-x";
inline constexpr char subMarginX[] = "sub-margin-x";
inline constexpr char subMarginY[] = "sub-margin-y";
inline constexpr char subBorderSize[] = "sub-border-size";

// mpv keeps the agent apart from the other header fields, so each has its own option.
inline constexpr char userAgent[] = "user-agent";
inline constexpr char httpHeaderFields[] = "http-header-fields";

inline constexpr char loadfile[] = "loadfile";
inline constexpr char replace[] = "replace";
inline constexpr char seek[] = "seek";
// A flag of the seek command: the target counts from the start of the file and is hit precisely
// instead of at the nearest keyframe.
inline constexpr char absolute[] = "absolute+exact";
inline constexpr char stop[] = "stop";

// Members of the node values read from libmpv.
inline constexpr char nodeW[] = "w";
inline constexpr char nodeH[] = "h";
inline constexpr char nodeId[] = "id";
inline constexpr char nodeType[] = "type";
inline constexpr char nodeTitle[] = "title";
inline constexpr char nodeLang[] = "lang";
inline constexpr char nodeSelected[] = "selected";
inline constexpr char nodeFilename[] = "filename";
// Values of a track's type member, not member names.
inline constexpr char typeAudio[] = "audio";
inline constexpr char typeSub[] = "sub";
} // namespace MpvName

// Observed properties; the enumerator is the reply id libmpv hands back with each change.
enum class MpvObserved : std::uint64_t {
    // Starts at 1 because libmpv uses 0 in events that answer no request. The rest count up from
    // it, so playlist is 12.
    pause = 1,
    pausedForCache,
    eofReached,
    timePos,
    duration,
    volume,
    speed,
    videoParams,
    trackList,
    sid,
    aid,
    playlist,
};

// The format decides how the event's data pointer must be read: int for a flag, double, char* for
// a string, mpv_node for a node. libmpv sends MPV_FORMAT_NONE when the property has no value, so
// check the event's format before reading.
struct MpvObservedProperty {
    MpvObserved id;
    const char* name;
    mpv_format format;
};

// The size must follow the number of rows: too many rows fail to compile, but too few leave a
// trailing row with a null name. The track ids sid and aid are read as strings because they can be
// "no" or "auto" as well as a number.
inline constexpr std::array<MpvObservedProperty, 12> kMpvObservedProperties{{
    {MpvObserved::pause, MpvName::pause, MPV_FORMAT_FLAG},
    {MpvObserved::pausedForCache, MpvName::pausedForCache, MPV_FORMAT_FLAG},
    {MpvObserved::eofReached, MpvName::eofReached, MPV_FORMAT_FLAG},
    {MpvObserved::timePos, MpvName::timePos, MPV_FORMAT_DOUBLE},
    {MpvObserved::duration, MpvName::duration, MPV_FORMAT_DOUBLE},
    {MpvObserved::volume, MpvName::volume, MPV_FORMAT_DOUBLE},
    {MpvObserved::speed, MpvName::speed, MPV_FORMAT_DOUBLE},
    {MpvObserved::videoParams, MpvName::videoParams, MPV_FORMAT_NODE},
    {MpvObserved::trackList, MpvName::trackList, MPV_FORMAT_NODE},
    {MpvObserved::sid, MpvName::sid, MPV_FORMAT_STRING},
    {MpvObserved::aid, MpvName::aid, MPV_FORMAT_STRING},
    {MpvObserved::playlist, MpvName::playlist, MPV_FORMAT_NODE},
}};
