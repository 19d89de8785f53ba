/*
 * Turns one engine reading at a time into a player status and decides when a stream is re-opened
 * or given up. step tests for playing, then buffering, then neither, and status changes go through
 * setStatus, which ignores repeats. fail can come between two steps, and the failure it stores
 * steers the next one.
 */
#include "ui/player_bar/stall_watch.h"

#include "core/log/playback_log.h"
#include "player/media_engine.h"

using namespace std::chrono_literals;

void StallWatch::step(const MediaEngine& engine, const QString& name) {
    if (engine.playing()) {
        // A reading of playing with a duration of 100 ms or less still counts as buffering, so it
        // does not reset the counters.
        if (engine.duration() <= 100ms) {
            bufferingStep(name);
        } else {
            resetCounters();
            m_seenPlaying = true;
            m_failure = {};
            setStatus(PlayerStatus::playing, name);
        }
    } else if (engine.buffering()) {
        bufferingStep(name);
    } else if (m_status != PlayerStatus::error) {
        // Idle readings re-open with attempts 1, 2 and 3; the next idle one gives the error. A
        // refusal skips the remaining attempts.
        if (m_reloadAttempts >= maxReloadAttempts || (m_failure.isFailure() && !m_failure.retryable())) {
            setStatus(PlayerStatus::error, name);
        } else {
            // Each attempt gets the full buffering allowance again. The status stays as it was, so
            // statusChanged is emitted by hand below to publish the new attempt number.
            m_bufferingTicks = 0;
            ++m_reloadAttempts;
            qCInfo(lcPlayback).noquote() << "re-opened" << name << "attempt" << m_reloadAttempts;
            Q_EMIT reloadRequested();
            Q_EMIT statusChanged();
        }
    }
}

int StallWatch::reconnectAttempt() const {
    const bool failing = m_status != PlayerStatus::playing && m_status != PlayerStatus::error;
    return failing ? m_reloadAttempts : 0;
}

void StallWatch::fail(const PlaybackFailure& failure, const QString& name) {
    m_failure = failure;
    const QString status = failure.httpStatus > 0 ? QStringLiteral("status %1").arg(failure.httpStatus) : QString();
    qCInfo(lcPlayback).noquote() << "failed" << name << failure.causeName() << status;
    // A retryable failure leaves the status alone, but the stored failure is new, so listeners are
    // told anyway.
    if (!failure.retryable())
        setStatus(PlayerStatus::error, name);
    else
        Q_EMIT statusChanged();
}

void StallWatch::stopRetrying(const QString& name) {
    if (reconnectAttempt() > 0)
        setStatus(PlayerStatus::error, name);
}

void StallWatch::resetCounters() {
    m_bufferingTicks = 0;
    m_reloadAttempts = 0;
}

void StallWatch::restart() {
    resetCounters();
    m_seenPlaying = false;
    m_failure = {};
}

void StallWatch::bufferingStep(const QString& name) {
    if (m_bufferingTicks == 0 && m_seenPlaying)
        qCInfo(lcPlayback).noquote() << "stalled" << name;
    // The test runs before the increment: from 0, readings 1 to 21 report buffering and the 22nd
    // gives the error.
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
    // A stream that never said why has stalled, as far as the viewer can tell.
    if (status == PlayerStatus::error && !m_failure.isFailure())
        m_failure = {PlaybackFailure::Cause::stalled, 0};
    if (status == PlayerStatus::error && before != PlayerStatus::error)
        qCInfo(lcPlayback).noquote() << "no signal" << name << m_failure.causeName();
    Q_EMIT statusChanged();
}
