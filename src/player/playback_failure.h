#pragma once

#include <QString>
#include <QStringList>

// Why a stream could not be played, as far as libmpv's messages (or a probe of the address)
// tell: the HTTP status a provider answered, a network failure, a format libmpv cannot read, or
// the end of a stream that should have gone on.
struct PlaybackFailure {
    enum class Cause {
        none,
        refused,         // 401, 403 and other refusals
        notFound,        // 404, 410
        connectionLimit, // 429, 458, 509: the line's connections are all in use
        providerError,   // 5xx
        unreachable,     // the name does not resolve, the connection is refused
        interrupted,     // timed out or reset: the network may come back
        unsupported,     // libmpv cannot read what came
        ended,           // a live stream that stopped sending
        stalled,         // buffering that never ended
        unknown,         // libmpv failed to open it and said nothing more
    };

    Cause cause = Cause::none;
    int httpStatus = 0;

    bool isFailure() const { return cause != Cause::none; }
    // A retry may help; refusals are never retried, since on a line at its limit a new
    // connection can knock out a stream that works elsewhere.
    bool retryable() const;
    // The name the playback log uses.
    QString causeName() const;

    static PlaybackFailure fromHttpStatus(int status);
    // Reads the warnings and errors libmpv logged while it tried to open one item, and the
    // error code it ended with (a libmpv error number).
    static PlaybackFailure fromLog(const QStringList& messages, int mpvError);

    bool operator==(const PlaybackFailure&) const = default;
};
