/*
 * Asks an in-process portal for deliberately faulty streams and checks what a plain HTTP client
 * and MediaEngine make of them. initTestCase() reads the generated live loop into m_loop and
 * starts the portal that the stream tests share. Those tests compare received bytes with a prefix
 * of the loop, so loopBytes() turns seconds of playing into byte counts. Streams that do not end
 * are gathered by Download while the QTRY macros run the event loop. The log test starts the
 * portal as a separate process instead, because it reads that program's output.
 */
#include "dev_portal_server.h"
#include "player/media_engine.h"
#include "support/media_portal.h"

#include <QElapsedTimer>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <memory>

using namespace std::chrono_literals;

namespace {

constexpr int kWaitMs = 20'000;
// The generated live loop is 20 s long and is sent at its own rate.
constexpr qint64 kLoopSeconds = 20;
constexpr qint64 kTsPacket = 188;

const QString kTimeshift = QStringLiteral(
    "streaming/timeshift.php?username=user&password=pass&start=2024-05-01:20-30&duration=60&stream=");

// A reply whose body is collected as it arrives.
struct Download {
    // The handler captures this, so a Download must stay at the address where it was built.
    // Connecting after get() loses nothing, since the data is delivered later, from the event
    // loop.
    Download(QNetworkAccessManager& manager, const QString& url)
        : reply(manager.get(QNetworkRequest(QUrl(url)))) {
        QObject::connect(reply.get(), &QIODevice::readyRead, reply.get(),
                         [this] { body += reply->readAll(); });
    }
    // Deleting the reply closes its connection, which is how a test leaves a stream that would
    // otherwise run on.
    std::unique_ptr<QNetworkReply> reply;
    QByteArray body;
};

// True when the bytes look like a transport stream: at one offset, every 188th byte is the
// sync byte 0x47.
bool hasTsSync(const QByteArray& data) {
    // Tries each of the 188 possible starting offsets, since the data may begin in the middle of a
    // packet.
    for (qint64 phase = 0; phase < kTsPacket; ++phase) {
        qint64 packets = 0;
        bool synced = true;
        // One wrong byte ends this offset; otherwise the walk goes on to the end of the data, so
        // long noise cannot pass on a few lucky bytes.
        for (qint64 at = phase; at < data.size() && synced; at += kTsPacket, ++packets)
            synced = data.at(at) == 0x47;
        // Five packets are the least that count: at offset 0 they need 4 × 188 + 1 = 753 bytes, so
        // an empty or very short body gives false.
        if (synced && packets >= 5)
            return true;
    }
    return false;
}

} // namespace

// The demo portal's --stream-fault streams, seen by a plain HTTP client and by libmpv.
class TestStreamFaults : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DevPortalServer> m_portal;
    QByteArray m_loop;
    QNetworkAccessManager m_http;

    QString url(const QString& path) const { return m_portal->baseUrl() + path; }
    // Divides before it multiplies: a loop of 2,000,019 bytes gives 100,000 a second and 300,000
    // for three seconds, where multiplying first would give 300,002. cutAndStall() compares exact
    // sizes, so this rounding matters.
    qint64 loopBytes(qint64 seconds) const { return seconds * (m_loop.size() / kLoopSeconds); }

