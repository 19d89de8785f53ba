/*
 * Paces a stream by the clock. A timer calls writeDue(), which compares the bytes that should be
 * out by now with m_sent and writes the difference. Both headStart() and writeDue() get their data
 * through take(), which keeps that count and respects the limit set by endAfter().
 */
#include "live_stream_writer.h"

#include <QRandomGenerator>
#include <QTcpSocket>

namespace {
constexpr qint64 kHeadStartSeconds = 2;
constexpr int kTickMs = 100;
// Past this much unsent data the client is not reading; wait instead of buffering more.
constexpr qint64 kMaxPending = 512 * 1024;
} // namespace

LiveStreamWriter::LiveStreamWriter(QTcpSocket* socket, Source source, qint64 bytesPerSecond)
    : QObject(socket), m_socket(socket), m_source(std::move(source)), m_bytesPerSecond(bytesPerSecond) {
    connect(&m_timer, &QTimer::timeout, this, &LiveStreamWriter::writeDue);
    connect(socket, &QTcpSocket::disconnected, &m_timer, &QTimer::stop);
    m_clock.start();
    m_timer.start(kTickMs);
}

LiveStreamWriter::Source LiveStreamWriter::loop(QByteArray data) {
    return [data = std::move(data), offset = qint64(0)](qint64 count) mutable {
        QByteArray chunk;
        chunk.reserve(count);
        while (count > 0 && !data.isEmpty()) {
            // Copies up to the end of the data, then wraps. With 10 bytes, offset 8 and a count of
            // 5, it takes 2 bytes, then 3 from the start, and leaves the offset at 3.
            const qint64 part = qMin(count, qint64(data.size()) - offset);
            chunk.append(data.constData() + offset, part);
            offset = (offset + part) % data.size();
            count -= part;
        }
        return chunk;
    };
}

LiveStreamWriter::Source LiveStreamWriter::noise(quint32 seed) {
    return [random = QRandomGenerator(seed)](qint64 count) mutable {
        QByteArray chunk(count, Qt::Uninitialized);
        for (char& byte : chunk)
            byte = char(random.bounded(256));
        return chunk;
    };
}

void LiveStreamWriter::endAfter(qint64 seconds, AtEnd atEnd) {
    m_limit = seconds * m_bytesPerSecond;
    m_atEnd = atEnd;
}

QByteArray LiveStreamWriter::headStart() {
    return take(kHeadStartSeconds * m_bytesPerSecond);
}

void LiveStreamWriter::writeDue() {
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        m_timer.stop();
        return;
    }
    if (m_limit >= 0 && m_sent >= m_limit) {
        m_timer.stop();
        // Leaves after what is still queued has gone out.
        if (m_atEnd == AtEnd::close) {
            Q_EMIT closing();
            m_socket->disconnectFromHost();
        }
        return;
    }
    if (m_socket->bytesToWrite() > kMaxPending)
        return;
    // Reckoned from the total time, not per tick, so a late or skipped tick is made up by the next
    // one. At 100000 bytes a second after 500 ms, 250000 are due; a head start of 200000 leaves
    // 50000 to write.
    const qint64 due = (kHeadStartSeconds * 1000 + m_clock.elapsed()) * m_bytesPerSecond / 1000;
    if (due > m_sent)
        m_socket->write(take(due - m_sent));
}

QByteArray LiveStreamWriter::take(qint64 count) {
    if (m_limit >= 0)
        count = qMin(count, m_limit - m_sent);
    const QByteArray chunk = count > 0 ? m_source(count) : QByteArray();
    // Counts what the source really gave, which may be less than was asked.
    m_sent += chunk.size();
    return chunk;
}
