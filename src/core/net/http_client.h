#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoroTask>
#include <QString>
#include <QUrl>
#include <functional>
#include <limits>
#include <memory>
#include <optional>

class QNetworkAccessManager;
class QNetworkRequest;

// The one way the repositories talk HTTP: the fixed user agent and one rule for success (no
// network error and a 2xx status). A hostile or broken server cannot hold a caller or the
// process: each request ends within its time-out as a whole, however slowly bytes trickle in;
// its body is read as it arrives and the request fails as soon as the announced or received size
// passes the caller's cap; at most `maxRedirects` redirects are followed, only to http(s) and
// never from https down to http. Each repository owns one client for its whole life, which
// QCoro's network awaits need.
class HttpClient {
public:
    static constexpr int maxRedirects = 5;
    // Hears the bytes of the body received so far, as they arrive.
    using Progress = std::function<void(qint64 received)>;
    // Takes each piece of a successful answer's body as it arrives, in order; the client keeps
    // none of it. Returning false ends the request (as a failure).
    using Chunks = std::function<bool(QByteArrayView piece)>;

    // `idleTimeoutMs` additionally ends a request during which nothing arrived for that long,
    // for callers whose whole time-out is long (a large download).
    explicit HttpClient(int idleTimeoutMs = std::numeric_limits<int>::max());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // The body of a successful answer of at most `maxBytes` bytes, received within `timeoutMs`;
    // nothing on any failure.
    QCoro::Task<std::optional<QByteArray>> get(QUrl url, int timeoutMs, qint64 maxBytes, Progress progress = {});
    // The same request for a body too large to hold: its pieces go to `chunks` as they arrive,
    // with the same time-out, cap and redirect rules. Returns why it failed, or an empty string
    // once the whole body was handed over. Pieces already handed over stay the caller's to undo.
    QCoro::Task<QString> get(QUrl url, int timeoutMs, qint64 maxBytes, Chunks chunks);
    QCoro::Task<std::optional<QByteArray>> post(QUrl url, QByteArray body, QString contentType,
                                                int timeoutMs, qint64 maxBytes);

    // Ends every request in flight as a failure and fails every later one at once. The owner
    // calls it before the objects that wait on its answers are torn down, so that work finishes
    // while everything it touches still exists instead of staying suspended for good.
    void close();
    // Ends every request in flight as a failure; later requests go out as usual.
    void abort();

private:
    struct Sent {
        std::optional<QByteArray> body; // nothing on failure; empty when the pieces went to Chunks
        QString error;
    };
    QCoro::Task<Sent> send(QNetworkRequest request, std::optional<QByteArray> body, int timeoutMs,
                           qint64 maxBytes, Progress progress, Chunks chunks = {});

    std::unique_ptr<QNetworkAccessManager> m_manager;
    const int m_idleTimeoutMs;
    bool m_closed = false;
};
