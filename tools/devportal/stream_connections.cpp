/*
 * Keeps a list of open stream sockets and applies the per-line limit whenever a new one asks to be
 * counted. open() first clears out peers that have hung up, then refuses or cuts old connections,
 * and only then appends the new socket and follows its signals. An entry leaves the list through
 * one of three paths: a hang-up found by peeking, the limit, or a socket signal. Each path removes
 * the entry before logging, so the logged open count no longer includes it.
 */
#include "stream_connections.h"

#include <QDateTime>
#include <QTcpSocket>

#include <algorithm>
#include <cerrno>
#include <sys/socket.h>
#include <utility>

namespace {

QString now() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// True when the peer of `socket` has closed or reset its end: a peek finds the end of the
// stream or an error rather than data or nothing yet.
bool peerHungUp(const QTcpSocket* socket) {
    const qintptr descriptor = socket->socketDescriptor();
    if (descriptor < 0)
        return true;
    char byte = 0;
    // MSG_PEEK leaves the byte in place for Qt to read later, and MSG_DONTWAIT keeps an idle peer
    // from blocking the event loop.
    const ssize_t got = ::recv(int(descriptor), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
    if (got == 0)
        return true;
    // These three errors only mean nothing to read yet or an interrupted call; other errors mean
    // the connection is lost.
    return got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
}

} // namespace

StreamConnections::StreamConnections(int maxConnections, int limitAnswer, LogSink log)
    : m_maxConnections(maxConnections), m_limitAnswer(limitAnswer), m_log(std::move(log)) {}

bool StreamConnections::open(const QString& line, QTcpSocket* socket, const QString& path) {
    if (indexOf(socket) >= 0)
        return true;
    // Must come before the count, or a stream the player has just left could trigger the limit.
    dropHungUp(line);
    if (m_maxConnections > 0 && openCount(line) >= m_maxConnections) {
        if (m_limitAnswer > 0) {
            refuse(line, m_limitAnswer);
            return false;
        }
        // Makes room for one more: with a limit of 2 and 2 open, one is closed and the new one
        // brings the count back to 2.
        while (openCount(line) >= m_maxConnections)
            closeOldest(line);
    }
    // The closer starts as the client and changes only if endByServer or the limit steps in first.
    const Connection connection{++m_lastNumber, line, socket, Closer::client};
    m_open.append(connection);
    connect(socket, &QAbstractSocket::disconnected, this, [this, socket] { socketGone(socket); });
    // Covers a socket deleted without a disconnected signal. When both signals arrive, the second
    // finds no entry and does nothing.
    connect(socket, &QObject::destroyed, this, &StreamConnections::socketGone);
    write(QStringLiteral("connection opened line=%1 conn=%2 path=%3 open=%4 time=%5")
              .arg(line)
              .arg(connection.number)
              .arg(path)
              .arg(openCount(line))
              .arg(now()));
    return true;
}

void StreamConnections::refuse(const QString& line, int status) {
    dropHungUp(line);
    write(QStringLiteral("connection refused line=%1 status=%2 open=%3 time=%4")
              .arg(line)
              .arg(status)
              .arg(openCount(line))
              .arg(now()));
}

void StreamConnections::endByServer(QTcpSocket* socket) {
    const qsizetype at = indexOf(socket);
    if (at >= 0)
        m_open[at].closer = Closer::server;
}

// Compares addresses only and takes a QObject, because during destroyed() the QTcpSocket part no
// longer exists.
qsizetype StreamConnections::indexOf(const QObject* socket) const {
    for (qsizetype i = 0; i < m_open.size(); ++i) {
        if (m_open.at(i).socket == socket)
            return i;
    }
    return -1;
}

int StreamConnections::openCount(const QString& line) const {
    return int(std::count_if(m_open.cbegin(), m_open.cend(),
                             [&line](const Connection& connection) { return connection.line == line; }));
}

void StreamConnections::dropHungUp(const QString& line) {
    for (qsizetype i = 0; i < m_open.size();) {
        const Connection connection = m_open.at(i);
        if (connection.line != line || !peerHungUp(connection.socket)) {
            // The index moves on only past a kept entry; after a removal the next one has slid
            // into this place.
            ++i;
            continue;
        }
        m_open.removeAt(i);
        connection.socket->disconnect(this);
        logClosed(connection);
    }
}

void StreamConnections::closeOldest(const QString& line) {
    for (qsizetype i = 0; i < m_open.size(); ++i) {
        if (m_open.at(i).line != line)
            continue;
        Connection connection = m_open.takeAt(i);
        connection.closer = Closer::limit;
        // Must precede abort(), which emits disconnected and would otherwise call back into
        // socketGone.
        connection.socket->disconnect(this);
        logClosed(connection);
        // At once, without sending what is still queued: the stream is cut off.
        connection.socket->abort();
        return;
    }
}

void StreamConnections::socketGone(const QObject* socket) {
    const qsizetype at = indexOf(socket);
    if (at < 0)
        return;
    logClosed(m_open.takeAt(at));
}

void StreamConnections::logClosed(const Connection& connection) {
    write(QStringLiteral("connection closed line=%1 conn=%2 by=%3 open=%4 time=%5")
              .arg(connection.line)
              .arg(connection.number)
              .arg(closerName(connection.closer))
              .arg(openCount(connection.line))
              .arg(now()));
}

QString StreamConnections::closerName(Closer closer) {
    switch (closer) {
    case Closer::client:
        return QStringLiteral("client");
    case Closer::limit:
        return QStringLiteral("limit");
    case Closer::server:
        return QStringLiteral("server");
    }
    return {};
}

void StreamConnections::write(const QString& text) const {
    if (m_log)
        m_log(text);
}
