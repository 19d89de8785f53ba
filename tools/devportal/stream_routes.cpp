#include "stream_routes.h"

#include "demo_channels.h"
#include "dev_portal_server.h"
#include "live_stream_writer.h"
#include "stream_fault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTimer>
#include <QUrlQuery>

#include <chrono>
#include <optional>
#include <utility>

namespace {

const QString kLiveFixture = QStringLiteral("live.ts");
// Length of the generated live loop (scripts/make-media-fixtures); sets the sending rate.
constexpr qint64 kLiveLoopSeconds = 20;
// A garbage stream comes at the rate of a small SD channel; libmpv reads some 10 MB of it (about
// 40 s) before it calls the format unknown.
constexpr qint64 kGarbageBytesPerSecond = 250'000;
constexpr quint32 kGarbageSeed = 0x5eed;

using StatusCode = QHttpServerResponder::StatusCode;

QByteArray mimeTypeFor(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("mp4"))
        return "video/mp4";
    if (suffix == QLatin1String("mkv"))
        return "video/x-matroska";
    if (suffix == QLatin1String("m3u8"))
        return "application/vnd.apple.mpegurl";
    return "video/mp2t";
}

bool credentialsMatch(const DevPortalServer& server, const QString& user, const QString& password) {
    return user == server.options().panelUser && password == server.options().panelPassword;
}

QHttpServerResponse status(StatusCode code) {
    return QHttpServerResponse(code);
}

