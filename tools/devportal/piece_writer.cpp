#include "piece_writer.h"

#include <QTcpSocket>

namespace {
// Below this much unsent data the next pieces are made; a slow client holds little memory.
constexpr qint64 kLowWater = 256 * 1024;
} // namespace

void PieceWriter::start(QTcpSocket* socket, Source source) {
    auto* writer = new PieceWriter(socket, std::move(source));
    writer->writeMore();
}

PieceWriter::PieceWriter(QTcpSocket* socket, Source source)
    : QObject(socket), m_socket(socket), m_source(std::move(source)) {
    connect(socket, &QTcpSocket::bytesWritten, this, &PieceWriter::writeMore);
}

void PieceWriter::writeMore() {
    if (m_done || m_socket->state() != QAbstractSocket::ConnectedState)
        return;
    while (m_socket->bytesToWrite() < kLowWater) {
        const QByteArray piece = m_source();
        if (piece.isEmpty()) {
            m_done = true;
            // Leaves after what is still queued has gone out.
            m_socket->disconnectFromHost();
            return;
        }
        m_socket->write(piece);
    }
}
