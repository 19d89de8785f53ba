#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

// An HTTP server on 127.0.0.1 (ephemeral port) that misbehaves in one chosen way for every
// request, written on raw sockets so that nothing about the answer is left to a library.
class HostileHttpServer : public QObject {
    Q_OBJECT

public:
    enum class Mode {
        OneBytePerSecond, // headers, then a body of one byte a second, forever
        EndlessBody,      // no Content-Length, a steady stream that never ends
        TwoGigabytes,     // Content-Length of 2 GiB, streamed as fast as the client takes it
        Html,             // a web page where JSON is expected
        WrongTypes,       // JSON of the wrong shape for whatever was asked
        RedirectLoop,     // every answer redirects to the address asked
        Redirect,         // `redirectHops` redirects, then "ok"; or to `setLocation`'s target
        CloseMidBody,     // announces a body and closes the connection halfway through it
        Stall,            // announces a body, sends a little of it, then nothing on an open connection
    };

    explicit HostileHttpServer(Mode mode, QObject* parent = nullptr);

    // "http://127.0.0.1:<port>"; empty when listening failed.
    QString baseUrl() const;
    int requests() const { return m_requests; }
    void setRedirectHops(int hops) { m_redirectHops = hops; }
    // Where Redirect mode sends its first answer instead of counting hops.
    void setLocation(const QByteArray& location) { m_location = location; }

private:
    // The wrong-typed JSON answer to a request for `target`.
    static QByteArray wrongTypes(const QByteArray& target);
    void accept();
    void answer(QTcpSocket* socket, const QByteArray& target);
    void stream(QTcpSocket* socket, int intervalMs, qsizetype chunkBytes);

    const Mode m_mode;
    QTcpServer m_server;
    int m_requests = 0;
    int m_redirectHops = 0;
    QByteArray m_location;
};
