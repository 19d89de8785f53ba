#include "shared/extensions/http_client.h"

#include "shared/extensions/my_http_overrides.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

HttpClient::HttpClient() : m_manager(MyHttpOverrides::createHttpClient()) {}

HttpClient::~HttpClient() = default;

QCoro::Task<std::optional<QByteArray>> HttpClient::get(QUrl url, int timeoutMs) {
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    // GCC 12 mishandles temporaries inside a co_await expression: keep the task named.
    auto sending = send(request, std::nullopt);
    co_return co_await sending;
}

QCoro::Task<std::optional<QByteArray>> HttpClient::post(QUrl url, QByteArray body, QString contentType,
                                                        int timeoutMs) {
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    auto sending = send(request, std::move(body));
    co_return co_await sending;
}

QCoro::Task<std::optional<QByteArray>> HttpClient::send(QNetworkRequest request,
                                                        std::optional<QByteArray> body) {
    QNetworkReply* reply = body ? m_manager->post(request, *body) : m_manager->get(request);
    co_await reply;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300)
        co_return std::nullopt;
    co_return reply->readAll();
}