private Q_SLOTS:
    void initTestCase() {
        // libmpv refuses to start unless LC_NUMERIC is "C", and the Qt application object may have
        // taken the user's locale before.
        std::setlocale(LC_NUMERIC, "C");
        QVERIFY(m_dir.isValid());
        QString error;
        QVERIFY2(MediaPortal::ensureMedia(&error), qPrintable(error));
        QFile live(MediaPortal::mediaDir() + "/live.ts");
        QVERIFY(live.open(QIODevice::ReadOnly));
        m_loop = live.readAll();
        // A loop under 20 bytes would give 0 bytes a second, and the later comparisons would then
        // match empty prefixes and prove nothing.
        QVERIFY(loopBytes(3) > 0);

        DevPortalOptions options;
        // The id before the equals sign is a channel number or a slug. Each fault has a channel of
        // its own, which matters most for flaky, whose result depends on earlier requests.
        QVERIFY2(DevPortalOptions::parse({"--data", m_dir.path(), "--panel-user", "user", "--panel-password",
                                          "pass", "--stream-fault", "41=404", "--stream-fault", "43=403",
                                          "--stream-fault", "50=garbage", "--stream-fault", "60=cut:3",
                                          "--stream-fault", "70=stall:3", "--stream-fault", "44=401",
                                          "--stream-fault", "45=458", "--stream-fault", "46=509",
                                          "--stream-fault", "news=403", "--stream-fault", "arena=458",
                                          "--stream-fault", "80=slow:2", "--stream-fault", "81=flaky:1",
                                          "--stream-fault", "82=unresolvable"},
                                         options, error),
                 qPrintable(error));
        m_portal = MediaPortal::start(options, MediaPortal::Streams | MediaPortal::Channels, &error);
        QVERIFY2(m_portal, qPrintable(error));
    }

    // Each row breaks the id=kind form in one way. Zero seconds is allowed, as logHasNoPasswords()
    // uses cut:0, so -1 lies just past the edge.
    void badFaultOptions_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("no kind") << "5";
        QTest::newRow("no id") << "=404";
        QTest::newRow("other status") << "5=502";
        QTest::newRow("cut without seconds") << "5=cut";
        QTest::newRow("stall with text") << "5=stall:x";
        QTest::newRow("negative seconds") << "5=cut:-1";
        QTest::newRow("unknown kind") << "5=drip:3";
        QTest::newRow("flaky without count") << "5=flaky";
        QTest::newRow("slow with text") << "5=slow:soon";
        QTest::newRow("unresolvable with a count") << "5=unresolvable:1";
    }
    void badFaultOptions() {
        QFETCH(QString, value);
        DevPortalOptions options;
        QString error;
        QVERIFY(!DevPortalOptions::parse({"--data", "d", "--stream-fault", value}, options, error));
        QVERIFY2(error.contains("--stream-fault"), qPrintable(error));
    }

    // An empty text means that the body must be empty too; for the 200 row the text is not looked
    // at.
    void statusFaults_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("live 404") << "live/user/pass/41.ts" << 404 << QByteArray();
        QTest::newRow("live 403") << "live/user/pass/43.ts" << 403 << QByteArray();
        QTest::newRow("timeshift 404") << kTimeshift + "41" << 404 << QByteArray();
        QTest::newRow("timeshift 403") << kTimeshift + "43" << 403 << QByteArray();
        // Wrong credentials are refused before any fault is looked at.
        QTest::newRow("wrong password") << "live/user/wrong/41.ts" << 403 << QByteArray();
        QTest::newRow("live 401") << "live/user/pass/44.ts" << 401 << QByteArray("may not play");
        QTest::newRow("live 458") << "live/user/pass/45.ts" << 458 << QByteArray("connection limit");
        QTest::newRow("timeshift 458") << kTimeshift + "45" << 458 << QByteArray("connection limit");
        QTest::newRow("live 509") << "live/user/pass/46.ts" << 509 << QByteArray("Bandwidth limit");
        // The rich list's channels by slug, on each of their live addresses.
        QTest::newRow("m3u channel 403") << "channels/news.ts" << 403 << QByteArray();
        // No fault is set for 101, so this 403 shows that the number leads to the channel whose
        // fault was given under the slug news.
        QTest::newRow("m3u channel by number") << "live/user/pass/101.m3u8" << 403 << QByteArray();
        QTest::newRow("flussonic channel 458") << "fs/arena/mpegts" << 458 << QByteArray("connection limit");
        // Its past programmes are not the live stream and play.
        QTest::newRow("m3u catch-up") << "channels/news/archive-1714595400-3600.ts" << 200 << QByteArray();
    }
    void statusFaults() {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, text);
        std::unique_ptr<QNetworkReply> reply(m_http.get(QNetworkRequest(QUrl(url(path)))));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), kWaitMs);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
        const QByteArray body = reply->readAll();
        if (status == 200)
            QVERIFY(hasTsSync(body));
        else if (text.isEmpty())
            QCOMPARE(body, QByteArray());
        else
            QVERIFY2(body.contains(text), body.constData());
        // A refusal names its status in words too: a status line without them is not valid HTTP.
        if (status != 200)
            QVERIFY(!reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().isEmpty());
    }

    void slowAnswersLate() {
        QElapsedTimer clock;
        clock.start();
        Download stream(m_http, url("live/user/pass/80.ts"));
        QTRY_VERIFY_WITH_TIMEOUT(!stream.body.isEmpty(), kWaitMs);
        // slow:2 asks for 2,000 ms; the bound of 1,900 leaves 100 ms for timers that fire a little
        // early.
        QVERIFY2(clock.elapsed() >= 1900, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(stream.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        // Then it plays normally: the head start at once.
        QTRY_VERIFY_WITH_TIMEOUT(stream.body.size() >= loopBytes(2), kWaitMs);
        // Only two seconds are compared, because more may have arrived by now; equality shows that
        // the delay skipped nothing.
        QCOMPARE(stream.body.left(loopBytes(2)), m_loop.left(loopBytes(2)));
    }

    // The first request fails as a provider error; the retry plays, and so does every later one.
    void flakyRecoversOnRetry() {
        // flaky:1 fails one request, so the list reads 500, 200, 200. The portal keeps that count
        // between requests, so no other test may ask for channel 81 before this one.
        for (const int expected : {500, 200, 200}) {
            Download stream(m_http, url("live/user/pass/81.ts"));
            // The failed answer finishes but the playing one does not, so either event ends the
            // wait. Ten packets are 1,880 bytes, enough for the five that hasTsSync() demands at
            // any offset.
            QTRY_VERIFY_WITH_TIMEOUT(stream.reply->isFinished() || stream.body.size() >= kTsPacket * 10, kWaitMs);
            QCOMPARE(stream.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), expected);
            if (expected == 200)
                QVERIFY(hasTsSync(stream.body));
        }
    }

    void unresolvableRedirects() {
        QNetworkRequest request(QUrl(url("live/user/pass/82.ts")));
        // Without the manual policy the request manager could follow the redirect, and the reply
        // would end in a failed look-up instead of the 302.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QNetworkReply> reply(m_http.get(request));
        QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), kWaitMs);
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 302);
        // Read by hand: QUrl itself already rejects such a host name.
        const QByteArray location = reply->rawHeader("Location");
        const QRegularExpressionMatch target = QRegularExpression("^http://([^/:]+)/").match(location);
        QVERIFY2(target.hasMatch(), location.constData());
        const QString host = target.captured(1);
        // The resolver refuses the name itself (a label longer than DNS allows): no query is sent.
        QVERIFY2(host.section(QLatin1Char('.'), 0, 0).size() > 63, qPrintable(host));
        const QHostInfo lookup = QHostInfo::fromName(host);
        QVERIFY(lookup.error() != QHostInfo::NoError);
        QVERIFY(lookup.addresses().isEmpty());
    }

    void garbageRunsOnAndIsNotTs() {
        Download live(m_http, url("live/user/pass/50.ts"));
        Download timeshift(m_http, url(kTimeshift + "50"));
        // More than the head start: the stream goes on after it.
        constexpr qint64 enough = 1024 * 1024;
        QTRY_VERIFY_WITH_TIMEOUT(live.body.size() > enough && timeshift.body.size() > enough, kWaitMs);
        QCOMPARE(live.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        QCOMPARE(live.reply->header(QNetworkRequest::ContentTypeHeader).toString(),
                 QStringLiteral("video/mp2t"));
        QVERIFY(!live.reply->isFinished());
        // A megabyte holds more than 5,500 packet positions at each offset, so noise does not pass
        // by chance.
        QVERIFY(!hasTsSync(live.body));
        // Seeded: every connection gets the same bytes.
        QCOMPARE(timeshift.body.left(enough), live.body.left(enough));
        // The check above does find a transport stream.
        QVERIFY(hasTsSync(m_loop.left(enough)));
    }

    // cut and stall send the same three seconds; closes tells what follows: the reply ends, or it
    // stays open and silent.
    void cutAndStall_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("closes");
        QTest::newRow("live cut") << "live/user/pass/60.ts" << true;
        QTest::newRow("timeshift cut") << kTimeshift + "60" << true;
        QTest::newRow("live stall") << "live/user/pass/70.ts" << false;
        QTest::newRow("timeshift stall") << kTimeshift + "70" << false;
    }
    void cutAndStall() {
        QFETCH(QString, path);
        QFETCH(bool, closes);
        Download stream(m_http, url(path));
        // Three seconds of the loop at its rate, from its start, then no more.
        const QByteArray expected = m_loop.left(loopBytes(3));
        QTRY_COMPARE_WITH_TIMEOUT(stream.body.size(), expected.size(), kWaitMs);
        QCOMPARE(stream.body, expected);
        QCOMPARE(stream.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
        if (closes) {
            QTRY_VERIFY_WITH_TIMEOUT(stream.reply->isFinished(), kWaitMs);
            // The cut arrives as an orderly end: Qt reports no error, so a client cannot tell it
            // from a stream that simply finished.
            QCOMPARE(stream.reply->error(), QNetworkReply::NoError);
        } else {
            // A stream still running at its own rate would send a second and a half of data in
            // this pause, which the size check below would notice.
            QTest::qWait(1500);
            QVERIFY(!stream.reply->isFinished());
        }
        QCOMPARE(stream.body.size(), expected.size());
    }

    void playerGivesUp_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<int>("waitMs");
        QTest::newRow("404") << "live/user/pass/41.ts" << true << kWaitMs;
        // libmpv probes an endless stream of noise for a long time (about 10 MB) before it calls
        // the format unknown: what matters here is that nothing plays meanwhile.
        QTest::newRow("garbage") << "live/user/pass/50.ts" << false << 5000;
    }
    void playerGivesUp() {
        QFETCH(QString, path);
        QFETCH(bool, fails);
        QFETCH(int, waitMs);
        MediaEngine engine(MediaEngine::Configuration::headless());
        QSignalSpy failed(&engine, &MediaEngine::errorOccurred);
        QSignalSpy started(&engine, &MediaEngine::playbackRestarted);
        engine.open(MediaItem{url(path), {}});
        if (fails) {
            // wait() looks for a new signal, so the error has to come from the event loop after
            // open() has returned.
            QVERIFY(failed.wait(waitMs));
            QVERIFY(!engine.errorString().isEmpty());
        } else {
            QTest::qWait(waitMs);
        }
        QVERIFY(!engine.playing());
        // Holds for both rows: neither a refused stream nor noise may leave traces of playing,
        // such as a restart, a position or a duration.
        QCOMPARE(started.count(), 0);
        QCOMPARE(engine.position(), MediaEngineInterface::Duration(0));
        QCOMPARE(engine.duration(), MediaEngineInterface::Duration(0));
    }

    // The program's own log names every stream request, with its fault, but no password.
    void logHasNoPasswords() {
        QProcess portal;
        portal.setProgram(QStringLiteral(VEXORA_DEVPORTAL));
        // Port 0 lets the system choose a free port, and the address is then read from the first
        // output line. cut:0 lets the request for channel 60 finish, which the loop below waits
        // for.
        portal.setArguments({"--port", "0", "--data", m_dir.filePath("logged"), "--media",
                             MediaPortal::mediaDir(), "--panel-user", "user", "--panel-password",
                             "secret-word", "--stream-fault", "41=404", "--stream-fault", "60=cut:0"});
        portal.start();
        QVERIFY(portal.waitForStarted(kWaitMs));
        QVERIFY(portal.waitForReadyRead(kWaitMs));
        const QRegularExpressionMatch listening =
            QRegularExpression("^listening on (http://\\S+/)").match(QString::fromUtf8(portal.readLine()));
        QVERIFY(listening.hasMatch());
        const QString base = listening.captured(1);
        const QStringList paths{"live/user/secret-word/41.ts",
                                "live/user/secret-word/60.ts",
                                "movie/user/secret-word/1.mp4",
                                "series/user/secret-word/2.mkv",
                                "playlist/user/secret-word/m3u_plus",
                                "streaming/timeshift.php?username=user&password=secret-word&stream=41"};
        for (const QString& path : paths) {
            std::unique_ptr<QNetworkReply> reply(m_http.get(QNetworkRequest(QUrl(base + path))));
            QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), kWaitMs);
        }
        portal.terminate();
        QVERIFY(portal.waitForFinished(kWaitMs));
        const QByteArray log = portal.readAllStandardOutput();
        QVERIFY2(!log.contains("secret-word"), log.constData());
        // These lines must be present, or an empty log would pass the password check. In the
        // stream paths the password becomes ***; the timeshift line ends at the path, without the
        // query that held it.
        QVERIFY2(log.contains("GET /live/user/***/41.ts 404 fault 404"), log.constData());
        QVERIFY(log.contains("GET /live/user/***/60.ts 200 fault cut:0"));
        QVERIFY(log.contains("GET /movie/user/***/1.mp4 200"));
        QVERIFY(log.contains("GET /series/user/***/2.mkv 200"));
        QVERIFY(log.contains("GET /playlist/user/***/m3u_plus 200"));
        QVERIFY(log.contains("GET /streaming/timeshift.php 404 fault 404"));
    }
};

QTEST_GUILESS_MAIN(TestStreamFaults)
#include "test_stream_faults.moc"
