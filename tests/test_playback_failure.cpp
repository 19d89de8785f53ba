// Why a stream failed, as the engine finds it out with real libmpv against a loopback server
// answering each status, and what the stall watch makes of it: refusals show at once and are
// never retried, transient failures are re-opened three times, a replaced stream's failure
// never speaks for the next.
#include "player/media_engine.h"
#include "ui/player_bar/stall_watch.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

using Cause = PlaybackFailure::Cause;
// Lets a PlaybackFailure travel inside a QVariant, which is how QSignalSpy stores signal arguments
// and how value<PlaybackFailure>() gets them back.
Q_DECLARE_METATYPE(PlaybackFailure)

namespace {

// Answers GET /<status>[?delay=ms] with that status and a short body; /garbage with endless
// bytes that are no media.
class StatusServer : public QObject {
public:
    StatusServer() {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One newConnection signal can stand for several waiting clients, so the queue is
            // emptied each time. The socket is also the context of its own handler, which ends the
            // connection together with it.
            while (QTcpSocket* socket = m_server.nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [socket] { answer(socket); });
        });
    }
    QString url(const QString& path) const {
        return QStringLiteral("http://127.0.0.1:%1/%2").arg(m_server.serverPort()).arg(path);
    }

private:
    // Answers each connection once, however often readyRead fires, by marking the socket. For "GET
    // /403?delay=400 HTTP/1.1" the target is "/403?delay=400", which gives path "403" and a delay
    // of 400 ms; without "delay=" the delay is 0.
    static void answer(QTcpSocket* socket) {
        const QByteArray request = socket->readAll();
        if (!request.contains("\r\n\r\n") || socket->property("answered").toBool())
            return;
        socket->setProperty("answered", true);
        const QByteArray target = request.split(' ').value(1);
        const QByteArray path = target.mid(1).split('?').value(0);
        const int delayMs = target.contains("delay=") ? target.split('=').last().toInt() : 0;
        // With the socket as context, the timer does nothing if the socket is gone before the
        // delay ends, as can happen when the player drops a stream.
        QTimer::singleShot(delayMs, socket, [socket, path] {
            if (path == "garbage") {
                // Claims to be video but sends 256 KiB of the letter x. There is no
                // Content-Length, so closing the connection marks the end of the body.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: video/mp2t\r\n\r\n");
                socket->write(QByteArray(256 * 1024, 'x'));
                socket->disconnectFromHost();
                return;
            }
            // The path goes straight into the status line, so "458" becomes "HTTP/1.1 458 Nope".
            // Content-Length must stay equal to the 31 bytes of the page below, newline included.
            socket->write("HTTP/1.1 " + path +
                          " Nope\r\nContent-Length: 31\r\nConnection: close\r\n\r\n"
                          "<html>raw provider page</html>\n");
            socket->disconnectFromHost();
        });
    }
    QTcpServer m_server;
};

// Opens the address and returns the first failure reported for it. The spy is created before
// open() so that an early signal is not missed. After 20 seconds without one a default
// PlaybackFailure is returned, which the callers' comparisons are left to reject.
PlaybackFailure failureOf(MediaEngine& engine, const QString& url) {
    QSignalSpy failed(&engine, &MediaEngine::failed);
    engine.open(MediaItem{url, {{QStringLiteral("http-user-agent"), QStringLiteral("Vexora test")}}});
    if (!failed.wait(20000))
        return {};
    return failed.first().first().value<PlaybackFailure>();
}

} // namespace

