#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;

// The one way the repositories talk HTTP: the fixed user agent, a transfer time-out per request
// and one rule for success (no network error and a 2xx status). Each repository owns one client
// for its whole life, which QCoro's network awaits need.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The body of a successful answer; nothing on any failure.
    QCoro::Task<std::optional<QByteArray>> get(QUrl url, int timeoutMs);
    QCoro::Task<std::optional<QByteArray>> post(QUrl url, QByteArray body, QString contentType,
                                                int timeoutMs);

private:
    QCoro::Task<std::optional<QByteArray>> send(QNetworkRequest request, std::optional<QByteArray> body);

    std::unique_ptr<QNetworkAccessManager> m_manager;
};
