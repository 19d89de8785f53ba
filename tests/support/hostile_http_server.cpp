/*
 * Answers HTTP requests with the behaviour that the mode picks. accept() gathers the bytes of a
 * connection until the request head is complete, counts the request and passes its target to
 * answer(). Short answers are written whole and closed, while long bodies are fed by a timer in
 * stream() until the client goes. It all runs on the event loop of the server's thread, so a test
 * has to keep that loop turning.
 */
#include "hostile_http_server.h"

#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// `fields` must be empty or end with a line break, because the Connection line is joined straight
// onto it.
QByteArray head(const QByteArray& status, const QByteArray& fields) {
    return "HTTP/1.1 " + status + "\r\n" + fields + "Connection: close\r\n\r\n";
}

// disconnectFromHost() sends what is still queued before it closes, so the answer leaves whole.
void sendAndClose(QTcpSocket* socket, const QByteArray& bytes) {
    socket->write(bytes);
    socket->disconnectFromHost();
}

} // namespace

HostileHttpServer::HostileHttpServer(Mode mode, QObject* parent) : QObject(parent), m_mode(mode) {
    connect(&m_server, &QTcpServer::newConnection, this, &HostileHttpServer::accept);
    // Port 0 lets the system pick a free port, which baseUrl() reads back.
    m_server.listen(QHostAddress::LocalHost, 0);
}

QString HostileHttpServer::baseUrl() const {
    return m_server.isListening() ? QStringLiteral("http://127.0.0.1:%1").arg(m_server.serverPort()) : QString();
}

void HostileHttpServer::accept() {
    // One signal can stand for several waiting connections, so the queue is emptied.
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // Up to the end of the head; a request body is of no interest.
        auto received = std::make_shared<QByteArray>();
        auto answered = std::make_shared<bool>(false);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, received, answered] {
            // Bytes after the answered head are read and dropped, so they neither cause a second
            // answer nor pile up in the socket.
            if (*answered) {
                socket->readAll();
                return;
            }
            received->append(socket->readAll());
            if (!received->contains("\r\n\r\n"))
                return;
            *answered = true;
            // "GET /a HTTP/1.1" splits into three parts, of which number 1 is "/a"; a line without
            // spaces gives an empty target.
            const QByteArray target = received->left(received->indexOf("\r\n")).split(' ').value(1);
            ++m_requests;
            answer(socket, target);
        });
    }
}

// Both answers parse as JSON, so only the shape and the types are wrong.
QByteArray HostileHttpServer::wrongTypes(const QByteArray& target) {
    // Detail answers are objects: a list in their place.
    if (target.contains("_info"))
        return R"([{"info": 5, "episodes": "none"}, null, "movie_data"])";
    // For everything else an object, which is wrong where a list is expected, with every field
    // the player reads of the wrong type.
    return R"({"0": {"category_id": {}, "category_name": 7, "stream_id": null, "name": []},
        "user_info": [], "server_info": {"time_now": 20240115, "timestamp_now": null},
        "epg_listings": {"start": 1, "end": null}, "cast": {"name": 5, "id": null},
        "data": {"mac_address": 5}, "info": 7, "episodes": "none"})";
}

void HostileHttpServer::answer(QTcpSocket* socket, const QByteArray& target) {
    switch (m_mode) {
    case Mode::OneBytePerSecond:
        // At one byte a second this length would take more than three years.
        socket->write(head("200 OK", "Content-Type: application/json\r\nContent-Length: 100000000\r\n"));
        stream(socket, 1000, 1);
        return;
    case Mode::EndlessBody:
        socket->write(head("200 OK", "Content-Type: application/json\r\n"));
        stream(socket, 5, 64 * 1024);
        return;
    case Mode::TwoGigabytes:
        // The length is 2^31, one more than a signed 32-bit integer holds.
        socket->write(head("200 OK", "Content-Type: application/json\r\nContent-Length: 2147483648\r\n"));
        stream(socket, 0, 1024 * 1024);
        return;
    case Mode::Html: {
        const QByteArray page = "<!DOCTYPE html>\n<html><head><title>502 Bad Gateway</title></head>"
                                "<body><h1>Welcome</h1><p>[{\"category_id\": \"1\"}]</p></body></html>\n";
        sendAndClose(socket, head("200 OK", "Content-Type: text/html\r\nContent-Length: " +
                                                QByteArray::number(page.size()) + "\r\n") +
                                 page);
        return;
    }
    case Mode::WrongTypes: {
        const QByteArray body = wrongTypes(target);
        sendAndClose(socket, head("200 OK", "Content-Type: application/json\r\nContent-Length: " +
                                                QByteArray::number(body.size()) + "\r\n") +
                                 body);
        return;
    }
    case Mode::RedirectLoop:
        sendAndClose(socket, head("302 Found", "Location: " + target + "\r\nContent-Length: 0\r\n"));
        return;
    case Mode::Redirect: {
        // With two hops, "/x" leads to /hop/1, then /hop/2, then "ok", which makes three requests.
        // A set location replaces the answer to targets whose hop is 0, also where the number
        // cannot be read.
        const int hop = target.startsWith("/hop/") ? target.mid(5).toInt() : 0;
        if (hop == 0 && !m_location.isEmpty())
            sendAndClose(socket, head("302 Found", "Location: " + m_location + "\r\nContent-Length: 0\r\n"));
        else if (hop < m_redirectHops)
            sendAndClose(socket, head("302 Found", "Location: /hop/" + QByteArray::number(hop + 1) +
                                                       "\r\nContent-Length: 0\r\n"));
        else
            sendAndClose(socket, head("200 OK", "Content-Length: 2\r\n") + "ok");
        return;
    }
    case Mode::CloseMidBody:
        socket->write(head("200 OK", "Content-Type: application/json\r\nContent-Length: 20000\r\n"));
        // The body stops after 4601 of the 20000 announced bytes: the bracket and 100 records of
        // 46 bytes.
        socket->write("[" + QByteArray("{\"category_id\": \"1\", \"category_name\": \"News\"},").repeated(100));
        socket->disconnectFromHost();
        return;
    case Mode::Stall:
        socket->write(head("200 OK", "Content-Type: application/json\r\nContent-Length: 20000\r\n"));
        socket->write("[{\"category_id\": \"1\", ");
        // The socket stays open, so the wait ends only when the client gives up or the server is
        // destroyed.
        return;
    }
}

void HostileHttpServer::stream(QTcpSocket* socket, int intervalMs, qsizetype chunkBytes) {
    // As a child of the socket the timer ends with it, once the disconnect has deleted the socket.
    auto* pace = new QTimer(socket);
    // Spaces are legal JSON whitespace, so a parser meets no wrong character, only a value that
    // does not come.
    const QByteArray chunk(chunkBytes, ' ');
    connect(pace, &QTimer::timeout, socket, [socket, chunk] {
        // Never more than a few chunks queued here: the client sets the pace, not this buffer.
        if (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * chunk.size())
            socket->write(chunk);
    });
    pace->start(intervalMs);
}