class TestPlaybackFailure : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { qRegisterMetaType<PlaybackFailure>(); }

    void causeOfEachAnswer_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("cause");
        QTest::addColumn<int>("status");
        QTest::newRow("401, which libmpv does not name") << "401" << int(Cause::refused) << 401;
        QTest::newRow("403") << "403" << int(Cause::refused) << 403;
        QTest::newRow("404") << "404" << int(Cause::notFound) << 404;
        QTest::newRow("458 line at its limit") << "458" << int(Cause::connectionLimit) << 458;
        QTest::newRow("509") << "509" << int(Cause::connectionLimit) << 509;
        QTest::newRow("429") << "429" << int(Cause::connectionLimit) << 429;
        QTest::newRow("500") << "500" << int(Cause::providerError) << 500;
        QTest::newRow("503") << "503" << int(Cause::providerError) << 503;
        // The server answers 200 here, so no HTTP error explains the failure and the expected
        // status is 0.
        QTest::newRow("no media") << "garbage" << int(Cause::unsupported) << 0;
    }
    void causeOfEachAnswer() {
        QFETCH(QString, path);
        QFETCH(int, cause);
        QFETCH(int, status);
        StatusServer server;
        MediaEngine engine(MediaEngine::Configuration::headless());
        const PlaybackFailure failure = failureOf(engine, server.url(path));
        QCOMPARE(int(failure.cause), cause);
        QCOMPARE(failure.httpStatus, status);
        // The engine must keep the same failure it signalled, and must have stopped buffering by
        // then, so that later readers see one consistent state.
        QCOMPARE(engine.failure(), failure);
        QVERIFY(!engine.buffering());
    }

    void unreachableProviders() {
        MediaEngine engine(MediaEngine::Configuration::headless());
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        // Closing the listener leaves a port with nobody behind it, so the connection is refused
        // at once instead of timing out.
        closed.close();
        QCOMPARE(failureOf(engine, QStringLiteral("http://127.0.0.1:%1/live.ts").arg(port)).cause,
                 Cause::unreachable);
        // A label over 63 characters cannot be put in a DNS question: it fails without one.
        const QString host = QString(64, QLatin1Char('x')) + QStringLiteral(".invalid");
        QCOMPARE(failureOf(engine, QStringLiteral("http://%1/live.ts").arg(host)).cause, Cause::unreachable);
    }

    void replacedStreamNeverSpeaksForTheNext() {
        StatusServer server;
        MediaEngine engine(MediaEngine::Configuration::headless());
        QSignalSpy failed(&engine, &MediaEngine::failed);
        engine.open(MediaItem{server.url(QStringLiteral("403?delay=400")), {}});
        QTest::qWait(50);
        engine.open(MediaItem{server.url(QStringLiteral("404")), {}});
        QVERIFY(failed.wait(20000));
        // The first stream's 403 is due 400 ms after its request, and that stream is replaced
        // after about 50 ms. Waiting 800 ms more gives a late 403 time to show up as a second
        // signal.
        QTest::qWait(800);
        QCOMPARE(failed.size(), 1);
        QCOMPARE(failed.first().first().value<PlaybackFailure>().httpStatus, 404);
    }

    void refusalShowsAtOnceAndIsNeverRetried() {
        StatusServer server;
        MediaEngine engine(MediaEngine::Configuration::headless());
        StallWatch watch;
        QSignalSpy reloads(&watch, &StallWatch::reloadRequested);
        watch.fail(failureOf(engine, server.url(QStringLiteral("458"))), QStringLiteral("live 1"));
        QCOMPARE(watch.status(), PlayerStatus::error);
        // A transient failure asks for a reload on its first step, so five steps without one show
        // that the refusal is final.
        for (int tick = 0; tick < 5; ++tick)
            watch.step(engine, QStringLiteral("live 1"));
        QCOMPARE(reloads.size(), 0);
        QCOMPARE(watch.failure().cause, Cause::connectionLimit);
    }

    void transientFailureIsReopenedThreeTimes() {
        StatusServer server;
        MediaEngine engine(MediaEngine::Configuration::headless());
        StallWatch watch;
        QSignalSpy reloads(&watch, &StallWatch::reloadRequested);
        watch.fail(failureOf(engine, server.url(QStringLiteral("500"))), QStringLiteral("live 1"));
        QCOMPARE(watch.status(), PlayerStatus::none);
        // Nobody acts on reloadRequested here, the spy only counts it. The engine therefore stays
        // failed and each step uses up one attempt.
        for (int attempt = 1; attempt <= StallWatch::maxReloadAttempts; ++attempt) {
            watch.step(engine, QStringLiteral("live 1"));
            QCOMPARE(reloads.size(), attempt);
            QCOMPARE(watch.reconnectAttempt(), attempt);
        }
        // The step after the last attempt asks for nothing more: it turns the status to error,
        // keeps the original cause and sets the attempt number back to 0.
        watch.step(engine, QStringLiteral("live 1"));
        QCOMPARE(reloads.size(), StallWatch::maxReloadAttempts);
        QCOMPARE(watch.status(), PlayerStatus::error);
        QCOMPARE(watch.failure().cause, Cause::providerError);
        QCOMPARE(watch.reconnectAttempt(), 0);

        // The viewer moving on ends the retries at once, with the reason.
        StallWatch second;
        second.fail({Cause::interrupted, 0}, QStringLiteral("live 2"));
        second.step(engine, QStringLiteral("live 2"));
        QCOMPARE(second.reconnectAttempt(), 1);
        // Called after the first attempt, with others still left, so the error status comes from
        // this call and not from running out of attempts.
        second.stopRetrying(QStringLiteral("live 2"));
        QCOMPARE(second.status(), PlayerStatus::error);
        QCOMPARE(second.failure().cause, Cause::interrupted);
        // Another stream starts clean.
        second.restart();
        QVERIFY(!second.failure().isFailure());
    }
};

QTEST_MAIN(TestPlaybackFailure)
#include "test_playback_failure.moc"
