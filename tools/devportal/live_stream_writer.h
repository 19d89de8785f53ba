#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

class QTcpSocket;

// Sends a transport stream over an open connection as a live channel would: the data loops
// forever at its own bit rate, after a short head start, until the client goes away. Owned by
// the socket.
class LiveStreamWriter : public QObject {
    Q_OBJECT
public:
    LiveStreamWriter(QTcpSocket* socket, QByteArray loop, qint64 bytesPerSecond);

    // The bytes that go out at once when the connection opens.
    QByteArray headStart();

private:
    void writeDue();
    QByteArray take(qint64 count);

    QTcpSocket* m_socket;
    QByteArray m_loop;
    qint64 m_bytesPerSecond;
    qint64 m_offset = 0;
    qint64 m_sent = 0;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