// Parses "bytes=A-B", "bytes=A-" and "bytes=-N" against a file of `size` bytes. Returns false
// for a header that is not one range of bytes (the whole file is sent then); sets `satisfiable`
// to false for a range outside the file.
bool parseRange(const QByteArray& header, qint64 size, qint64& first, qint64& last, bool& satisfiable) {
    static const QRegularExpression pattern(QStringLiteral("^bytes=(\\d*)-(\\d*)$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(header).trimmed());
    if (!match.hasMatch() || (match.capturedLength(1) == 0 && match.capturedLength(2) == 0))
        return false;
    satisfiable = true;
    if (match.capturedLength(1) == 0) {
        const qint64 suffix = match.captured(2).toLongLong();
        first = qMax<qint64>(0, size - suffix);
        last = size - 1;
        satisfiable = suffix > 0 && size > 0;
        return true;
    }
    first = match.captured(1).toLongLong();
    last = match.capturedLength(2) ? qMin(match.captured(2).toLongLong(), size - 1) : size - 1;
    satisfiable = first < size && first <= last;
    return true;
}

using Asked = StreamRoutes::Asked;

// A host label longer than DNS allows (63 bytes): the resolver refuses to encode the name, so a
// lookup fails at once without any query leaving the machine.
const QString kUnresolvableHost = QString(64, QLatin1Char('x')) + QStringLiteral(".invalid");

void logLine(const DevPortalServer& server, const QHttpServerRequest& request, int status, const Asked& asked,
             const StreamFault* fault = nullptr) {
    server.logStream(request, status, asked.channel, asked.mode,
                     fault ? QStringLiteral("fault ") + fault->text() : QString());
}

// The reason phrase and short text some panels send with a refusal. Qt names no reason for
// their own codes (458, 509), and a status line without one is not valid HTTP.
std::pair<QByteArray, QByteArray> refusalWords(int status) {
    switch (status) {
    case 401:
        return {"Unauthorized", "This line may not play the stream\n"};
    case 429:
        return {"Too Many Requests", "Too many connections for this line\n"};
    case 458:
        return {"Line Limit Reached", "This line is at its connection limit\n"};
    case 509:
        return {"Bandwidth Limit Exceeded", "Bandwidth limit exceeded\n"};
    default:
        return {"Refused", "Refused\n"};
    }
}

// Answers `status` with its short text.
void writeRefusal(QTcpSocket* socket, int status) {
    const auto [reason, text] = refusalWords(status);
    socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
                  "\r\nContent-Type: text/plain\r\nContent-Length: " + QByteArray::number(text.size()) +
                  "\r\n\r\n" + text);
}

// Answers `status` (with a short text when `explained`) and logs the request as a refused
// connection.
void refuse(DevPortalServer& server, const QHttpServerRequest& request, QHttpServerResponder& responder,
            int status, const Asked& asked, const StreamFault* fault = nullptr, bool explained = false) {
    logLine(server, request, status, asked, fault);
    server.connections().refuse(asked.line, status);
    if (explained)
        writeRefusal(responder.socket(), status);
    else
        responder.write(StatusCode(status));
}

// Counts the request's connection on its line. False when the line is full and the limit
// answer has been sent instead.
bool admit(DevPortalServer& server, const QHttpServerRequest& request, QHttpServerResponder& responder,
           const Asked& asked) {
    StreamConnections& connections = server.connections();
    if (connections.open(asked.line, responder.socket(), DevPortalServer::loggedPath(request.url().path())))
        return true;
    logLine(server, request, connections.limitAnswer(), asked);
    writeRefusal(responder.socket(), connections.limitAnswer());
    return false;
}

// The panel's live address names a channel by stream id; the rich list's channels by number.
Asked liveAsked(const QString& streamId, const QString& mode, const QString& line) {
    const DemoChannels::Channel* channel = DemoChannels::find(streamId);
    return {channel ? channel->slug : streamId, mode, line};
}

// The epoch seconds of a query item, or -1 when it is missing or not a number.
qint64 epochItem(const QUrlQuery& query, const QString& name) {
    bool ok = false;
    const qint64 value = query.queryItemValue(name).toLongLong(&ok);
    return ok && value >= 0 ? value : -1;
}

// The fault of a stream id or, for a channel of the rich list, of its slug or number.
const StreamFault* faultFor(const DevPortalServer& server, const QString& streamId) {
    const QHash<QString, StreamFault>& faults = server.options().streamFaults;
    QStringList keys{streamId};
    if (const DemoChannels::Channel* channel = DemoChannels::find(streamId))
        keys << channel->slug << QString::number(channel->number);
    for (const QString& key : std::as_const(keys)) {
        const auto found = faults.constFind(key);
        if (found != faults.constEnd())
            return &*found;
    }
    return nullptr;
}

// A live channel has no length: the body runs until the writer ends it or the client
// disconnects, so the connection carries this one response and no Content-Length. A slow fault
// holds back the head and the first byte for its seconds.
void startLiveBody(DevPortalServer& server, QTcpSocket* socket, LiveStreamWriter::Source source,
                   qint64 bytesPerSecond, const StreamFault* fault) {
    const std::optional<StreamFault> ending = fault ? std::optional<StreamFault>(*fault) : std::nullopt;
    const auto start = [portal = &server, socket, source = std::move(source), bytesPerSecond, ending] {
        auto* writer = new LiveStreamWriter(socket, source, bytesPerSecond);
        if (ending && ending->kind == StreamFault::Kind::cut) {
            writer->endAfter(ending->amount, LiveStreamWriter::AtEnd::close);
            QObject::connect(writer, &LiveStreamWriter::closing, socket,
                             [portal, socket] { portal->connections().endByServer(socket); });
        } else if (ending && ending->kind == StreamFault::Kind::stall) {
            writer->endAfter(ending->amount, LiveStreamWriter::AtEnd::hold);
        }
        socket->write("HTTP/1.1 200 OK\r\n"
                      "Content-Type: video/mp2t\r\n"
                      "Connection: close\r\n"
                      "Cache-Control: no-cache\r\n"
                      "\r\n");
        socket->write(writer->headStart());
    };
    if (ending && ending->kind == StreamFault::Kind::slow)
        QTimer::singleShot(std::chrono::seconds(ending->amount), socket, start);
    else
        start();
}

// The live channel, or the way its fault makes it fail.
void answerLive(DevPortalServer& server, const StreamFault* fault, const Asked& asked,
                const QHttpServerRequest& request, QHttpServerResponder& responder) {
    if (fault && fault->status() != 0) {
        return refuse(server, request, responder, fault->status(), asked, fault, fault->explainsRefusal());
    }
    if (fault && fault->kind == StreamFault::Kind::flaky &&
        server.streamRequests().count(asked.channel) <= fault->amount)
        return refuse(server, request, responder, 500, asked, fault);
    if (fault && fault->kind == StreamFault::Kind::unresolvable) {
        logLine(server, request, int(StatusCode::Found), asked, fault);
        server.connections().refuse(asked.line, int(StatusCode::Found));
        const QByteArray target =
            "http://" + kUnresolvableHost.toLatin1() + "/live/" + asked.channel.toUtf8() + ".ts";
        return responder.write(QByteArray(), {{"Location", target}}, StatusCode::Found);
    }
    if (fault && fault->kind == StreamFault::Kind::garbage) {
        if (!admit(server, request, responder, asked))
            return;
        logLine(server, request, int(StatusCode::Ok), asked, fault);
        return startLiveBody(server, responder.socket(), LiveStreamWriter::noise(kGarbageSeed),
                             kGarbageBytesPerSecond, fault);
    }
    QFile file(StreamRoutes::mediaPath(server, kLiveFixture));
    const QByteArray loop = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (loop.isEmpty())
        return refuse(server, request, responder, int(StatusCode::NotFound), asked, fault);
    if (!admit(server, request, responder, asked))
        return;
    logLine(server, request, int(StatusCode::Ok), asked, fault);
    startLiveBody(server, responder.socket(), LiveStreamWriter::loop(loop),
                  qMax<qint64>(1, loop.size() / kLiveLoopSeconds), fault);
}

} // namespace

