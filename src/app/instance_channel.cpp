#include "app/instance_channel.h"

#include "data/portal/launch_playlist.h"

#include <QCryptographicHash>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

namespace {

// One request a connection: "open ADDRESS" or "show", a line of UTF-8; the answer "ok".
const QByteArray openWord = "open ";
const QByteArray showWord = "show";
const QByteArray answerWord = "ok\n";
// An address fits easily; anything longer is no request of ours.
constexpr qsizetype requestMaxBytes = 64 * 1024;
constexpr int requestTimeoutMs = 3000;

} // namespace

InstanceChannel::InstanceChannel(QString localDataPath, QObject* parent)
    : QObject(parent), m_localDataPath(std::move(localDataPath)) {
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server.nextPendingConnection())
            serve(socket);
    });
}

QString InstanceChannel::socketPath(const QString& localDataPath) {
    const QByteArray digest =
        QCryptographicHash::hash(localDataPath.toUtf8(), QCryptographicHash::Sha1).toHex();
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/vexora-") +
           QString::fromLatin1(digest.left(16)) + QStringLiteral(".socket");
}

bool InstanceChannel::listen() {
    const QString path = socketPath(m_localDataPath);
    if (m_server.listen(path))
        return true;
    // Whoever holds the store is the one running player: a socket left there is one that crashed.
    QLocalServer::removeServer(path);
    return m_server.listen(path);
}

void InstanceChannel::serve(QLocalSocket* socket) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    // A peer that never finishes its line is let go.
    QTimer::singleShot(requestTimeoutMs, socket, [socket] { socket->abort(); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
        if (!socket->canReadLine()) {
            if (socket->bytesAvailable() > requestMaxBytes)
                socket->abort();
            return;
        }
        const QByteArray line = socket->readLine(requestMaxBytes).trimmed();
        QString playlist;
        if (line.startsWith(openWord)) {
            // The address is made again here: only a file or web address this player would take
            // from its own command line opens.
            const std::optional<QString> address =
                LaunchPlaylist::address(QString::fromUtf8(line.mid(openWord.size())), QStringLiteral("/"));
            if (!address) {
                socket->abort();
                return;
            }
            playlist = *address;
        } else if (line != showWord) {
            socket->abort();
            return;
        }
        socket->write(answerWord);
        socket->disconnectFromServer();
        Q_EMIT activationRequested(playlist);
    });
}

bool InstanceChannel::send(const QString& localDataPath, const QString& playlist, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath(localDataPath));
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write((playlist.isEmpty() ? showWord : openWord + playlist.toUtf8()) + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readLine().trimmed() == answerWord.trimmed();
}
