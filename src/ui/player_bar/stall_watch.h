#pragma once

#include "player/playback_failure.h"
#include "ui/player_bar/player_status.h"

#include <QObject>
#include <QString>

class MediaEngine;

// Reads a stream's health once a second: playing, buffering (a stall once it has played), or no
// signal after too long a stall or too many re-opens. A failure the engine explains is a refusal
// (no signal at once: a retry could knock out a stream that works on another device) or a
// transient one, re-opened like a stall. Asking for a re-open is its part; doing it is the owner's.
class StallWatch : public QObject {
    Q_OBJECT

public:
    static constexpr int maxBufferingTicks = 20;
    static constexpr int maxReloadAttempts = 3;

    using QObject::QObject;

    PlayerStatus status() const { return m_status; }
    int bufferingTicks() const { return m_bufferingTicks; }
    int reloadAttempts() const { return m_reloadAttempts; }
    // What made the stream fail, kept until it plays again or another starts.
    PlaybackFailure failure() const { return m_failure; }
    // The re-open under way (1 to maxReloadAttempts) while it has not played again; 0 otherwise.
    int reconnectAttempt() const;

    // One reading of the engine; `name` tells the log which stream it is.
    void step(const MediaEngine& engine, const QString& name);
    // The engine started to buffer.
    void buffering() { setStatus(PlayerStatus::buffering, {}); }
    // The engine could not play the stream, or a live stream ended.
    void fail(const PlaybackFailure& failure, const QString& name);
    // The viewer moved on: no more re-opens; a stream still failing shows why now.
    void stopRetrying(const QString& name);
    // The stall counters start over, e.g. when the owner opens the next episode.
    void resetCounters();
    // Another stream: the counters start over and it has not played yet.
    void restart();

Q_SIGNALS:
    void statusChanged();
    void reloadRequested();

private:
    void bufferingStep(const QString& name);
    void setStatus(PlayerStatus status, const QString& name);

    PlayerStatus m_status = PlayerStatus::none;
    int m_bufferingTicks = 0;
    int m_reloadAttempts = 0;
    // The stream has played since it was opened: buffering now is a stall, not the start.
    bool m_seenPlaying = false;
    PlaybackFailure m_failure;
};
