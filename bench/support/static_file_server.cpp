/*
 * Answers each connection with the same file and then closes it. The constructor listens and
 * connects the handlers, then moves the server to its thread, where sockets are accepted, requests
 * gathered and the file sent. Sending is driven by bytesWritten, so a slow client holds back the
 * reading of the file and not the memory in use.
 */
#include "static_file_server.h"

#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// Serves both as the read size and as the refill mark: a refill starts below 256 KiB waiting, so
// just under 512 KiB is the most that is buffered.
constexpr qint64 pieceBytes = 256 * 1024;

// Writes the file a piece at a time, each once the socket has sent most of the one before.
void sendFile(QTcpSocket* socket, const QString& path) {
    // The socket owns the file, so it is closed and freed with the connection, even when the
    // client leaves halfway.
    auto* file = new QFile(path, socket);
    if (!file->open(QIODevice::ReadOnly)) {
        socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                  QByteArray::number(file->size()) + "\r\nConnection: close\r\n\r\n");
    const auto more = [socket, file] {
        while (socket->bytesToWrite() < pieceBytes && !file->atEnd())
            socket->write(file->read(pieceBytes));
        // An empty file skips the loop and closes here too, once the headers have gone out.
        if (file->atEnd() && socket->bytesToWrite() == 0)
            socket->disconnectFromHost();
    };
    QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
    // The first call starts the chain; later ones come from bytesWritten.
    more();
}

} // namespace

StaticFileServer::StaticFileServer(QString path) {
    m_server = std::make_unique<QTcpServer>();
    if (!m_server->listen(QHostAddress::LocalHost, 0))
        return;
    m_baseUrl = QStringLiteral("http://127.0.0.1:%1/").arg(m_server->serverPort());
    QObject::connect(m_server.get(), &QTcpServer::newConnection, m_server.get(), [this, path] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            // The request itself does not matter: every address is the file.
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, path] {
                // Bytes that arrive after the answer began are ignored, so the file is not started
                // twice on one socket.
                if (socket->property("answered").toBool())
                    return;
                // A request may arrive in parts, such as "GET / HT" and then the rest; the parts
                // are joined in a property until the blank line that ends the headers.
                const QByteArray request = socket->property("request").toByteArray() + socket->readAll();
                socket->setProperty("request", request);
                if (request.contains("\r\n\r\n")) {
                    socket->setProperty("answered", true);
                    sendFile(socket, path);
                }
            });
        }
    });
    // The handlers use the server or a socket as context, so after the move they run on m_thread,
    // and accepted sockets are created there.
    m_server->moveToThread(&m_thread);
    m_thread.start();
}

StaticFileServer::~StaticFileServer() {
    QMetaObject::invokeMethod(m_server.get(), [this] { m_server.reset(); }, Qt::BlockingQueuedConnection);
    m_thread.quit();
    m_thread.wait();
}
