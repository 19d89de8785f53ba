/*
 * Builds the address that plays a past programme from a channel's live address and its catch-up
 * settings. `address` first turns down programmes that cannot be in the archive, then `pattern`
 * picks a text with placeholders by mode, and `expand` fills in the times. A failure at any step
 * comes back as a result with an empty address and a reason, and ends the work there. Instants are
 * whole seconds since the epoch; the guide shift affects only times written out as date and clock
 * fields.
 */
#include "data/content/m3u_catch_up_template.h"

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace {

// What `{duration}` is when the guide gives no end.
constexpr qint64 unknownDuration = 3600;
constexpr qint64 secondsPerDay = 24 * 3600;

// Already in placeholder form, so `expand` treats it like a source taken from the list.
const QString shiftQuery = QStringLiteral("utc={utc}&lutc={lutc}");

QString withQuery(const QString& url, const QString& query) {
    return url + (url.contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?')) + query;
}

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// One of Y m d H M S of a wall-clock time; null for any other letter.
QString field(const QDateTime& time, QChar letter) {
    // Case matters, as `m` is the month and `M` the minute. The null string for other letters is
    // how callers tell a field from plain text.
    switch (letter.unicode()) {
    case 'Y':
        return QStringLiteral("%1").arg(time.date().year(), 4, 10, QLatin1Char('0'));
    case 'm':
        return twoDigits(time.date().month());
    case 'd':
        return twoDigits(time.date().day());
    case 'H':
        return twoDigits(time.time().hour());
    case 'M':
        return twoDigits(time.time().minute());
    case 'S':
        return twoDigits(time.time().second());
    default:
        return {};
    }
}

// A positive whole number, the divisor of {duration:N} and {offset:N}.
std::optional<qint64> divisor(QStringView text) {
    // Zero is refused here, so `Expansion::value` can divide without a test of its own.
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}

// Works out the durations once, then answers one placeholder at a time. It keeps references to the
// times and the zone, so both must outlive it, as they do within `expand`.
class Expansion {
public:
    Expansion(const M3uCatchUpTemplate::Times& times, const QTimeZone& zone) : m_times(times), m_zone(zone) {
        // With start 1000, stop 4600 and now 2800, the length of 3600 is cut to 1800. A stop that
        // is missing or not after the start gives 3600 before the same cut.
        m_duration = times.stop > times.start ? times.stop - times.start : unknownDuration;
        // A programme still on air is only there up to now.
        if (times.start + m_duration > times.now)
            m_duration = std::max<qint64>(0, times.now - times.start);
        m_offset = std::max<qint64>(0, times.now - times.start);
        // Rounded to whole seconds, so fractional hours work: 1.5 becomes 5400.
        m_shiftSeconds = std::llround(times.wallClockShiftHours * 3600);
    }

    // The value of the placeholder `name` (with `argument` after a colon), or nothing.
    std::optional<QString> value(QStringView name, QStringView argument, bool hasArgument) const {
        // Without an argument an instant is the plain epoch number, which no shift changes; with
        // one, it is written as wall-clock time.
        if (const std::optional<qint64> instant = epoch(name)) {
            if (!hasArgument)
                return QString::number(*instant);
            return formatted(*instant, argument);
        }
        if (name == u"duration" || name == u"offset") {
            const qint64 seconds = name == u"duration" ? m_duration : m_offset;
            if (!hasArgument)
                return QString::number(seconds);
            const std::optional<qint64> by = divisor(argument);
            // The division drops the remainder: 5400 seconds with `{duration:60}` gives 90, and
            // 100 seconds gives 1. A bad divisor makes the placeholder unknown.
            return by ? std::optional<QString>(QString::number(seconds / *by)) : std::nullopt;
        }
        // Single letters refer to the programme's start and take no argument, so `{Y:1}` is
        // refused.
        if (name.size() == 1 && !hasArgument) {
            const QString text = field(wallClock(m_times.start), name.front());
            if (!text.isNull())
                return text;
        }
        return std::nullopt;
    }

private:
    std::optional<qint64> epoch(QStringView name) const {
        if (name == u"utc" || name == u"start")
            return m_times.start;
        // Uses the shortened duration, so for a programme still on air the end is the present
        // moment, not the planned stop.
        if (name == u"utcend" || name == u"end")
            return m_times.start + m_duration;
        if (name == u"lutc" || name == u"now" || name == u"timestamp")
            return m_times.now;
        return std::nullopt;
    }

    QDateTime wallClock(qint64 instant) const {
        // The shift is subtracted: with a shift of 1 hour, an instant that is 10:00 in the zone is
        // written as 09:00.
        return QDateTime::fromSecsSinceEpoch(instant - m_shiftSeconds, m_zone);
    }

    // The letters Y m d H M S become fields of the wall-clock time, anything else stays.
    std::optional<QString> formatted(qint64 instant, QStringView format) const {
        if (format.isEmpty())
            return std::nullopt;
        const QDateTime time = wallClock(instant);
        QString text;
        // Goes letter by letter without any escape: `Y-m-dTH:M` keeps its T and punctuation, but a
        // literal `d` or `S` cannot be written.
        for (const QChar c : format) {
            const QString part = field(time, c);
            if (part.isNull())
                text.append(c);
            else
                text.append(part);
        }
        return text;
    }

    const M3uCatchUpTemplate::Times& m_times;
    const QTimeZone& m_zone;
    qint64 m_duration = 0;
    qint64 m_offset = 0;
    qint64 m_shiftSeconds = 0;
};

// The empty address is what marks a failure: `address` tests for it before expanding.
M3uCatchUpTemplate::Result failure(const QString& reason) {
    return {QString(), reason};
}

M3uCatchUpTemplate::Result flussonicPattern(const QString& live, const QString& mode) {
    // Matches addresses with at least one directory and a last part ending in `mpegts` or `.m3u8`.
    // Here that ending decides between the two forms, and `mode` is not consulted.
    static const QRegularExpression known(
        QStringLiteral("^(https?://[^/]+)/(.*)/([^/?]*)(mpegts|\\.m3u8)(\\?.*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = known.match(live);
    if (match.hasMatch()) {
        const QString base = match.captured(1) + QLatin1Char('/') + match.captured(2) + QLatin1Char('/');
        const QString name = match.captured(3);
        const QString query = match.captured(5);
        if (match.captured(4).compare(QLatin1String("mpegts"), Qt::CaseInsensitive) == 0)
            return {base + QStringLiteral("timeshift_abs-${start}.ts") + query, {}};
        const QString prefix =
            name.isEmpty() || name == QLatin1String("index") ? QString() : name + QLatin1Char('-');
        return {base + prefix + QStringLiteral("timeshift_rel-{offset:1}.m3u8") + query, {}};
    }
    static const QRegularExpression other(QStringLiteral("^(https?://[^/?]+/(?:[^?]*/)?)[^/?]*(\\?.*)?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch parts = other.match(live);
    if (!parts.hasMatch())
        return failure(QStringLiteral("the live address %1 is not an http(s) address with a path").arg(live));
    // The ending gave no hint, so the mode chooses; plain `flussonic` takes the .m3u8 form.
    const bool ts = mode == QLatin1String("flussonic-ts") || mode == QLatin1String("fs");
    return {parts.captured(1) +
                (ts ? QStringLiteral("timeshift_abs-${start}.ts")
                    : QStringLiteral("timeshift_rel-{offset:1}.m3u8")) +
                parts.captured(2),
            {}};
}

M3uCatchUpTemplate::Result xtreamPattern(const QString& live) {
    // The `live/` part is optional and is not carried over. A query or a further path part makes
    // the match fail.
    static const QRegularExpression form(
        QStringLiteral("^(https?://[^/]+)/(?:live/)?([^/?]+)/([^/?]+)/([^/?.]+)(\\.m3u8|\\.m3u|\\.ts)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = form.match(live);
    if (!match.hasMatch())
        return failure(QStringLiteral("the live address %1 is not of the form host/[live/]user/password/id"
                                      "[.ts|.m3u8] that xc catch-up needs")
                           .arg(live));
    // Only .m3u8 is kept; .m3u, .ts and no extension at all become .ts.
    const QString extension = match.captured(5).compare(QLatin1String(".m3u8"), Qt::CaseInsensitive) == 0
                                  ? QStringLiteral(".m3u8")
                                  : QStringLiteral(".ts");
    // The duration goes in as whole minutes and the start as wall-clock fields, so the guide shift
    // and the zone matter in this mode.
    return {match.captured(1) + QStringLiteral("/timeshift/") + match.captured(2) + QLatin1Char('/') +
                match.captured(3) + QStringLiteral("/{duration:60}/{Y}-{m}-{d}:{H}-{M}/") +
                match.captured(4) + extension,
            {}};
}

} // namespace

M3uCatchUpTemplate::Result M3uCatchUpTemplate::address(const QString& liveUrl, const M3uCatchUp& catchUp,
                                                       double guideShiftHours, qint64 start, qint64 stop,
                                                       qint64 now, const QTimeZone& zone) {
    if (catchUp.mode.isEmpty())
        return failure(QStringLiteral("the channel has no catch-up"));
    if (start <= 0)
        return failure(QStringLiteral("the programme has no start time"));
    // Past this point the start lies before now, so the offset and the duration come out above
    // zero.
    if (start >= now)
        return failure(QStringLiteral("the programme has not started yet"));
    if (catchUp.mode != QLatin1String("vod")) {
        if (catchUp.days <= 0)
            return failure(QStringLiteral("the channel keeps no archive days"));
        // A programme exactly as old as the archive still passes: with 7 days the limit is 604800
        // seconds before now.
        if (start < now - qint64(catchUp.days) * secondsPerDay)
            return failure(
                QStringLiteral("the programme is older than the channel's %1-day archive").arg(catchUp.days));
    }
    const Result made = pattern(liveUrl, catchUp);
    if (made.url.isEmpty())
        return made;
    // The guide shift and the channel's correction are added together, as both move the written
    // clock time the same way.
    return expand(made.url, Times{start, stop, now, guideShiftHours + catchUp.correctionHours}, zone);
}

// Modes are compared exactly and in lower case, the form `M3uAttributes` stores them in. Only the
// text is chosen here; no time is looked at.
M3uCatchUpTemplate::Result M3uCatchUpTemplate::pattern(const QString& liveUrl, const M3uCatchUp& catchUp) {
    const QString& mode = catchUp.mode;
    const QString& source = catchUp.source;
    // A source without a scheme can only be a suffix, whatever the mode says.
    const bool wholeSource = source.contains(QLatin1String("://"));
    // The shift mode ignores any source, while default and append fall back to the same query when
    // they have none.
    if (mode == QLatin1String("shift") ||
        ((mode == QLatin1String("default") || mode == QLatin1String("append")) && source.isEmpty()))
        return {withQuery(liveUrl, shiftQuery), {}};
    if (mode == QLatin1String("default"))
        return {wholeSource ? source : liveUrl + source, {}};
    // The source is attached as it stands, without adding a separator, so it must bring its own
    // `?` or `&`.
    if (mode == QLatin1String("append"))
        return {liveUrl + source, {}};
    if (mode == QLatin1String("vod")) {
        if (source.isEmpty())
            return failure(QStringLiteral("vod catch-up needs a catchup-source"));
        // The source is the whole address here, and the live one plays no part.
        return {source, {}};
    }
    if (mode == QLatin1String("flussonic") || mode == QLatin1String("flussonic-hls") ||
        mode == QLatin1String("flussonic-ts") || mode == QLatin1String("fs"))
        return flussonicPattern(liveUrl, mode);
    if (mode == QLatin1String("xc"))
        return xtreamPattern(liveUrl);
    return failure(QStringLiteral("unknown catch-up mode %1").arg(mode));
}

// Runs once from left to right. Values put in are not scanned again, and the first bad placeholder
// fails the whole address, not just that part of it.
M3uCatchUpTemplate::Result M3uCatchUpTemplate::expand(const QString& pattern, const Times& times,
                                                      const QTimeZone& zone) {
    const Expansion expansion(times, zone);
    QString url;
    url.reserve(pattern.size() + 32);
    const qsizetype size = pattern.size();
    qsizetype i = 0;
    while (i < size) {
        const QChar c = pattern.at(i);
        // A dollar sign counts only directly before an opening brace; elsewhere it is copied like
        // any other character.
        const bool dollarForm = c == u'$' && i + 1 < size && pattern.at(i + 1) == u'{';
        // The closing brace of a placeholder is jumped over together with it, so one met here has
        // no partner.
        if (c == u'}')
            return failure(QStringLiteral("a } without its { at position %1 of %2").arg(i).arg(pattern));
        if (c != u'{' && !dollarForm) {
            url.append(c);
            ++i;
            continue;
        }
        const qsizetype open = dollarForm ? i + 1 : i;
        const qsizetype close = pattern.indexOf(QLatin1Char('}'), open + 1);
        const qsizetype nextOpen = pattern.indexOf(QLatin1Char('{'), open + 1);
        // Placeholders do not nest, so another opening brace before the closing one means this one
        // was never closed: `{utc{lutc}` is reported as `{utc`.
        if (close < 0 || (nextOpen >= 0 && nextOpen < close)) {
            const qsizetype end = close < 0 ? size : nextOpen;
            return failure(QStringLiteral("unclosed placeholder %1").arg(pattern.mid(i, end - i)));
        }
        const QStringView body = QStringView(pattern).sliced(open + 1, close - open - 1);
        // Only the first colon separates, so `{utc:H:M}` has the argument `H:M`.
        const qsizetype colon = body.indexOf(u':');
        // The flag tells `{utc:}` from `{utc}`, whose arguments are both empty: the first is
        // refused, the second gives the epoch number.
        const std::optional<QString> value =
            colon < 0 ? expansion.value(body, {}, false)
                      : expansion.value(body.left(colon), body.mid(colon + 1), true);
        if (!value)
            return failure(QStringLiteral("unknown placeholder %1").arg(pattern.mid(i, close + 1 - i)));
        url.append(*value);
        i = close + 1;
    }
    return {url, {}};
}
