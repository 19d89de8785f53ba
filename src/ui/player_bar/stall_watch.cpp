#include "ui/player_bar/stall_watch.h"

#include "core/log/playback_log.h"
#include "player/media_engine.h"

using namespace std::chrono_literals;

void StallWatch::step(const MediaEngine& engine, const QString& name) {
    if (engine.playing()) {
        if (engine.duration() <= 100ms) {
            bufferingStep(name);
        } else {
            resetCounters();
            m_seenPlaying = true;
            setStatus(PlayerStatus::playing, name);
        }
    } else if (engine.buffering()) {
        bufferingStep(name);
    } else if (m_status != PlayerStatus::error) {
        if (m_reloadAttempts >= maxReloadAttempts) {
            setStatus(PlayerStatus::error, name);
        } else {
            m_bufferingTicks = 0;
            ++m_reloadAttempts;
            qCInfo(lcPlayback).noquote() << "re-opened" << name << "attempt" << m_reloadAttempts;
            Q_EMIT reloadRequested();
        }
    }
}

void StallWatch::resetCounters() {
    m_bufferingTicks = 0;
    m_reloadAttempts = 0;
}

void StallWatch::restart() {
    resetCounters();
    m_seenPlaying = false;
}

void StallWatch::bufferingStep(const QString& name) {
    if (m_bufferingTicks == 0 && m_seenPlaying)
        qCInfo(lcPlayback).noquote() << "stalled" << name;
    if (m_bufferingTicks <= maxBufferingTicks) {
        ++m_bufferingTicks;
        setStatus(PlayerStatus::buffering, name);
    } else {
        setStatus(PlayerStatus::error, name);
    }
}

void StallWatch::setStatus(PlayerStatus status, const QString& name) {
    if (m_status == status)
        return;
    const PlayerStatus before = m_status;
    m_status = status;
    if (status == PlayerStatus::error && before != PlayerStatus::error)
        qCInfo(lcPlayback).noquote() << "no signal" << name;
    Q_EMIT statusChanged();
}
