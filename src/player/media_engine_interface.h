#pragma once

#include "player/media_item.h"
#include "player/media_track.h"

#include <QStringList>

#include <chrono>

// What the players and their services need from a media engine. MediaEngine implements it on
// libmpv; the interface keeps the playback rules testable without a decoder.
class MediaEngineInterface {
public:
    using Duration = std::chrono::microseconds;

    enum class PlaylistMode { none, loop };

    virtual ~MediaEngineInterface() = default;

    // Replaces whatever is loaded by `media` and starts it.
    virtual void open(const MediaItem& media) = 0;
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void playOrPause() = 0;
    virtual void seek(Duration position) = 0;
    // 100 is the normal level; up to 200 amplifies.
    virtual void setVolume(double volume) = 0;
    virtual void setRate(double rate) = 0;
    virtual void setPlaylistMode(PlaylistMode mode) = 0;
    virtual void setSubtitleTrack(const MediaTrack& track) = 0;
    virtual void setAudioTrack(const MediaTrack& track) = 0;

    virtual bool playing() const = 0;
    virtual bool completed() const = 0;
    virtual bool buffering() const = 0;
    virtual Duration position() const = 0;
    // Zero while unknown.
    virtual Duration duration() const = 0;
    virtual double volume() const = 0;
    virtual double rate() const = 0;
    // Zero while unknown.
    virtual int videoWidth() const = 0;
    virtual int videoHeight() const = 0;
    virtual MediaTrack currentSubtitleTrack() const = 0;
    virtual MediaTrack currentAudioTrack() const = 0;
    virtual MediaTrackList subtitleTracks() const = 0;
    virtual MediaTrackList audioTracks() const = 0;
    // Addresses of the loaded media, to tell whether an address is already playing.
    virtual QStringList openedMedia() const = 0;
};
