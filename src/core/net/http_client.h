#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QCoroTask>
#include <QList>
#include <QPair>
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

    // `idleTimeoutMs` additionally ends a request during which nothing arrived for that long,
    // for callers whose whole time-out is long (a large download).
    explicit HttpClient(int idleTimeoutMs = std::numeric_limits<int>::max());
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Hears each piece of a streamed body as it arrives; returning false ends the download.
    using Chunks = std::function<bool(QByteArrayView piece)>;

    // A download handed over in pieces rather than kept, for bodies too large to hold (a guide
    // of a gigabyte). `headers` go with the request (a conditional GET's If-None-Match).
    struct StreamRequest {
        QUrl url;
        int timeoutMs = 0;
        qint64 maxBytes = 0;
        QList<QPair<QByteArray, QByteArray>> headers;
    };
    struct StreamAnswer {
        bool ok = false;          // a 2xx answer read to its end, or a 304
        bool notModified = false; // 304: the caller's copy is current
        int status = 0;
        QByteArray etag;
        QByteArray lastModified;
        qint64 bytes = 0;         // body bytes handed over
        QString error;            // why it failed, for a person to read
    };

    // The body of a successful answer of at most `maxBytes` bytes, received within `timeoutMs`;
    // nothing on any failure.
    QCoro::Task<std::optional<QByteArray>> get(QUrl url, int timeoutMs, qint64 maxBytes, Progress progress = {});
    QCoro::Task<std::optional<QByteArray>> post(QUrl url, QByteArray body, QString contentType,
                                                int timeoutMs, qint64 maxBytes);
    // The same rules as `get`; a body past `maxBytes` ends as a failure after the pieces before it
    // were handed over. The reply buffers at most a little ahead of a slow reader, so a reader
    // that takes its time holds the sender back instead of filling memory.
    QCoro::Task<StreamAnswer> stream(StreamRequest request, Chunks chunks);

    // Ends every request in flight as a failure and fails every later one at once. The owner
    // calls it before the objects that wait on its answers are torn down, so that work finishes
    // while everything it touches still exists instead of staying suspended for good.
    void close();
    // Ends every request in flight as a failure; later requests go out as usual.
    void abort();

private:
    // Takes the body's pieces in order; false ends the transfer.
    using Sink = std::function<bool(QByteArray piece)>;
    QCoro::Task<StreamAnswer> send(QNetworkRequest request, std::optional<QByteArray> body, int timeoutMs,
                                   qint64 maxBytes, qint64 readBufferBytes, Sink sink);
    QCoro::Task<std::optional<QByteArray>> collect(QNetworkRequest request, std::optional<QByteArray> body,
                                                   int timeoutMs, qint64 maxBytes, Progress progress);

    std::unique_ptr<QNetworkAccessManager> m_manager;
    const int m_idleTimeoutMs;
    bool m_closed = false;
};
