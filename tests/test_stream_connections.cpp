#include "support/media_portal.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWaitMs = 20'000;

// The devportal program with its log, as run by scripts/run-app and the journeys.
class Portal {
public:
    bool start(const QString& dataDir, const QStringList& extra) {
        m_process.setProgram(QStringLiteral(VEXORA_DEVPORTAL));
        m_process.setArguments(QStringList{"--port", "0", "--data", dataDir, "--media",
                                           MediaPortal::mediaDir(), "--panel-user", "user",
                                           "--panel-password", "pass"} +
                               extra);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                         [this] { m_log += m_process.readAllStandardOutput(); });
        m_process.start();
        if (!m_process.waitForStarted(kWaitMs))
            return false;
        static const QRegularExpression listening(QStringLiteral("listening on http://[^:]+:(\\d+)/"));
        QDeadlineTimer deadline(kWaitMs);
        while (!deadline.hasExpired()) {
            const QRegularExpressionMatch match = listening.match(QString::fromUtf8(m_log));
            if (match.hasMatch()) {
                m_port = quint16(match.captured(1).toUInt());
                return true;
            }
            QTest::qWait(20);
        }
        return false;
    }
    ~Portal() {
        m_process.terminate();
        m_process.waitForFinished(kWaitMs);
    }

    quint16 port() const { return m_port; }
    const QByteArray& log() const { return m_log; }
    // The log's lines that start with `prefix`.
    QStringList lines(const QString& prefix) const {
        QStringList found;
        for (const QString& line : QString::fromUtf8(m_log).split(QLatin1Char('\n'))) {
            if (line.startsWith(prefix))
                found << line;
        }
        return found;
    }

private:
    QProcess m_process;
    QByteArray m_log;
    quint16 m_port = 0;
};

// A raw HTTP client of one stream: everything the server sends is kept, and an end of the
// connection is seen as the socket leaving the connected state.
struct Stream {
    Stream(quint16 port, const QByteArray& path) {
        QObject::connect(&socket, &QIODevice::readyRead, &socket, [this] { received += socket.readAll(); });
        socket.connectToHost(QHostAddress::LocalHost, port);
        socket.write("GET /" + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nUser-Agent: connections-test\r\n\r\n");
    }
    bool closed() const { return socket.state() == QAbstractSocket::UnconnectedState; }

    QTcpSocket socket;
    QByteArray received;
};

} // namespace

