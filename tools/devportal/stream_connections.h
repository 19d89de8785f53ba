#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class QTcpSocket;

// The open stream connections of each line (account), counted as a panel counts them against
// the line's connection limit, with a log line for every connection opened, refused and closed:
//   connection opened line=demo conn=3 path=/live/demo/***/7.ts open=1 time=2024-05-01T20:30:00.000Z
//   connection closed line=demo conn=3 by=client|limit|server open=0 time=…
//   connection refused line=demo status=458 open=1 time=…
// Over the limit a new connection closes the line's oldest ones, as XUI panels do; with a limit
// answer it is refused with that status instead and the old ones play on.
class StreamConnections : public QObject {
    Q_OBJECT
public:
    // Takes each log line; an empty one keeps the log off.
    using LogSink = std::function<void(const QString& line)>;

    // `maxConnections` 0: no limit. `limitAnswer` 0: close the oldest.
    StreamConnections(int maxConnections, int limitAnswer, LogSink log);

    int limitAnswer() const { return m_limitAnswer; }
    int openCount(const QString& line) const;

    // Counts `socket` as a connection of `line` streaming `path` (a socket that carried an earlier
    // stream of the line is counted once). False, with the refusal logged, when the line is full
    // and the limit answer applies.
    bool open(const QString& line, QTcpSocket* socket, const QString& path);
    // Logs a stream request of `line` answered with the error `status`.
    void refuse(const QString& line, int status);
    // The stream on `socket` ends on the server's side: its close is the server's.
    void endByServer(QTcpSocket* socket);

private:
    enum class Closer { client, limit, server };
    struct Connection {
        int number;
        QString line;
        QTcpSocket* socket;
        Closer closer;
    };

    qsizetype indexOf(const QObject* socket) const;
    // Logs as closed by the client the connections of `line` whose peer has hung up though the
    // event loop has not seen it yet: a player that stops one stream and at once asks for the
    // next must not be counted twice.
    void dropHungUp(const QString& line);
    void closeOldest(const QString& line);
    void socketGone(const QObject* socket);
    void logClosed(const Connection& connection);
    static QString closerName(Closer closer);
    void write(const QString& text) const;

    int m_maxConnections;
    int m_limitAnswer;
    LogSink m_log;
    int m_lastNumber = 0;
    QList<Connection> m_open; // oldest first
};
