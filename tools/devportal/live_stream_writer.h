#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>

class QTcpSocket;

// Sends a stream over an open connection as a live channel would: the data runs at a steady
// rate, after a short head start, until the client goes away or the set end is reached. Owned
// by the socket.
class LiveStreamWriter : public QObject {
    Q_OBJECT
public:
    // Gives the next `count` bytes of the stream.
    using Source = std::function<QByteArray(qint64 count)>;
    enum class AtEnd { close, hold };

    LiveStreamWriter(QTcpSocket* socket, Source source, qint64 bytesPerSecond);

    // A transport stream looped forever.
    static Source loop(QByteArray data);
    // Random bytes from a fixed seed: the same endless stream on every connection.
    static Source noise(quint32 seed);

    // Ends the stream after `seconds` of data: closes the connection, or holds it open and
    // silent. Set before headStart().
    void endAfter(qint64 seconds, AtEnd atEnd);

    // The bytes that go out at once when the connection opens.
    QByteArray headStart();

Q_SIGNALS:
    // The set end is reached and the writer closes the connection.
    void closing();

private:
    void writeDue();
    QByteArray take(qint64 count);

    QTcpSocket* m_socket;
    Source m_source;
    qint64 m_bytesPerSecond;
    qint64 m_sent = 0;
    qint64 m_limit = -1; // no end
    AtEnd m_atEnd = AtEnd::close;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
