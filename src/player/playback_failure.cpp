/*
 * Turns an HTTP status, or the log lines and error code of a failed open, into one cause, and
 * tells whether that cause is worth a retry. fromLog looks for the most specific evidence first: a
 * status in the messages, which it hands to fromHttpStatus, then network phrases, then libmpv's
 * error code. What none of them explains stays unknown, which is retryable.
 */
#include "player/playback_failure.h"

#include <QRegularExpression>

#include <algorithm>

#include <mpv/client.h>

// A cause not listed here, including one added later, is not retried.
bool PlaybackFailure::retryable() const {
    switch (cause) {
    case Cause::providerError:
    case Cause::interrupted:
    case Cause::ended:
    case Cause::stalled:
    case Cause::unknown:
        return true;
    default:
        return false;
    }
}

QString PlaybackFailure::causeName() const {
    switch (cause) {
    case Cause::none:
        return QStringLiteral("none");
    case Cause::refused:
        return QStringLiteral("refused");
    case Cause::notFound:
        return QStringLiteral("not found");
    case Cause::connectionLimit:
        return QStringLiteral("connection limit");
    case Cause::providerError:
        return QStringLiteral("provider error");
    case Cause::unreachable:
        return QStringLiteral("unreachable");
    case Cause::interrupted:
        return QStringLiteral("interrupted");
    case Cause::unsupported:
        return QStringLiteral("unsupported format");
    case Cause::ended:
        return QStringLiteral("ended");
    case Cause::stalled:
        return QStringLiteral("stalled");
    case Cause::unknown:
        return QStringLiteral("unknown");
    }
    // Reached only by a value outside the enumerators. Without a default label the compiler can
    // warn when a new cause has no name.
    return {};
}

PlaybackFailure PlaybackFailure::fromHttpStatus(int status) {
    Cause cause = Cause::unknown;
    // The single codes must be tested before the ranges: 429 would otherwise count as refused, and
    // 509 as a provider error, which is retried. A status outside 400 to 599, such as 200, stays
    // unknown but is kept in httpStatus.
    if (status == 429 || status == 458 || status == 509)
        cause = Cause::connectionLimit;
    else if (status == 404 || status == 410)
        cause = Cause::notFound;
    else if (status >= 400 && status < 500)
        cause = Cause::refused;
    else if (status >= 500 && status < 600)
        cause = Cause::providerError;
    return {cause, status};
}

PlaybackFailure PlaybackFailure::fromLog(const QStringList& messages, int mpvError) {
    // ffmpeg's http protocol warns "HTTP error 403 Forbidden" for every status but 401, for which
    // it says nothing (the caller then asks the address itself).
    static const QRegularExpression httpError(QStringLiteral("\\bHTTP error (\\d{3})\\b"));
    static const QRegularExpression serverReturned(QStringLiteral("\\bServer returned (\\d{3})\\b"));
    const auto has = [&](QLatin1StringView text) {
        return std::any_of(messages.begin(), messages.end(), [&](const QString& message) {
            return message.contains(text, Qt::CaseInsensitive);
        });
    };
    // Newest message first, so the last status logged wins: a 503 followed by a 404 gives
    // notFound.
    for (auto it = messages.rbegin(); it != messages.rend(); ++it) {
        for (const QRegularExpression* pattern : {&httpError, &serverReturned}) {
            const QRegularExpressionMatch match = pattern->match(*it);
            if (match.hasMatch())
                return fromHttpStatus(match.captured(1).toInt());
        }
    }
    // Tested before the timeouts, so a log holding both kinds of message gives unreachable, which
    // is not retried.
    if (has(QLatin1StringView("Failed to resolve hostname")) ||
        has(QLatin1StringView("Connection refused")) || has(QLatin1StringView("No route to host")) ||
        has(QLatin1StringView("Network is unreachable")))
        return {Cause::unreachable, 0};
    if (has(QLatin1StringView("timed out")) || has(QLatin1StringView("Connection reset")) ||
        has(QLatin1StringView("Broken pipe")))
        return {Cause::interrupted, 0};
    // The error code comes last because a network fault in the log explains more than the code
    // that followed from it.
    if (mpvError == MPV_ERROR_UNKNOWN_FORMAT || mpvError == MPV_ERROR_NOTHING_TO_PLAY)
        return {Cause::unsupported, 0};
    return {Cause::unknown, 0};
}