QString StreamRoutes::mediaPath(const DevPortalServer& server, const QString& relative) {
    return QDir(server.options().mediaDir).filePath(relative);
}

void StreamRoutes::playLive(DevPortalServer& server, const QString& streamId, const Asked& asked,
                            const QHttpServerRequest& request, QHttpServerResponder& responder) {
    answerLive(server, faultFor(server, streamId), asked, request, responder);
}

void StreamRoutes::answer(DevPortalServer& server, const QHttpServerResponse& response, const Asked& asked,
                          const QHttpServerRequest& request, QHttpServerResponder& responder) {
    const int status = int(response.statusCode());
    if (status >= 400) {
        logLine(server, request, status, asked);
        server.connections().refuse(asked.line, status);
    } else {
        if (!admit(server, request, responder, asked))
            return;
        logLine(server, request, status, asked);
    }
    response.write(std::move(responder));
}

QString StreamRoutes::fixtureFor(const QString& kind, const QString& fileName) {
    static const QRegularExpression segment(QStringLiteral("^hls-\\d{3}\\.ts$"));
    if (kind == QLatin1String("movie") && segment.match(fileName).hasMatch())
        return QStringLiteral("hls/") + fileName;
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (QFileInfo(fileName).completeBaseName().isEmpty())
        return {};
    const QString base = kind == QLatin1String("movie") ? QStringLiteral("movie") : QStringLiteral("episode");
    if (suffix == QLatin1String("mp4") || suffix == QLatin1String("mkv"))
        return base + QLatin1Char('.') + suffix;
    if (kind == QLatin1String("movie") && suffix == QLatin1String("avi"))
        return QStringLiteral("movie.avi");
    if (kind == QLatin1String("movie") && suffix == QLatin1String("m3u8"))
        return QStringLiteral("hls/index.m3u8");
    return {};
}

QHttpServerResponse StreamRoutes::fileResponse(const QString& path, const QHttpServerRequest& request) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return status(StatusCode::NotFound);
    const qint64 size = file.size();
    qint64 first = 0;
    qint64 last = size - 1;
    bool satisfiable = true;
    const bool ranged = parseRange(request.value("Range"), size, first, last, satisfiable);
    if (ranged && !satisfiable) {
        QHttpServerResponse response(StatusCode::RequestRangeNotSatisfiable);
        response.addHeader("Content-Range", "bytes */" + QByteArray::number(size));
        return response;
    }
    file.seek(first);
    QHttpServerResponse response(mimeTypeFor(path), file.read(last - first + 1),
                                 ranged ? StatusCode::PartialContent : StatusCode::Ok);
    response.addHeader("Accept-Ranges", "bytes");
    if (ranged) {
        response.addHeader("Content-Range", "bytes " + QByteArray::number(first) + '-' +
                                                QByteArray::number(last) + '/' + QByteArray::number(size));
    }
    return response;
}