// The demo portal's connection limit per line and its connection log, seen by raw HTTP clients
// of the program itself.
class TestStreamConnections : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_portals = 0;

    bool start(Portal& portal, const QStringList& extra) {
        return portal.start(m_dir.filePath(QString::number(++m_portals)), extra);
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(MediaPortal::ensureMedia(&error), qPrintable(error));
    }

    // As XUI panels do: the new connection plays and the line's older one is cut off.
    void limitClosesTheOldest() {
        Portal portal;
        QVERIFY(start(portal, {"--max-connections", "1"}));
        Stream first(portal.port(), "live/user/pass/1.ts");
        QTRY_VERIFY_WITH_TIMEOUT(first.received.startsWith("HTTP/1.1 200"), kWaitMs);
        Stream second(portal.port(), "live/user/pass/2.ts");
        QTRY_VERIFY_WITH_TIMEOUT(second.received.startsWith("HTTP/1.1 200"), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(first.closed(), kWaitMs);
        QVERIFY(!second.closed());

        QTRY_COMPARE_WITH_TIMEOUT(portal.lines("connection opened").size(), 2, kWaitMs);
        const QStringList opened = portal.lines("connection opened");
        QVERIFY2(opened.at(0).contains(QRegularExpression(
                     "^connection opened line=user conn=1 path=/live/user/\\*\\*\\*/1\\.ts open=1 "
                     "time=\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$")),
                 qPrintable(opened.at(0)));
        QVERIFY2(opened.at(1).contains("line=user conn=2 path=/live/user/***/2.ts open=1 "),
                 qPrintable(opened.at(1)));
        const QStringList closed = portal.lines("connection closed");
        QCOMPARE(closed.size(), 1);
        QVERIFY2(closed.at(0).startsWith("connection closed line=user conn=1 by=limit open=0 time="),
                 qPrintable(closed.at(0)));
        QVERIFY(!portal.log().contains("pass/"));

        // Other lines are not counted with it: the M3U list's channels are the line m3u.
        Stream channel(portal.port(), "channels/news.ts");
        QTRY_VERIFY_WITH_TIMEOUT(channel.received.startsWith("HTTP/1.1 200"), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            portal.log().contains("connection opened line=m3u conn=3 path=/channels/news.ts open=1"),
            kWaitMs);
        QVERIFY(!second.closed());
    }

    // With a limit answer the new connection is refused and the old one plays on.
    void limitAnswerRefusesTheNew() {
        Portal portal;
        QVERIFY(start(portal, {"--max-connections", "1", "--limit-answer", "458"}));
        Stream first(portal.port(), "live/user/pass/1.ts");
        QTRY_VERIFY_WITH_TIMEOUT(first.received.startsWith("HTTP/1.1 200"), kWaitMs);
        Stream second(portal.port(), "movie/user/pass/3.mp4");
        QTRY_VERIFY_WITH_TIMEOUT(second.received.contains("\r\n\r\n"), kWaitMs);
        QVERIFY2(second.received.startsWith("HTTP/1.1 458 "), second.received.constData());
        QVERIFY(second.received.contains("connection limit"));

        const qsizetype before = first.received.size();
        QTRY_VERIFY_WITH_TIMEOUT(first.received.size() > before, kWaitMs);
        QVERIFY(!first.closed());
        QTRY_VERIFY_WITH_TIMEOUT(
            portal.log().contains("connection refused line=user status=458 open=1 time="), kWaitMs);
        QVERIFY(portal.lines("connection closed").isEmpty());
        QCOMPARE(portal.lines("connection opened").size(), 1);
    }

    // A player that stops a stream and at once asks for the next is never counted twice, though
    // the server may see the new request before the old socket's end.
    void reconnectAtOnceIsNotCountedTwice() {
        Portal portal;
        QVERIFY(start(portal, {"--max-connections", "1"}));
        constexpr int kRounds = 6;
        auto current = std::make_unique<Stream>(portal.port(), "live/user/pass/1.ts");
        for (int round = 1; round <= kRounds; ++round) {
            QTRY_VERIFY_WITH_TIMEOUT(current->received.startsWith("HTTP/1.1 200"), kWaitMs);
            if (round == kRounds)
                break;
            current->socket.abort();
            current = std::make_unique<Stream>(portal.port(), QByteArray("live/user/pass/") +
                                                                  QByteArray::number(round + 1) + ".ts");
        }
        QTRY_COMPARE_WITH_TIMEOUT(portal.lines("connection opened").size(), kRounds, kWaitMs);
        QTRY_COMPARE_WITH_TIMEOUT(portal.lines("connection closed").size(), kRounds - 1, kWaitMs);
        QVERIFY2(!portal.log().contains(" open=2 "), portal.log().constData());
        for (const QString& line : portal.lines("connection closed"))
            QVERIFY2(line.contains(" by=client open=0 "), qPrintable(line));
        QVERIFY(!current->closed());
    }

    // The server's own end of a stream (a cut fault) closes the socket and is logged as its own;
    // a fault's refusal is a refused connection.
    void serverEndsAndRefusals() {
        Portal portal;
        QVERIFY(start(portal, {"--stream-fault", "60=cut:1", "--stream-fault", "41=509"}));
        Stream cut(portal.port(), "live/user/pass/60.ts");
        QTRY_VERIFY_WITH_TIMEOUT(cut.closed(), kWaitMs);
        QVERIFY(cut.received.startsWith("HTTP/1.1 200"));
        Stream refused(portal.port(), "live/user/pass/41.ts");
        QTRY_VERIFY_WITH_TIMEOUT(refused.received.contains("\r\n\r\n"), kWaitMs);
        QVERIFY2(refused.received.startsWith("HTTP/1.1 509 "), refused.received.constData());
        QTRY_VERIFY_WITH_TIMEOUT(
            portal.log().contains("connection closed line=user conn=1 by=server open=0 time="), kWaitMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            portal.log().contains("connection refused line=user status=509 open=0 time="), kWaitMs);
    }

    void badLimitOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("zero connections") << QStringList{"--max-connections", "0"};
        QTest::newRow("not a number") << QStringList{"--max-connections", "two"};
        QTest::newRow("answer not an error")
            << QStringList{"--max-connections", "1", "--limit-answer", "200"};
        QTest::newRow("answer without a limit") << QStringList{"--limit-answer", "458"};
    }
    void badLimitOptions() {
        QFETCH(QStringList, arguments);
        DevPortalOptions options;
        QString error;
        QVERIFY(!DevPortalOptions::parse(QStringList{"--data", "d"} + arguments, options, error));
        QVERIFY2(error.contains("--max-connections") || error.contains("--limit-answer"), qPrintable(error));
    }
};

QTEST_GUILESS_MAIN(TestStreamConnections)
#include "test_stream_connections.moc"
