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
    co_return co_await sending;
}

QCoro::Task<std::optional<QByteArray>> HttpClient::post(QUrl url, QByteArray body, QString contentType,
                                                        int timeoutMs, qint64 maxBytes) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    auto sending = send(request, std::move(body), timeoutMs, maxBytes, {});
    co_return co_await sending;
}

QCoro::Task<std::optional<QByteArray>> HttpClient::send(QNetworkRequest request,
                                                        std::optional<QByteArray> body, int timeoutMs,
                                                        qint64 maxBytes, Progress progress) {
    // One deadline for the whole chain of redirects; the transfer time-out only notices silence,
    // this one ends a trickle too.
    const QDeadlineTimer deadline(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (int hop = 0;; ++hop) {
        if (m_closed)
            co_return std::nullopt;
        const int remainingMs = int(std::max<qint64>(1, deadline.remainingTime()));
        request.setTransferTimeout(std::min(remainingMs, m_idleTimeoutMs));
        QNetworkReply* reply = body ? m_manager->post(request, *body) : m_manager->get(request);
        QTimer::singleShot(remainingMs, reply, &QNetworkReply::abort);
        // Drained as it arrives, so a body that never ends costs at most the cap.
        QByteArray received;
        bool tooLarge = false;
        const auto drain = [reply, maxBytes, &received, &tooLarge, &progress] {
            if (tooLarge)
                return;
            const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
            if ((announced.isValid() && announced.toLongLong() > maxBytes) ||
                received.size() + reply->bytesAvailable() > maxBytes) {
                tooLarge = true;
                reply->abort();
                return;
            }
            const qsizetype before = received.size();
            received.append(reply->readAll());
            if (progress && received.size() != before)
                progress(received.size());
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
        if (tooLarge || reply->error() != QNetworkReply::NoError)
            co_return std::nullopt;
        if (status >= 200 && status < 300)
            co_return received;
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (status < 300 || status >= 400 || location.isEmpty() || hop == maxRedirects)
            co_return std::nullopt;
        const QUrl target = reply->url().resolved(location);
        const bool downgrade = reply->url().scheme() == QLatin1String("https") &&
                               target.scheme() == QLatin1String("http");
        if (!isHttp(target) || downgrade)
            co_return std::nullopt;
        request.setUrl(target);
        // Only 307 and 308 ask for the same method and body again.
        if (status != 307 && status != 308)
            body.reset();
    }
}
