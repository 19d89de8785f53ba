/*
 * Serves the generated programme guides. The main guide goes out plain or gzipped through
 * answerGuide(), which first settles whether the client's copy is still current and otherwise
 * streams the text piece by piece from a GuideWriter. The sources own the writer through shared
 * pointers, so it lives on after the handler has returned. The extra guide is built whole in
 * memory and returned as an ordinary response.
 */
#include "guide_routes.h"

#include "dev_portal_server.h"
#include "guide_writer.h"
#include "gzip_deflater.h"
#include "piece_writer.h"

#include <QDateTime>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QLocale>
#include <QTcpSocket>

#include <memory>

namespace {

using StatusCode = QHttpServerResponder::StatusCode;

// GMT is quoted, so it is plain text to Qt and sets no time zone when a date is parsed. The C
// locale used with this format keeps day and month names English on every machine.
const QString kHttpDate = QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'");

// Prefers the Host header, so the guide is made with the address the client itself used; the
// server's own address is the fallback. Both forms end with '/'.
QString baseOf(const QHttpServerRequest& request, const DevPortalServer& server) {
    const QByteArray host = request.value("Host");
    return host.isEmpty() ? server.baseUrl() : QStringLiteral("http://%1/").arg(QString::fromLatin1(host));
}

QByteArray httpDate(qint64 seconds) {
    return QLocale::c().toString(QDateTime::fromSecsSinceEpoch(seconds, Qt::UTC), kHttpDate).toLatin1();
}

// The time of an If-Modified-Since header, or -1 when it is not an HTTP date.
qint64 parseHttpDate(const QByteArray& text) {
    QDateTime time = QLocale::c().toDateTime(QString::fromLatin1(text).trimmed(), kHttpDate);
    if (!time.isValid())
        return -1;
    // The parsed value counts as local time until this line. Without it the result would be off by
    // the machine's distance from UTC.
    time.setTimeSpec(Qt::UTC);
    return time.toSecsSinceEpoch();
}

// Takes a list of tags, "*" for any, and the weak form W/"…" as equal to the strong one. Splitting
// at commas works because the tags made here contain none.
bool etagMatches(const QByteArray& header, const QByteArray& etag) {
    for (const QByteArray& candidate : header.split(',')) {
        const QByteArray tag = candidate.trimmed();
        if (tag == "*" || tag == etag || tag == "W/" + etag)
            return true;
    }
    return false;
}

// Text of the guide, made as the connection takes it.
PieceWriter::Source plainSource(std::shared_ptr<GuideWriter> guide) {
    return [guide] { return guide->next(); };
}

PieceWriter::Source gzipSource(std::shared_ptr<GuideWriter> guide) {
    auto deflater = std::make_shared<GzipDeflater>();
    auto finished = std::make_shared<bool>(false);
    // Returns an empty piece only when the text is finished. `finished` outlasts each call, so
    // finish() runs once and later calls touch neither the guide nor the deflater.
    return [guide, deflater, finished] {
        QByteArray out;
        // zlib keeps what it has not filled a block with: ask for more text until some comes out.
        while (out.isEmpty() && !*finished) {
            out = deflater->add(guide->next());
            if (guide->atEnd()) {
                out += deflater->finish();
                *finished = true;
            }
        }
        return out;
    };
}

void answerGuide(const DevPortalServer& server, const QHttpServerRequest& request, QHttpServerResponder& responder,
                 bool compressed) {
    const DevPortalOptions& options = server.options();
    const QString base = baseOf(request, server);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    auto guide = std::make_shared<GuideWriter>(GuideWriter::mainChannels(options.guideChannels), options.guideDays,
                                               now, base);
    // Integer division rounds the time down to the start of its slot, so validators stay the same
    // within a slot: with half-hour slots, 10:47 and 10:59 both give 10:30.
    const qint64 changed = now.toSecsSinceEpoch() / GuideWriter::slotSeconds * GuideWriter::slotSeconds;
    // The tag holds what the guide is made from: slot, channel count, days and base address. The
    // "-gz" ending keeps the compressed and plain forms apart, and the quotes are part of the tag.
    const QByteArray etag = '"' + QByteArray::number(changed, 36) + '-' + QByteArray::number(options.guideChannels) +
                            '-' + QByteArray::number(options.guideDays) + '-' +
                            QByteArray::number(qHash(base), 36) + (compressed ? "-gz" : "") + '"';
    const QByteArray lastModified = httpDate(changed);

    const QByteArray noneMatch = request.value("If-None-Match");
    const qint64 modifiedSince = parseHttpDate(request.value("If-Modified-Since"));
    // If-None-Match decides alone when it is present, and the date counts only without it. A
    // missing or unreadable date is -1, which is below `changed`, so the full guide is sent.
    const bool unchanged = noneMatch.isEmpty() ? modifiedSince >= changed : etagMatches(noneMatch, etag);
    if (unchanged) {
        server.logAnswer(request, int(StatusCode::NotModified));
        responder.writeStatusLine(StatusCode::NotModified);
        responder.writeHeader("ETag", etag);
        responder.writeHeader("Last-Modified", lastModified);
        responder.writeHeader("Content-Length", "0");
        responder.writeBody(QByteArray());
        return;
    }
    server.logAnswer(request, int(StatusCode::Ok));
    responder.writeStatusLine(StatusCode::Ok);
    responder.writeHeader("Content-Type", compressed ? "application/gzip" : "application/xml; charset=utf-8");
    responder.writeHeader("ETag", etag);
    responder.writeHeader("Last-Modified", lastModified);
    responder.writeHeader("Cache-Control", "no-cache");
    // The length is known only at the end: the closed connection ends the body.
    responder.writeHeader("Connection", "close");
    // The empty body closes the header block, so it has to come after the last header and before
    // PieceWriter starts putting the guide's text on the socket.
    responder.writeBody(QByteArray());
    PieceWriter::start(responder.socket(), compressed ? gzipSource(guide) : plainSource(guide));
}

} // namespace

void GuideRoutes::install(DevPortalServer& server) {
    DevPortalServer* portal = &server;
    server.http().route("/guide/demo.xml.gz",
                        [portal](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                            answerGuide(*portal, request, responder, true);
                        });
    server.http().route("/guide/demo.xml",
                        [portal](const QHttpServerRequest& request, QHttpServerResponder&& responder) {
                            answerGuide(*portal, request, responder, false);
                        });
    // Returning a response, not using a responder, lets the server's hook log this request. It
    // carries no ETag or Last-Modified, so each request gets the full text.
    server.http().route("/guide/extra.xml", [portal](const QHttpServerRequest& request) {
        GuideWriter guide(GuideWriter::extraChannels(), portal->options().guideDays,
                          QDateTime::currentDateTimeUtc(), baseOf(request, *portal));
        QByteArray text;
        while (!guide.atEnd())
            text += guide.next();
        return QHttpServerResponse("application/xml; charset=utf-8", text);
    });
}
