#include "trickle_writer.h"

#include <QHttpServerResponder>
#include <QHttpServerResponse>
#include <QTcpSocket>

namespace {
constexpr int kTickMs = 100;
// Past this much unsent data the client is not reading; wait instead of buffering more.
constexpr qint64 kMaxPending = 512 * 1024;
} // namespace

void TrickleWriter::send(const QHttpServerResponse& response, QHttpServerResponder&& responder,
                         qint64 bytesPerSecond) {
    const QByteArray body = response.data();
    if (bytesPerSecond <= 0 || response.statusCode() != QHttpServerResponse::StatusCode::Ok ||
        body.isEmpty()) {
        response.write(std::move(responder));
        return;
    }
    new TrickleWriter(responder.socket(), body, bytesPerSecond);
    responder.writeStatusLine(QHttpServerResponder::StatusCode::Ok);
    responder.writeHeader("Content-Type", response.mimeType());
    responder.writeHeader("Content-Length", QByteArray::number(body.size()));
    // The connection carries this one answer: nothing else waits behind a slow body.
    responder.writeHeader("Connection", "close");
    responder.writeBody(QByteArray());
}

TrickleWriter::TrickleWriter(QTcpSocket* socket, QByteArray body, qint64 bytesPerSecond)
    : QObject(socket), m_socket(socket), m_body(std::move(body)), m_bytesPerSecond(bytesPerSecond) {
    connect(&m_timer, &QTimer::timeout, this, &TrickleWriter::writeDue);
    connect(socket, &QTcpSocket::disconnected, &m_timer, &QTimer::stop);
    m_clock.start();
    m_timer.start(kTickMs);
}

void TrickleWriter::writeDue() {
    if (m_socket->state() != QAbstractSocket::ConnectedState) {
        m_timer.stop();
        return;
    }
    if (m_socket->bytesToWrite() > kMaxPending)
        return;
    // In floating point: a rate of billions a second must not overflow after minutes.
    const qint64 due =
        qint64(qMin<double>(m_body.size(), double(m_clock.elapsed()) * double(m_bytesPerSecond) / 1000.0));
    if (due > m_sent) {
        m_socket->write(m_body.constData() + m_sent, due - m_sent);
        m_sent = due;
    }
    if (m_sent == m_body.size()) {
        m_timer.stop();
        // Leaves after what is still queued has gone out.
        m_socket->disconnectFromHost();
    }
}
