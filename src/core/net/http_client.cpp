/*
 * Runs HTTP requests as coroutines on one network manager. The public calls build a request and
 * pass it to send(), which follows redirects itself, enforces the deadline and size cap, and hands
 * body pieces to a sink. collect() supplies a sink that gathers the pieces into one array, while
 * stream() forwards them to the caller. The manager owns the replies in flight, which is how
 * abort() finds them, and m_closed stops send() from starting another hop.
 */
#include "core/net/http_client.h"

#include "core/net/user_agent_network_access_manager.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QDeadlineTimer>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>

namespace {

// QUrl keeps schemes in lower case, so an exact comparison is enough.
bool isHttp(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

HttpClient::HttpClient(int idleTimeoutMs)
    : m_manager(UserAgentNetworkAccessManager::create()), m_idleTimeoutMs(idleTimeoutMs) {}

HttpClient::~HttpClient() = default;

void HttpClient::close() {
    // Set before aborting, because abort() resumes coroutines at once and a request they start
    // must already see the flag.
    m_closed = true;
    abort();
}

void HttpClient::abort() {
    // Aborting emits `finished` at once, which resumes the waiting coroutine.
    const QList<QNetworkReply*> replies = m_manager->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    // The loop walks a list taken beforehand, so a request started by a resumed coroutine is not
    // aborted here.
    for (QNetworkReply* reply : replies)
        reply->abort();
}

QCoro::Task<std::optional<QByteArray>> HttpClient::get(QUrl url, int timeoutMs, qint64 maxBytes,
                                                       Progress progress) {
    QNetworkRequest request(url);
    // GCC 12 mishandles temporaries inside a co_await expression: keep the task named.
    auto sending = collect(request, std::nullopt, timeoutMs, maxBytes, std::move(progress));
    co_return co_await sending;
}

QCoro::Task<std::optional<QByteArray>> HttpClient::post(QUrl url, QByteArray body, QString contentType,
                                                        int timeoutMs, qint64 maxBytes) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    auto sending = collect(request, std::move(body), timeoutMs, maxBytes, {});
    co_return co_await sending;
}

QCoro::Task<HttpClient::StreamAnswer> HttpClient::stream(StreamRequest streamed, Chunks chunks) {
    QNetworkRequest request(streamed.url);
    for (const auto& [name, value] : streamed.headers)
        request.setRawHeader(name, value);
    // A megabyte ahead of the reader is enough to keep a loopback transfer at full speed.
    constexpr qint64 readAhead = 1 << 20;
    // The sink refers to `chunks` in this coroutine's frame, which stays alive until the await
    // below completes.
    auto sending = send(request, std::nullopt, streamed.timeoutMs, streamed.maxBytes, readAhead,
                        [&chunks](QByteArray piece) { return chunks(QByteArrayView(piece)); });
    co_return co_await sending;
}

// Gathers the body in memory. A successful but empty answer gives an empty array, whereas a
// failure or a 304, which has no body, gives nullopt; pieces received before a failure are
// discarded.
QCoro::Task<std::optional<QByteArray>> HttpClient::collect(QNetworkRequest request,
                                                           std::optional<QByteArray> body, int timeoutMs,
                                                           qint64 maxBytes, Progress progress) {
    QByteArray received;
    auto sending = send(request, std::move(body), timeoutMs, maxBytes, 0, [&](QByteArray piece) {
        received.append(piece);
        if (progress)
            progress(received.size());
        return true;
    });
    const StreamAnswer answer = co_await sending;
    if (!answer.ok || answer.notModified)
        co_return std::nullopt;
    co_return received;
}

QCoro::Task<HttpClient::StreamAnswer> HttpClient::send(QNetworkRequest request, std::optional<QByteArray> body,
                                                       int timeoutMs, qint64 maxBytes, qint64 readBufferBytes,
                                                       Sink sink) {
    // One deadline for the whole chain of redirects; the transfer time-out only notices silence,
    // this one ends a trickle too.
    const QDeadlineTimer deadline(timeoutMs);
    // Qt must not follow redirects itself, or the hop limit, the scheme checks and the shared
    // deadline below would be bypassed.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    StreamAnswer answer;
    for (int hop = 0;; ++hop) {
        // Checked before each hop, so neither a new request nor the next step of a redirect chain
        // goes out after close().
        if (m_closed) {
            answer.error = QStringLiteral("the request was ended");
            co_return answer;
        }
        // At least 1 ms, because Qt takes a transfer time-out of 0 as no time-out at all.
        const int remainingMs = int(std::max<qint64>(1, deadline.remainingTime()));
        // The shorter limit wins: with 60 s in total, an idle limit of 15 s and a redirect after
        // 50 s, the next hop may stay silent for only 10 s.
        request.setTransferTimeout(std::min(remainingMs, m_idleTimeoutMs));
        QNetworkReply* reply = body ? m_manager->post(request, *body) : m_manager->get(request);
        if (readBufferBytes > 0)
            reply->setReadBufferSize(readBufferBytes);
        // The reply is the timer's context, so deleting the reply also cancels the pending abort.
        QTimer::singleShot(remainingMs, reply, &QNetworkReply::abort);
        // Handed on as it arrives, so a body that never ends costs at most the cap. Only a 2xx
        // body is the answer; an error page or a redirect's body is dropped.
        qint64 received = 0;
        bool tooLarge = false;
        bool stopped = false;
        // Runs on new headers, on new data and once more after a clean finish. The flags are set
        // before abort(), because aborting emits signals at once and a nested call must return
        // early.
        const auto drain = [reply, maxBytes, &received, &tooLarge, &stopped, &sink] {
            if (tooLarge || stopped)
                return;
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status < 200 || status >= 300) {
                // Reading frees the reply's buffer; with a limited read buffer, unread bytes would
                // hold up the transfer.
                reply->readAll();
                return;
            }
            const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
            // Checked before reading, so the sink never receives bytes beyond the cap. With a cap
            // of 1000 and 900 received, 100 waiting bytes pass and 101 end the request. An
            // announced length over the cap fails before body data is needed.
            if ((announced.isValid() && announced.toLongLong() > maxBytes) ||
                received + reply->bytesAvailable() > maxBytes) {
                tooLarge = true;
                reply->abort();
                return;
            }
            if (reply->bytesAvailable() <= 0)
                return;
            const QByteArray piece = reply->readAll();
            received += piece.size();
            if (!sink(piece)) {
                stopped = true;
                reply->abort();
            }
        };
        const QMetaObject::Connection headers =
            QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, drain);
        const QMetaObject::Connection data = QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);

        co_await reply;
        // Picks up bytes still buffered at the end. After an error they are left unread, though
        // the sink may already hold earlier pieces.
        if (reply->error() == QNetworkReply::NoError)
            drain();
        // The handlers hold this frame's locals; the reply outlives them until deleteLater runs.
        QObject::disconnect(headers);
        QObject::disconnect(data);
        // Deletion waits for the event loop, so the reply can still be read below, up to the next
        // await.
        reply->deleteLater();
        answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        answer.bytes = received;
        answer.etag = reply->rawHeader("ETag");
        answer.lastModified = reply->rawHeader("Last-Modified");
        // Both flags are tested before the network error, since their abort() would otherwise be
        // reported as a time-out.
        if (tooLarge) {
            answer.error = QStringLiteral("the answer is larger than %1 MB").arg(maxBytes >> 20);
            co_return answer;
        }
        if (stopped) {
            answer.error = QStringLiteral("the download was stopped");
            co_return answer;
        }
        // Covers failures without a status (0) and transfers broken off during a 2xx body. Qt also
        // reports an error for statuses such as 404; those go on to the status checks below.
        if (reply->error() != QNetworkReply::NoError && answer.status < 300) {
            // The deadline timer, the idle limit and abort() all show up as a cancelled operation,
            // so only the expired deadline can be told apart.
            if (reply->error() != QNetworkReply::OperationCanceledError)
                answer.error = reply->errorString();
            else if (deadline.hasExpired())
                answer.error = QStringLiteral("timed out after %1 s").arg(timeoutMs / 1000.0);
            else
                answer.error = QStringLiteral("timed out waiting for data, or the request was ended");
            co_return answer;
        }
        if (answer.status >= 200 && answer.status < 300) {
            answer.ok = true;
            co_return answer;
        }
        // Counts as success without a body; the flag lets the caller tell it from a fresh answer.
        if (answer.status == 304) {
            answer.ok = true;
            answer.notModified = true;
            co_return answer;
        }
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        // Hops count from 0, so with a limit of 5 the sixth request may still succeed, but a
        // redirect from it fails.
        if (answer.status < 300 || answer.status >= 400 || location.isEmpty() || hop == maxRedirects) {
            answer.error = QStringLiteral("the server answered %1").arg(answer.status);
            co_return answer;
        }
        // The Location may be relative, so it is resolved against the address that just answered.
        const QUrl target = reply->url().resolved(location);
        const bool downgrade = reply->url().scheme() == QLatin1String("https") &&
                               target.scheme() == QLatin1String("http");
        if (!isHttp(target) || downgrade) {
            answer.error = QStringLiteral("the server redirected to an address not followed");
            co_return answer;
        }
        request.setUrl(target);
        // Only 307 and 308 ask for the same method and body again.
        if (answer.status != 307 && answer.status != 308)
            body.reset();
    }
}
