/*
 * Turns the demo list's addresses into answers from a few media files. Each handler resolves the
 * path to a channel, builds an Asked record, and then runs its checks in turn, the first that
 * fails deciding the status. Building the record before the checks gives refusals the same channel
 * and mode as successes. Live addresses end in StreamRoutes::playLive(), and the others in
 * reply(), mostly with what pastProgramme() or segment() returned. Nothing is remembered between
 * requests: the requested time is checked but does not choose the content.
 */
#include "channel_routes.h"

#include "demo_channels.h"
#include "dev_portal_server.h"
#include "stream_routes.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QRegularExpression>
#include <QUrlQuery>

namespace {

using StatusCode = QHttpServerResponder::StatusCode;
using Asked = StreamRoutes::Asked;
using Channel = DemoChannels::Channel;

// The file sent for a past programme asked for as .ts, whichever channel or time was named.
const QString kLiveFixture = QStringLiteral("live.ts");
// The line the list's channel connections count for.
const QString kLine = QStringLiteral("m3u");
// Its segments lie beside it, in the "hls/" directory that segment() puts before their names.
const QString kHlsPlaylist = QStringLiteral("hls/index.m3u8");

QHttpServerResponse status(StatusCode code) {
    return QHttpServerResponse(code);
}

// The header must equal the guard's value byte for byte. A request without the header gives an
// empty value, which matches none of the guard values, so it is refused.
bool allowed(const Channel& channel, const QHttpServerRequest& request) {
    if (channel.guard == DemoChannels::Guard::none)
        return true;
    return request.value(DemoChannels::guardHeader(channel.guard)) == DemoChannels::guardValue(channel.guard);
}

bool isEpoch(const QString& text) {
    bool ok = false;
    // The conversion has to stand before `ok`, which it sets. "0" passes; "-5" fails on its sign,
    // and "12a" or a number too large for 64 bits fails on `ok`.
    return !text.isEmpty() && text.toLongLong(&ok) >= 0 && ok;
}

// "YYYYMMDDhhmmss" as the append template's {utc:YmdHMS} gives it.
bool isCompactTime(const QString& text) {
    // The length fixes the form and the parse refuses impossible dates: "20250230120000" has 14
    // digits but names 30 February, so it fails.
    return text.size() == 14 && QDateTime::fromString(text, QStringLiteral("yyyyMMddHHmmss")).isValid();
}

// A past programme as .ts: the live loop's file; as .m3u8: the HLS fixture, whose segments are
// named relative to the address and answered by segment().
QHttpServerResponse pastProgramme(const DevPortalServer& server, const QString& fileName,
                                  const QHttpServerRequest& request) {
    // The extension alone picks the answer. Only the flussonic and xc addresses can get here with
    // .m3u8, since the handlers under /channels/ accept nothing but .ts names.
    if (fileName.endsWith(QLatin1String(".m3u8"))) {
        QFile playlist(StreamRoutes::mediaPath(server, kHlsPlaylist));
        if (!playlist.open(QIODevice::ReadOnly))
            return status(StatusCode::NotFound);
        return QHttpServerResponse("application/vnd.apple.mpegurl", playlist.readAll());
    }
    return StreamRoutes::fileResponse(StreamRoutes::mediaPath(server, kLiveFixture), request);
}

// A segment of the HLS fixture, when `fileName` names one.
std::optional<QHttpServerResponse> segment(const DevPortalServer& server, const QString& fileName,
                                           const QHttpServerRequest& request) {
    // The name goes into a file path, so only "hls-", three digits and ".ts" are let through:
    // "hls-007.ts" matches, "hls-7.ts" does not. With no value returned, the caller goes on to try
    // its other names.
    static const QRegularExpression pattern(QStringLiteral("^hls-\\d{3}\\.ts$"));
    if (!pattern.match(fileName).hasMatch())
        return std::nullopt;
    return StreamRoutes::fileResponse(StreamRoutes::mediaPath(server, QStringLiteral("hls/") + fileName), request);
}

// Returns nothing, so a handler can answer and leave in a single return statement.
void reply(DevPortalServer& server, const QHttpServerResponse& response, const Asked& asked,
           const QHttpServerRequest& request, QHttpServerResponder& responder) {
    StreamRoutes::answer(server, response, asked, request, responder);
}

// The guard, then the live loop or the past programme the query asks for.
void channelAddress(DevPortalServer& server, const QString& fileName, const QHttpServerRequest& request,
                    QHttpServerResponder& responder) {
    // "news.ts" and "101.ts" both find the same channel, as find() takes a slug or a number. A
    // name without .ts leaves the pointer null and ends as 404.
    const Channel* channel = fileName.endsWith(QLatin1String(".ts")) ? DemoChannels::find(fileName.chopped(3))
                                                                     : nullptr;
    const QUrlQuery query(request.url());
    // When a query has both "start" and "utc", "start" wins, in the mode recorded and in the
    // branch taken.
    const bool appended = query.hasQueryItem(QStringLiteral("start"));
    const bool shifted = query.hasQueryItem(QStringLiteral("utc"));
    // A known channel goes by its slug even if it was asked for by number; an unknown one keeps
    // the name as it was requested.
    const Asked asked{channel ? channel->slug : fileName,
                      appended  ? QStringLiteral("append")
                      : shifted ? QStringLiteral("shift")
                                : QStringLiteral("live"),
                      kLine};
    if (!channel)
        return reply(server, status(StatusCode::NotFound), asked, request, responder);
    if (!allowed(*channel, request))
        return reply(server, status(StatusCode::Forbidden), asked, request, responder);
    if (appended) {
        const QString end = query.queryItemValue(QStringLiteral("end"));
        // "end" may be left out, but once present it must parse, so "end=" with nothing after it
        // gives 400.
        const bool valid = isCompactTime(query.queryItemValue(QStringLiteral("start"))) &&
                           (!query.hasQueryItem(QStringLiteral("end")) || isCompactTime(end));
        return reply(server, valid ? pastProgramme(server, fileName, request) : status(StatusCode::BadRequest), asked,
                     request, responder);
    }
    if (shifted) {
        // "lutc" follows the same rule as "end" above: optional, yet refused when present and
        // malformed.
        const bool valid = isEpoch(query.queryItemValue(QStringLiteral("utc"))) &&
                           (!query.hasQueryItem(QStringLiteral("lutc")) ||
                            isEpoch(query.queryItemValue(QStringLiteral("lutc"))));
        return reply(server, valid ? pastProgramme(server, fileName, request) : status(StatusCode::BadRequest), asked,
                     request, responder);
    }
    // playLive() is given the channel's number as text, so "news" is passed on as "101".
    StreamRoutes::playLive(server, QString::number(channel->number), asked, request, responder);
}

// The default template's path: archive-UTC-DURATION.ts or range-START-END.ts.
QHttpServerResponse defaultArchive(const DevPortalServer& server, const QString& fileName,
                                   const QHttpServerRequest& request) {
    // The two fields accept anything but a hyphen, even nothing, so that a bad time in a known
    // shape gets 400 and not 404: "archive--60.ts" is a bad request, "clip-1-2.ts" is not found.
    static const QRegularExpression pattern(QStringLiteral("^(archive|range)-([^-]*)-([^-]*)\\.ts$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return status(StatusCode::NotFound);
    if (!isEpoch(match.captured(2)) || !isEpoch(match.captured(3)))
        return status(StatusCode::BadRequest);
    // Both texts have passed isEpoch(), so these conversions cannot fail.
    const qint64 first = match.captured(2).toLongLong();
    const qint64 second = match.captured(3).toLongLong();
    // A duration must be positive; a range must end after it starts.
    const bool ordered = match.captured(1) == QLatin1String("archive") ? second > 0 : second > first;
    // With 1700000000 and 3600, "archive" passes because the duration is above 0, while "range" is
    // refused because 3600 is not later than the start.
    return ordered ? pastProgramme(server, fileName, request) : status(StatusCode::BadRequest);
}

// Flussonic's names: mpegts and index.m3u8 live, timeshift_abs-EPOCH.ts and
// timeshift_rel-SECONDS.m3u8 in the past, and the HLS fixture's segments.
void flussonicAddress(DevPortalServer& server, const QString& slug, const QString& fileName,
                      const QHttpServerRequest& request, QHttpServerResponder& responder) {
    const Channel* channel = DemoChannels::find(slug);
    // Any other name, a segment's included, is recorded as "flussonic".
    const bool live = fileName == QLatin1String("mpegts") || fileName == QLatin1String("index.m3u8");
    const Asked asked{channel ? channel->slug : slug, live ? QStringLiteral("live") : QStringLiteral("flussonic"),
                      kLine};
    if (!channel)
        return reply(server, status(StatusCode::NotFound), asked, request, responder);
    if (!allowed(*channel, request))
        return reply(server, status(StatusCode::Forbidden), asked, request, responder);
    if (live)
        return StreamRoutes::playLive(server, QString::number(channel->number), asked, request, responder);
    // The playlist's relative segment names resolve to this same route. They must be tried before
    // the timeshift pattern, which does not match them and would end in 404.
    if (const std::optional<QHttpServerResponse> piece = segment(server, fileName, request))
        return reply(server, *piece, asked, request, responder);
    // The value may be anything without a dot, so "timeshift_abs-abc.ts" reaches the time check
    // and gets 400. "abs" and "rel" are answered alike; the extension decides between the loop and
    // the playlist.
    static const QRegularExpression pattern(QStringLiteral("^timeshift_(abs|rel)-([^.]*)\\.(ts|m3u8)$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return reply(server, status(StatusCode::NotFound), asked, request, responder);
    if (!isEpoch(match.captured(2)))
        return reply(server, status(StatusCode::BadRequest), asked, request, responder);
    reply(server, pastProgramme(server, fileName, request), asked, request, responder);
}

// Xtream Codes' /timeshift/USER/PASS/MINUTES/YYYY-MM-DD:HH-MM/ID.ts|m3u8.
void xcAddress(DevPortalServer& server, const QStringList& parts, const QHttpServerRequest& request,
               QHttpServerResponder& responder) {
    // The list must hold user, password, minutes, time and file name in that order, as install()
    // builds it.
    const QString& fileName = parts.at(4);
    // The text before the last dot: "301.m3u8" gives "301", while a segment such as "hls-001.ts"
    // gives "hls-001", which is no channel.
    const QString streamId = QFileInfo(fileName).completeBaseName();
    const Channel* channel = DemoChannels::find(streamId);
    const Asked asked{channel ? channel->slug : streamId, QStringLiteral("xc"), kLine};
    const DevPortalOptions& options = server.options();
    // Comes first, so a wrong login gets 403 whatever the rest of the address says.
    if (parts.at(0) != options.panelUser || parts.at(1) != options.panelPassword)
        return reply(server, status(StatusCode::Forbidden), asked, request, responder);
    // An id outside the table is not refused here. Segment requests arrive with such ids, and a
    // 404 at this point would stop the playlist from playing.
    if (channel && !allowed(*channel, request))
        return reply(server, status(StatusCode::Forbidden), asked, request, responder);
    // Segments are answered before the minutes and the time are looked at.
    if (const std::optional<QHttpServerResponse> piece = segment(server, fileName, request))
        return reply(server, *piece, asked, request, responder);
    const QString suffix = QFileInfo(fileName).suffix();
    if (streamId.isEmpty() || (suffix != QLatin1String("ts") && suffix != QLatin1String("m3u8")))
        return reply(server, status(StatusCode::NotFound), asked, request, responder);
    bool ok = false;
    // Text that is not a number clears `ok`; zero and negative lengths convert well and are caught
    // by the comparison below.
    const int minutes = parts.at(2).toInt(&ok);
    static const QRegularExpression timePattern(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}:\\d{2}-\\d{2}$"));
    // The pattern fixes the digits and separators, and the parse then refuses values such as month
    // 13.
    const bool validTime = timePattern.match(parts.at(3)).hasMatch() &&
                           QDateTime::fromString(parts.at(3), QStringLiteral("yyyy-MM-dd:HH-mm")).isValid();
    if (!ok || minutes <= 0 || !validTime)
        return reply(server, status(StatusCode::BadRequest), asked, request, responder);
    reply(server, pastProgramme(server, fileName, request), asked, request, responder);
}

} // namespace

void ChannelRoutes::install(DevPortalServer& server) {
    // The handlers run after install() has returned, so they keep a pointer, and the server must
    // outlive its routes.
    DevPortalServer* portal = &server;
    // Each <arg> takes one path segment, so this route and the next do not compete. A handler
    // given a responder must answer through it: every path has to end in one reply() or
    // playLive(), or the client gets no answer.
    server.http().route("/channels/<arg>", [portal](const QString& fileName, const QHttpServerRequest& request,
                                                    QHttpServerResponder&& responder) {
        channelAddress(*portal, fileName, request, responder);
    });
    server.http().route("/channels/<arg>/<arg>",
                        [portal](const QString& slug, const QString& fileName, const QHttpServerRequest& request,
                                 QHttpServerResponder&& responder) {
                            const Channel* channel = DemoChannels::find(slug);
                            const Asked asked{channel ? channel->slug : slug, QStringLiteral("default"), kLine};
                            if (!channel)
                                return reply(*portal, status(StatusCode::NotFound), asked, request, responder);
                            if (!allowed(*channel, request))
                                return reply(*portal, status(StatusCode::Forbidden), asked, request, responder);
                            // defaultArchive() only builds a response and knows no channel, which
                            // is why the lookup and the guard are handled before it.
                            reply(*portal, defaultArchive(*portal, fileName, request), asked, request, responder);
                        });
    server.http().route("/fs/<arg>/<arg>", [portal](const QString& slug, const QString& fileName,
                                                    const QHttpServerRequest& request,
                                                    QHttpServerResponder&& responder) {
        flussonicAddress(*portal, slug, fileName, request, responder);
    });
    server.http().route("/timeshift/<arg>/<arg>/<arg>/<arg>/<arg>",
                        [portal](const QString& user, const QString& password, const QString& minutes,
                                 const QString& time, const QString& fileName, const QHttpServerRequest& request,
                                 QHttpServerResponder&& responder) {
                            // xcAddress() reads these by position, so their order must stay as it
                            // is.
                            xcAddress(*portal, {user, password, minutes, time, fileName}, request, responder);
                        });
}
