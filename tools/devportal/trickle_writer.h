#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QHttpServerResponder;
class QHttpServerResponse;
class QTcpSocket;

// Sends a finished answer slowly, so that a client shows a long list loading: the status line
// and the headers with the whole Content-Length go out at once, the body at a steady rate over
// the open connection, which closes after the last byte. Owned by the socket, like the live
// streams' writer.
class TrickleWriter : public QObject {
    Q_OBJECT
public:
    // Answers with `response`: at once when `bytesPerSecond` is 0 or the answer is not a
    // success, else its body at that rate.
    static void send(const QHttpServerResponse& response, QHttpServerResponder&& responder,
                     qint64 bytesPerSecond);

private:
    TrickleWriter(QTcpSocket* socket, QByteArray body, qint64 bytesPerSecond);
    void writeDue();

    QTcpSocket* m_socket;
    QByteArray m_body;
    qint64 m_bytesPerSecond;
    qint64 m_sent = 0;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
