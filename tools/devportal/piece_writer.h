#pragma once

#include <QByteArray>
#include <QObject>
#include <functional>

class QTcpSocket;

// Sends an answer's body that is made piece by piece over an open connection, taking the next
// piece only when the client has read most of the last, and closes the connection after the
// last piece. Owned by the socket.
class PieceWriter : public QObject {
    Q_OBJECT
public:
    // Gives the next piece of the body; empty at the end.
    using Source = std::function<QByteArray()>;

    // Starts sending; the status line and headers must already be written.
    static void start(QTcpSocket* socket, Source source);

private:
    PieceWriter(QTcpSocket* socket, Source source);
    void writeMore();

    QTcpSocket* m_socket;
    Source m_source;
    bool m_done = false;
};