void StreamRoutes::install(DevPortalServer& server) {
    DevPortalServer* portal = &server;

    server.http().route("/live/<arg>/<arg>/<arg>", [portal](const QString& user, const QString& password,
                                                            const QString& fileName,
                                                            const QHttpServerRequest& request,
                                                            QHttpServerResponder&& responder) {
        // .m3u8 is the address shape xc catch-up is offered on; both play the loop.
        const QString streamId = QFileInfo(fileName).completeBaseName();
        const QString suffix = QFileInfo(fileName).suffix();
        const QUrlQuery query(request.url());
        const bool shifted = query.hasQueryItem(QStringLiteral("utc"));
        const Asked asked =
            liveAsked(streamId, shifted ? QStringLiteral("shift") : QStringLiteral("live"), user);
        if (!credentialsMatch(*portal, user, password))
            return refuse(*portal, request, responder, int(StatusCode::Forbidden), asked);
        if (streamId.isEmpty() || (suffix != QLatin1String("ts") && suffix != QLatin1String("m3u8")))
            return refuse(*portal, request, responder, int(StatusCode::NotFound), asked);
        if (!shifted)
            return playLive(*portal, streamId, asked, request, responder);
        // A panel reads utc= on a live address as the start of a past programme.
        if (epochItem(query, QStringLiteral("utc")) < 0 ||
            (query.hasQueryItem(QStringLiteral("lutc")) && epochItem(query, QStringLiteral("lutc")) < 0))
            return refuse(*portal, request, responder, int(StatusCode::BadRequest), asked);
        answer(*portal, fileResponse(mediaPath(*portal, kLiveFixture), request), asked, request, responder);
    });

    const auto fileRoute = [portal](const QString& kind) {
        return [portal, kind](const QString& user, const QString& password, const QString& fileName,
                              const QHttpServerRequest& request, QHttpServerResponder&& responder) {
            const Asked asked{fileName, kind, user};
            if (!credentialsMatch(*portal, user, password))
                return refuse(*portal, request, responder, int(StatusCode::Forbidden), asked);
            const QString fixture = fixtureFor(kind, fileName);
            if (fixture.isEmpty())
                return refuse(*portal, request, responder, int(StatusCode::NotFound), asked);
            answer(*portal, fileResponse(mediaPath(*portal, fixture), request), asked, request, responder);
        };
    };
    server.http().route("/movie/<arg>/<arg>/<arg>", fileRoute(QStringLiteral("movie")));
    server.http().route("/series/<arg>/<arg>/<arg>", fileRoute(QStringLiteral("series")));

    server.http().route("/streaming/timeshift.php", [portal](const QHttpServerRequest& request,
                                                             QHttpServerResponder&& responder) {
        const QUrlQuery query(request.url());
        const QString stream = query.queryItemValue(QStringLiteral("stream"));
        const QString user = query.queryItemValue(QStringLiteral("username"));
        const Asked asked = liveAsked(stream, QStringLiteral("timeshift"), user);
        if (!credentialsMatch(*portal, user, query.queryItemValue(QStringLiteral("password"))))
            return refuse(*portal, request, responder, int(StatusCode::Forbidden), asked);
        if (stream.isEmpty())
            return refuse(*portal, request, responder, int(StatusCode::NotFound), asked);
        if (const StreamFault* fault = faultFor(*portal, stream))
            return answerLive(*portal, fault, asked, request, responder);
        answer(*portal, fileResponse(mediaPath(*portal, kLiveFixture), request), asked, request, responder);
    });
}
