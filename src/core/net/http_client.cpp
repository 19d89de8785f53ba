#include "core/net/http_client.h"

#include "core/net/user_agent_network_access_manager.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QDeadlineTimer>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

bool isHttp(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

HttpClient::HttpClient(int idleTimeoutMs)
    : m_manager(UserAgentNetworkAccessManager::create()), m_idleTimeoutMs(idleTimeoutMs) {}

HttpClient::~HttpClient() = default;

void HttpClient::close() {
    m_closed = true;
    abort();
}

void HttpClient::abort() {
    // Aborting emits `finished` at once, which resumes the waiting coroutine.
    const QList<QNetworkReply*> replies = m_manager->findChildren<QNetworkReply*>(Qt::FindDirectChildrenOnly);
    for (QNetworkReply* reply : replies)
        reply->abort();
}

QCoro::Task<std::optional<QByteArray>> HttpClient::get(QUrl url, int timeoutMs, qint64 maxBytes,
                                                       Progress progress) {
    QNetworkRequest request(url);
    // GCC 12 mishandles temporaries inside a co_await expression: keep the task named.
    auto sending = send(request, std::nullopt, timeoutMs, maxBytes, std::move(progress));
    co_return (co_await sending).body;
}

QCoro::Task<QString> HttpClient::get(QUrl url, int timeoutMs, qint64 maxBytes, Chunks chunks) {
    QNetworkRequest request(url);
    auto sending = send(request, std::nullopt, timeoutMs, maxBytes, {}, std::move(chunks));
    co_return (co_await sending).error;
}

QCoro::Task<std::optional<QByteArray>> HttpClient::post(QUrl url, QByteArray body, QString contentType,
                                                        int timeoutMs, qint64 maxBytes) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    auto sending = send(request, std::move(body), timeoutMs, maxBytes, {});
    co_return (co_await sending).body;
}

QCoro::Task<HttpClient::Sent> HttpClient::send(QNetworkRequest request, std::optional<QByteArray> body,
                                               int timeoutMs, qint64 maxBytes, Progress progress, Chunks chunks) {
    // One deadline for the whole chain of redirects; the transfer time-out only notices silence,
    // this one ends a trickle too.
    const QDeadlineTimer deadline(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (int hop = 0;; ++hop) {
        if (m_closed)
            co_return Sent{std::nullopt, QStringLiteral("the client is closed")};
        const int remainingMs = int(std::max<qint64>(1, deadline.remainingTime()));
        request.setTransferTimeout(std::min(remainingMs, m_idleTimeoutMs));
        QNetworkReply* reply = body ? m_manager->post(request, *body) : m_manager->get(request);
        const auto timedOut = std::make_shared<bool>(false);
        QTimer::singleShot(remainingMs, reply, [reply, timedOut] {
            *timedOut = true;
            reply->abort();
        });
        // Drained as it arrives, so a body that never ends costs at most the cap.
        QByteArray received;
        qint64 receivedBytes = 0;
        bool tooLarge = false;
        bool refused = false;
        const auto drain = [reply, maxBytes, &received, &receivedBytes, &tooLarge, &refused, &progress, &chunks] {
            if (tooLarge || refused)
                return;
            const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
            if ((announced.isValid() && announced.toLongLong() > maxBytes) ||
                receivedBytes + reply->bytesAvailable() > maxBytes) {
                tooLarge = true;
                reply->abort();
                return;
            }
            const QByteArray piece = reply->readAll();
            if (piece.isEmpty())
                return;
            receivedBytes += piece.size();
            if (!chunks) {
                received.append(piece);
                if (progress)
                    progress(receivedBytes);
                return;
            }
            // Only a successful answer's body is the caller's; a redirect's or an error page's is not.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            if (status >= 200 && status < 300 && !chunks(piece)) {
                refused = true;
                reply->abort();
            }
        };
        const QMetaObject::Connection headers =
            QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, drain);
        const QMetaObject::Connection data = QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);

        co_await reply;
        if (reply->error() == QNetworkReply::NoError)
            drain();
        // The handlers hold this frame's locals; the reply outlives them until deleteLater runs.
        QObject::disconnect(headers);
        QObject::disconnect(data);
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (tooLarge)
            co_return Sent{std::nullopt, QStringLiteral("the answer is larger than %1 bytes").arg(maxBytes)};
        if (refused)
            co_return Sent{std::nullopt, QStringLiteral("stopped by the receiver")};
        if (*timedOut)
            co_return Sent{std::nullopt, QStringLiteral("timed out after %1 s").arg(timeoutMs / 1000.0)};
        if (reply->error() != QNetworkReply::NoError)
            co_return Sent{std::nullopt, reply->errorString()};
        if (status >= 200 && status < 300)
            co_return Sent{std::move(received), {}};
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (status < 300 || status >= 400 || location.isEmpty())
            co_return Sent{std::nullopt, QStringLiteral("HTTP status %1").arg(status)};
        if (hop == maxRedirects)
            co_return Sent{std::nullopt, QStringLiteral("more than %1 redirects").arg(maxRedirects)};
        const QUrl target = reply->url().resolved(location);
        const bool downgrade = reply->url().scheme() == QLatin1String("https") &&
                               target.scheme() == QLatin1String("http");
        if (!isHttp(target) || downgrade)
            co_return Sent{std::nullopt, QStringLiteral("a redirect to %1 is not followed").arg(target.scheme())};
        request.setUrl(target);
        // Only 307 and 308 ask for the same method and body again.
        if (status != 307 && status != 308)
            body.reset();
    }
}
