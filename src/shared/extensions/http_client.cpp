/*
 * Sends GET and POST requests and reduces each outcome to a body or nothing. get() and post() just
 * build the request; send() limits silence, total time, redirects and body size, and collects the
 * body while it arrives.
 */
#include "shared/extensions/http_client.h"

#include "shared/extensions/my_http_overrides.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>

namespace {

bool isHttp(const QUrl& url) {
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
}

} // namespace

HttpClient::HttpClient(int idleTimeoutMs)
    : m_manager(MyHttpOverrides::createHttpClient()), m_idleTimeoutMs(idleTimeoutMs) {}

// Defined here because destroying the manager needs its full type, which the header only
// forward-declares.
HttpClient::~HttpClient() = default;

// The parameters are taken by value because the coroutine may outlive the caller's arguments.
QCoro::Task<std::optional<QByteArray>> HttpClient::get(QUrl url, int timeoutMs, qint64 maxBytes) {
    QNetworkRequest request(url);
    // GCC 12 mishandles temporaries inside a co_await expression: keep the task named.
    auto sending = send(request, std::nullopt, timeoutMs, maxBytes);
    co_return co_await sending;
}

QCoro::Task<std::optional<QByteArray>> HttpClient::post(QUrl url, QByteArray body, QString contentType,
                                                        int timeoutMs, qint64 maxBytes) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    auto sending = send(request, std::move(body), timeoutMs, maxBytes);
    co_return co_await sending;
}

QCoro::Task<std::optional<QByteArray>> HttpClient::send(QNetworkRequest request,
                                                        std::optional<QByteArray> body, int timeoutMs,
                                                        qint64 maxBytes) {
    // The shorter limit wins: with a time-out of 60000 and an idle limit of 15000, 15 s of silence
    // ends the request, while a steady transfer may use the full 60 s.
    request.setTransferTimeout(std::min(timeoutMs, m_idleTimeoutMs));
    // Under this policy a redirect is not followed until redirectAllowed is emitted, which leaves
    // each hop to the handler below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(maxRedirects);
    QNetworkReply* reply = body ? m_manager->post(request, *body) : m_manager->get(request);

    // The transfer time-out above only notices silence; this one ends a trickle too.
    QTimer::singleShot(timeoutMs, reply, &QNetworkReply::abort);
    const QMetaObject::Connection redirects =
        QObject::connect(reply, &QNetworkReply::redirected, reply, [reply](const QUrl& target) {
            // Going from http to https passes; going from https to http, or to a scheme other than
            // these two, aborts the request.
            const bool downgrade = reply->url().scheme() == QLatin1String("https") &&
                                   target.scheme() == QLatin1String("http");
            if (isHttp(target) && !downgrade)
                Q_EMIT reply->redirectAllowed();
            else
                reply->abort();
        });
    // Drained as it arrives, so a body that never ends costs at most the cap.
    QByteArray received;
    bool tooLarge = false;
    const auto drain = [reply, maxBytes, &received, &tooLarge] {
        if (tooLarge)
            return;
        const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
        // The announced length can be absent, so the bytes actually held are counted as well. With
        // a cap of 1000, 600 stored and 500 waiting make 1100 and abort, while exactly 1000 is
        // accepted.
        if ((announced.isValid() && announced.toLongLong() > maxBytes) ||
            received.size() + reply->bytesAvailable() > maxBytes) {
            // Set before abort(), whose signals can call this handler again.
            tooLarge = true;
            reply->abort();
            return;
        }
        received.append(reply->readAll());
    };
    const QMetaObject::Connection headers = QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, drain);
    const QMetaObject::Connection data = QObject::connect(reply, &QNetworkReply::readyRead, reply, drain);

    co_await reply;
    // Picks up what is still buffered when the reply finishes, under the same cap.
    drain();
    // The handlers hold this frame's locals; the reply outlives it until deleteLater runs.
    for (const QMetaObject::Connection& connection : {redirects, headers, data})
        QObject::disconnect(connection);
    // The manager does not delete replies itself, and deletion is deferred because this code may
    // be running inside one of the reply's own signals.
    reply->deleteLater();
    // Without an HTTP answer the attribute converts to 0 and fails the range check. A 2xx answer
    // with no body returns an empty array, which differs from nothing.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (tooLarge || reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
        co_return std::nullopt;
    co_return received;
}
