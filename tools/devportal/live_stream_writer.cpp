#include "live_stream_writer.h"

#include <QTcpSocket>

namespace {
constexpr qint64 kHeadStartSeconds = 2;
constexpr int kTickMs = 100;
// Past this much unsent data the client is not reading; wait instead of buffering more.
constexpr qint64 kMaxPending = 512 * 1024;
} // namespace

LiveStreamWriter::LiveStreamWriter(QTcpSocket* socket, QByteArray loop, qint64 bytesPerSecond)
    : QObject(socket), m_socket(socket), m_loop(std::move(loop)), m_bytesPerSecond(bytesPerSecond) {
    connect(&m_timer, &QTimer::timeout, this, &LiveStreamWriter::writeDue);
    connect(socket, &QTcpSocket::disconnected, &m_timer, &QTimer::stop);
    m_clock.start();
    m_timer.start(kTickMs);
}

QByteArray LiveStreamWriter::headStart() {
    return take(kHeadStartSeconds * m_bytesPerSecond);
}

void LiveStreamWriter::writeDue() {
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        m_timer.stop();
        return;
    }
    if (m_socket->bytesToWrite() > kMaxPending)
        return;
    const qint64 due = (kHeadStartSeconds * 1000 + m_clock.elapsed()) * m_bytesPerSecond / 1000;
    if (due > m_sent)
        m_socket->write(take(due - m_sent));
}

QByteArray LiveStreamWriter::take(qint64 count) {
    QByteArray chunk;
    chunk.reserve(count);
    while (count > 0 && !m_loop.isEmpty()) {
        const qint64 part = qMin(count, qint64(m_loop.size()) - m_offset);
        chunk.append(m_loop.constData() + m_offset, part);
        m_offset = (m_offset + part) % m_loop.size();
        count -= part;
    }
    m_sent += chunk.size();
    return chunk;
}
