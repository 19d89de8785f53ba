/*
 * Runs the media engine on top of libmpv against servers on the loopback interface, and compares
 * what it reports with mpv's own properties and with the requests the servers receive. A portal
 * started once in initTestCase serves the movie, series, live and timeshift streams, while a
 * second server records request headers and also hands out bytes that form no stream. Engine tests
 * create their own engine, so player state does not carry over between them. The last two tests
 * leave the engine out, request the portal's routes directly and compare the received bytes with
 * the media files.
 */
#include "data/content/m3u_attributes.h"
#include "dev_portal_server.h"
#include "player/media_engine.h"
#include "stream_routes.h"
#include "support/media_portal.h"

#include <QDateTime>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>

#include <mpv/client.h>

#include <clocale>
#include <memory>

using namespace std::chrono_literals;

namespace {

// Upper bound for one wait. The waits end as soon as their condition holds, so a large value costs
// time only when something fails.
constexpr int kWaitMs = 20'000;
// mpv's list options split on commas, so a value that went through such a list unescaped would
// arrive cut at the comma.
const QString kUserAgent = QStringLiteral("VexoraTest/1.0 (probe, with comma)");

// Asks the player itself, so a test can tell what mpv applied from what the engine merely
// remembers. The text is copied before mpv's buffer is freed, and a property that cannot be read
// comes back as null and turns into an empty array.
QByteArray mpvProperty(MediaEngine& engine, const char* name) {
    char* value = mpv_get_property_string(engine.core()->handle(), name);
    const QByteArray text(value);
    mpv_free(value);
    return text;
}

MediaItem item(const QString& url) {
    return MediaItem{url, {{QStringLiteral("http-user-agent"), kUserAgent}}};
}

} // namespace

// The portal and the recorder live for the whole run. Recorded headers pile up across tests:
// userAgentReachesTheServer reads them without clearing and so relies on running before
// channelHeadersStayWithTheirStream, which Qt Test ensures by calling the slots in declaration
// order.
class TestMediaEngine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void userAgentReachesTheServer();
    void channelHeadersStayWithTheirStream();
    void cacheSizes_data();
    void cacheSizes();
    void tracksAreListedAndSwitched_data();
    void tracksAreListedAndSwitched();
    void seekAndCompletion();
    void loopModeKeepsPlaying();
    void volumeAndRate();
    void openedMediaList();
    void deadAddressEndsNotPlaying_data();
    void deadAddressEndsNotPlaying();
    void streamRoutes_data();
    void streamRoutes();
    void liveRouteKeepsSending();

private:
    // Joins without a separator, so paths are written without a leading slash.
    QString url(const QString& path) const { return m_portal->baseUrl() + path; }
    std::unique_ptr<MediaEngine> startPlaying(const QString& path);

    std::unique_ptr<DevPortalServer> m_portal;
    QHttpServer m_recorder;
    quint16 m_recorderPort = 0;
    QList<QHttpServerRequest::Method> m_recordedMethods;
    QList<QList<QPair<QByteArray, QByteArray>>> m_recordedHeaders;
};

void TestMediaEngine::initTestCase() {
    // libmpv refuses to create a player unless LC_NUMERIC is "C". It has to be set here, after the
    // application object exists, because Qt adopts the system's locale when that object is built.
    std::setlocale(LC_NUMERIC, "C");
    DevPortalOptions options;
    options.panelUser = QStringLiteral("user");
    options.panelPassword = QStringLiteral("pass");
    QString error;
    m_portal = MediaPortal::start(options, MediaPortal::Streams, &error);
    QVERIFY2(m_portal, qPrintable(error));

    // Answers with the movie and keeps the header lines of every request.
    m_recorder.route("/recorded.mp4", [this](const QHttpServerRequest& request) {
        // Stored before the answer is made, so once a client has received data its headers are
        // already in the list.
        m_recordedHeaders << request.headers();
        return StreamRoutes::fileResponse(MediaPortal::mediaDir() + "/movie.mp4", request);
    });
    m_recorder.route("/garbage.ts", [] {
        // Repeatable filler of 256 KiB that starts 13, 151, 38. The pattern repeats after 251
        // bytes with each value from 0 to 250 once, so the transport stream sync byte 0x47 recurs
        // every 251 bytes and never at the 188-byte packet spacing a demuxer looks for.
        QByteArray noise(256 * 1024, '\0');
        for (qsizetype i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919 + 13) % 251);
        return QHttpServerResponse("video/mp2t", noise);
    });
    // Port 0 lets the system pick a free port; a result of 0 means that listening failed.
    m_recorderPort = m_recorder.listen(QHostAddress::LocalHost, 0);
    QVERIFY(m_recorderPort != 0);
}

// Returns an engine that has begun to play, or null when playback did not start within kWaitMs, so
// callers verify the pointer first. The spy is attached before open() so that an early signal is
// not missed.
std::unique_ptr<MediaEngine> TestMediaEngine::startPlaying(const QString& path) {
    auto engine = std::make_unique<MediaEngine>(MediaEngine::Configuration::headless());
    QSignalSpy restarted(engine.get(), &MediaEngine::playbackRestarted);
    engine->open(item(url(path)));
    if (!restarted.wait(kWaitMs))
        return nullptr;
    return engine;
}

void TestMediaEngine::userAgentReachesTheServer() {
    MediaEngine engine(MediaEngine::Configuration::headless());
    QSignalSpy restarted(&engine, &MediaEngine::playbackRestarted);
    engine.open(item(QStringLiteral("http://127.0.0.1:%1/recorded.mp4").arg(m_recorderPort)));
    QVERIFY(restarted.wait(kWaitMs));
    QVERIFY(!m_recordedHeaders.isEmpty());
    // The player may make more than one request for a file, for example for another range, so the
    // agent is checked on each of them and not only on the first.
    for (const auto& headers : std::as_const(m_recordedHeaders)) {
        QByteArrayList userAgents;
        QByteArrayList literalFields;
        for (const auto& [name, value] : headers) {
            if (name.compare("User-Agent", Qt::CaseInsensitive) == 0)
                userAgents << value;
            if (name.compare("http-user-agent", Qt::CaseInsensitive) == 0)
                literalFields << value;
        }
        // Comparing with a one-element list also rules out a repeated field. The option name
        // itself is expected as a literal header too, next to the real User-Agent.
        QCOMPARE(userAgents, QByteArrayList{kUserAgent.toUtf8()});
        QCOMPARE(literalFields, QByteArrayList{kUserAgent.toUtf8()});
    }
}

// A channel's own header fields reach the server as written, a comma or option-like text in a
// value adds no field or option, and they end with the channel: the next one, naming none, is
// opened with the playlist's user agent alone.
void TestMediaEngine::channelHeadersStayWithTheirStream() {
    const QString playlistAgent = QStringLiteral("PlaylistAgent/2");
    M3uChannelInfo first;
    // Each value probes one way a comma-separated list can be misread: a comma followed by
    // header-like and option-like text, a backslash just before a comma, and a trailing backslash
    // that could swallow the separator. X-After follows that last one to show that the next field
    // survives.
    first.httpHeaders = {{QStringLiteral("User-Agent"), QStringLiteral("X")},
                         {QStringLiteral("X-Token"), QStringLiteral("a, X-Injected: 1,ytdl=yes")},
                         {QStringLiteral("Referer"), QStringLiteral("http://r/\\,b")},
                         {QStringLiteral("X-Path"), QStringLiteral("C:\\dir\\")},
                         {QStringLiteral("X-After"), QStringLiteral("a\\b")}};
    const QString address = QStringLiteral("http://127.0.0.1:%1/recorded.mp4").arg(m_recorderPort);
    // Collects all values of a field, so a comparison with one value also proves there is no
    // second. Header names are matched without regard to case, as HTTP defines them.
    const auto fields = [](const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& name) {
        QByteArrayList values;
        for (const auto& [field, value] : headers) {
            if (field.compare(name, Qt::CaseInsensitive) == 0)
                values << value;
        }
        return values;
    };

    MediaEngine engine(MediaEngine::Configuration::headless());
    QSignalSpy restarted(&engine, &MediaEngine::playbackRestarted);
    // Read before opening, as the baseline: the "ytdl=yes" inside X-Token must not change the
    // option.
    const QByteArray ytdlBefore = mpvProperty(engine, "ytdl");
    m_recordedHeaders.clear();
    engine.open(MediaItem{address, M3uAttributes::streamHeaders(&first, playlistAgent)});
    QVERIFY(restarted.wait(kWaitMs));
    QVERIFY(!m_recordedHeaders.isEmpty());
    for (const auto& headers : std::as_const(m_recordedHeaders)) {
        // The channel's own agent takes the place of the playlist's, which was passed along with
        // it.
        QCOMPARE(fields(headers, "User-Agent"), QByteArrayList{"X"});
        QCOMPARE(fields(headers, "X-Token"), QByteArrayList{"a, X-Injected: 1,ytdl=yes"});
        QCOMPARE(fields(headers, "Referer"), QByteArrayList{"http://r/\\,b"});
        QVERIFY(fields(headers, "X-Injected").isEmpty());
        QCOMPARE(fields(headers, "X-Path"), QByteArrayList{"C:\\dir\\"});
        QCOMPARE(fields(headers, "X-After"), QByteArrayList{"a\\b"});
    }
    QCOMPARE(mpvProperty(engine, "ytdl"), ytdlBefore);

    // The same engine opens the same address again, so any X-Token or Referer seen from here on
    // could only be left over from the first stream.
    m_recordedHeaders.clear();
    engine.open(MediaItem{address, M3uAttributes::streamHeaders(nullptr, playlistAgent)});
    QVERIFY(restarted.wait(kWaitMs));
    QVERIFY(!m_recordedHeaders.isEmpty());
    for (const auto& headers : std::as_const(m_recordedHeaders)) {
        QCOMPARE(fields(headers, "User-Agent"), QByteArrayList{playlistAgent.toUtf8()});
        QVERIFY(fields(headers, "X-Token").isEmpty());
        QVERIFY(fields(headers, "Referer").isEmpty());
    }
}

void TestMediaEngine::cacheSizes_data() {
    QTest::addColumn<bool>("liveScreen");
    QTest::addColumn<QByteArray>("bytes");
    // 33554432 is 32 MiB and 67108864 is 64 MiB, written as mpv prints them. The forward and the
    // backward cache share the one expected value.
    QTest::newRow("default") << false << QByteArray("33554432");
    QTest::newRow("live screen") << true << QByteArray("67108864");
}

void TestMediaEngine::cacheSizes() {
    QFETCH(bool, liveScreen);
    QFETCH(QByteArray, bytes);
    MediaEngine::Configuration configuration =
        liveScreen ? MediaEngine::Configuration::liveScreen() : MediaEngine::Configuration::standard();
    // The test has no GUI application, so the two ready-made configurations are used with video
    // output switched off.
    configuration.videoOutput = false;
    MediaEngine engine(configuration);
    QVERIFY(engine.isValid());
    QCOMPARE(mpvProperty(engine, "demuxer-max-bytes"), bytes);
    QCOMPARE(mpvProperty(engine, "demuxer-max-back-bytes"), bytes);
}

void TestMediaEngine::tracksAreListedAndSwitched_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<MediaTrackList>("audio");
    QTest::addColumn<MediaTrackList>("subtitles");
    const MediaTrack automatic = MediaTrack::automatic();
    const MediaTrack no = MediaTrack::no();
    // Expected lists are compared in order: the two pseudo-tracks, then the stream's own tracks as
    // id, title and language. The transport stream row expects empty titles.
    QTest::newRow("matroska movie") << "movie/user/pass/7.mkv"
                                    << MediaTrackList{automatic,
                                                      no,
                                                      {"1", "English", "eng"},
                                                      {"2", "Francais", "fra"}}
                                    << MediaTrackList{automatic, no, {"1", "English subtitles", "eng"}};
    QTest::newRow("live channel") << "live/user/pass/5.ts"
                                  << MediaTrackList{automatic, no, {"1", "", "eng"}, {"2", "", "deu"}}
                                  << MediaTrackList{automatic, no, {"1", "", "eng"}};
}

void TestMediaEngine::tracksAreListedAndSwitched() {
    QFETCH(QString, path);
    QFETCH(MediaTrackList, audio);
    QFETCH(MediaTrackList, subtitles);
    auto engine = startPlaying(path);
    QVERIFY(engine);
    // Tracks can arrive after playback starts, so the audio list is polled. The subtitle list is
    // then compared at once, which relies on both being up to date together.
    QTRY_COMPARE_WITH_TIMEOUT(engine->audioTracks(), audio, kWaitMs);
    QCOMPARE(engine->subtitleTracks(), subtitles);
    QCOMPARE(engine->currentAudioTrack().id, QStringLiteral("1"));

    engine->setAudioTrack(audio.last());
    // The engine reports the new choice immediately, while mpv applies it later; that is why the
    // player's own property is polled. In the movie row "aid" becomes "2".
    QCOMPARE(engine->currentAudioTrack(), audio.last());
    QTRY_COMPARE(mpvProperty(*engine, "aid"), audio.last().id.toUtf8());
    engine->setSubtitleTrack(MediaTrack::no());
    QTRY_COMPARE(mpvProperty(*engine, "sid"), QByteArray("no"));
    QCOMPARE(engine->currentSubtitleTrack(), MediaTrack::no());
    // The engine's later reports keep the choice.
    QTest::qWait(300);
    QCOMPARE(engine->currentAudioTrack(), audio.last());
}

void TestMediaEngine::seekAndCompletion() {
    auto engine = startPlaying(QStringLiteral("series/user/pass/11.mp4"));
    QVERIFY(engine);
    // A range, because a container's stated duration is rarely a round number.
    QTRY_COMPARE_WITH_TIMEOUT(engine->duration() > 59s && engine->duration() < 61s, true, kWaitMs);
    QVERIFY(engine->playing());
    QVERIFY(!engine->completed());

    QSignalSpy completed(engine.get(), &MediaEngine::completedChanged);
    engine->seek(58s);
    // The position jumps to the target at once, before the player has got there. Only the next
    // wait, for a position beyond 58 s, shows that playback really went on from the target.
    QCOMPARE(engine->position(), MediaEngineInterface::Duration(58s));
    QTRY_VERIFY_WITH_TIMEOUT(engine->position() > 58s, kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(engine->completed(), kWaitMs);
    // The end is announced once, without a second change in between.
    QCOMPARE(completed.count(), 1);
    QVERIFY(!engine->playing());

    // Playing again after the end starts over.
    engine->play();
    QTRY_VERIFY_WITH_TIMEOUT(!engine->completed() && engine->playing(), kWaitMs);
    // Both bounds matter: below 10 s excludes the old position at the end, and above 0 shows that
    // time is moving again.
    QTRY_VERIFY_WITH_TIMEOUT(engine->position() > 0s && engine->position() < 10s, kWaitMs);
}

void TestMediaEngine::loopModeKeepsPlaying() {
    auto engine = startPlaying(QStringLiteral("series/user/pass/12.mkv"));
    QVERIFY(engine);
    engine->setPlaylistMode(MediaEngineInterface::PlaylistMode::loop);
    QSignalSpy completed(engine.get(), &MediaEngine::completedChanged);
    // The seek target is computed from the duration, which must be known first; from zero it would
    // be -1 s.
    QTRY_VERIFY_WITH_TIMEOUT(engine->duration() > 0s, kWaitMs);
    engine->seek(engine->duration() - 1s);
    // Playback stood one second before the end, so a small position can only come from starting
    // over.
    QTRY_VERIFY_WITH_TIMEOUT(engine->position() < 5s && engine->position() > 0s, kWaitMs);
    QVERIFY(engine->playing());
    QVERIFY(!engine->completed());
    // The spy also catches a brief change that the check of completed() would miss.
    QCOMPARE(completed.count(), 0);
}

void TestMediaEngine::volumeAndRate() {
    auto engine = startPlaying(QStringLiteral("movie/user/pass/3.mp4"));
    QVERIFY(engine);
    QCOMPARE(engine->volume(), 100.0);
    QSignalSpy volumeChanged(engine.get(), &MediaEngine::volumeChanged);
    engine->setVolume(170);
    // The engine accepts values above 100 and has the new one, with a single notification, as soon
    // as the call returns. mpv follows later.
    QCOMPARE(engine->volume(), 170.0);
    QCOMPARE(volumeChanged.count(), 1);
    QTRY_COMPARE(mpvProperty(*engine, "volume").toDouble(), 170.0);
    engine->setVolume(0);
    QTRY_COMPARE(mpvProperty(*engine, "volume").toDouble(), 0.0);

    engine->setRate(2);
    QTRY_COMPARE(mpvProperty(*engine, "speed").toDouble(), 2.0);
    QCOMPARE(engine->rate(), 2.0);
    // At double speed 1.5 s of waiting gives about 3 s of media, at normal speed about 1.5 s; the
    // limit of 1.8 s tells the two apart.
    const auto before = engine->position();
    QTest::qWait(1500);
    // Two seconds of media per second of wall time, with slack for a busy machine.
    QVERIFY2(engine->position() - before > 1800ms,
             qPrintable(QString::number((engine->position() - before).count())));
}

void TestMediaEngine::openedMediaList() {
    MediaEngine engine(MediaEngine::Configuration::headless());
    QCOMPARE(engine.openedMedia(), QStringList());
    const QString first = url(QStringLiteral("movie/user/pass/1.mp4"));
    const QString second = url(QStringLiteral("series/user/pass/2.mp4"));
    engine.open(item(first));
    QTRY_COMPARE_WITH_TIMEOUT(engine.openedMedia(), QStringList{first}, kWaitMs);
    engine.open(item(second));
    // The second address replaces the first instead of being added to it.
    QTRY_COMPARE_WITH_TIMEOUT(engine.openedMedia(), QStringList{second}, kWaitMs);
}

void TestMediaEngine::deadAddressEndsNotPlaying_data() {
    QTest::addColumn<QString>("address");
    // Listening and closing again yields a port number on which nothing answers.
    QTcpServer closed;
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = closed.serverPort();
    closed.close();
    QTest::newRow("connection refused") << QStringLiteral("http://127.0.0.1:%1/live.ts").arg(closedPort);
    QTest::newRow("not found") << QStringLiteral("movie/user/pass/1.wmv");
    QTest::newRow("wrong password") << QStringLiteral("live/user/wrong/1.ts");
    // Usable here because initTestCase, which sets the port, runs before the data functions.
    QTest::newRow("garbage bytes") << QStringLiteral("http://127.0.0.1:%1/garbage.ts").arg(m_recorderPort);
}

void TestMediaEngine::deadAddressEndsNotPlaying() {
    QFETCH(QString, address);
    MediaEngine engine(MediaEngine::Configuration::headless());
    QSignalSpy failed(&engine, &MediaEngine::errorOccurred);
    // Rows hold either a full address or a path on the portal, told apart by their start.
    engine.open(item(address.startsWith(QLatin1String("http")) ? address : url(address)));
    // True right after open(), before any answer; the failure has to clear it again.
    QVERIFY(engine.buffering());
    QVERIFY(failed.wait(kWaitMs));
    QVERIFY(!engine.errorString().isEmpty());
    QVERIFY(!engine.playing());
    QVERIFY(!engine.buffering());
    QCOMPARE(engine.duration(), MediaEngineInterface::Duration(0));
}

void TestMediaEngine::streamRoutes_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("range");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<qint64>("first");
    QTest::addColumn<qint64>("length");
    // In the last two columns a negative first counts from the end of the file, and a length of -1
    // means up to the end. The LL suffix gives the literals the column's type.
    QTest::newRow("whole movie") << "movie/user/pass/9.mp4" << QByteArray() << 200 << "movie.mp4" << 0LL
                                 << -1LL;
    // Both ends of an HTTP range are included, so 100-199 is 100 bytes, and 0-187 further down is
    // 188, the size of one transport stream packet.
    QTest::newRow("range") << "movie/user/pass/9.mkv" << QByteArray("bytes=100-199") << 206 << "movie.mkv"
                           << 100LL << 100LL;
    QTest::newRow("open range") << "series/user/pass/4.mp4" << QByteArray("bytes=1000-") << 206
                                << "episode.mp4" << 1000LL << -1LL;
    QTest::newRow("suffix range") << "series/user/pass/4.mkv" << QByteArray("bytes=-50") << 206
                                  << "episode.mkv" << -50LL << 50LL;
    // No fixture is named where an error status is expected; streamRoutes then stops after
    // checking the status.
    QTest::newRow("past the end") << "movie/user/pass/9.mp4" << QByteArray("bytes=999999999-") << 416 << ""
                                  << 0LL << 0LL;
    QTest::newRow("hls playlist") << "movie/user/pass/9.m3u8" << QByteArray() << 200 << "hls/index.m3u8"
                                  << 0LL << -1LL;
    QTest::newRow("hls segment") << "movie/user/pass/hls-001.ts" << QByteArray() << 200 << "hls/hls-001.ts"
                                 << 0LL << -1LL;
    QTest::newRow("timeshift")
        << "streaming/timeshift.php?username=user&password=pass&stream=5&start=2024-05-01:"
           "20-30&duration=60"
        << QByteArray("bytes=0-187") << 206 << "live.ts" << 0LL << 188LL;
    // Channel 7 keeps a week of archive: a programme of the day before yesterday plays from the
    // same live loop, and only for the panel's own login.
    const QString twoDaysBack =
        "streaming/timeshift.php?username=%1&password=pass&stream=7&duration=30&start=" +
        QDateTime::currentDateTimeUtc().addDays(-2).toString(QStringLiteral("yyyy-MM-dd:HH-00"));
    // The user name was left open as %1, so this row and the next ask for the same programme and
    // differ in the login. The start is computed from today because the archive window moves with
    // the clock.
    QTest::newRow("timeshift, archive two days back")
        << twoDaysBack.arg("user") << QByteArray("bytes=0-187") << 206 << "live.ts" << 0LL << 188LL;
    QTest::newRow("timeshift, archive, wrong user")
        << twoDaysBack.arg("other") << QByteArray() << 403 << "" << 0LL << 0LL;
    QTest::newRow("wrong user") << "movie/other/pass/9.mp4" << QByteArray() << 403 << "" << 0LL << 0LL;
    QTest::newRow("timeshift wrong password")
        << "streaming/timeshift.php?username=user&password=x&stream=5&start=2024-05-01:20-30&duration=60"
        << QByteArray() << 403 << "" << 0LL << 0LL;
    QTest::newRow("unknown extension") << "series/user/pass/4.avi" << QByteArray() << 404 << "" << 0LL << 0LL;
}

void TestMediaEngine::streamRoutes() {
    QFETCH(QString, path);
    QFETCH(QByteArray, range);
    QFETCH(int, status);
    QFETCH(QString, fixture);
    QFETCH(qint64, first);
    QFETCH(qint64, length);
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(url(path)));
    // Without the header the request is a plain one, for which the rows expect 200 instead of 206.
    if (!range.isEmpty())
        request.setRawHeader("Range", range);
    std::unique_ptr<QNetworkReply> reply(manager.get(request));
    QTRY_VERIFY_WITH_TIMEOUT(reply->isFinished(), kWaitMs);
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), status);
    if (fixture.isEmpty())
        return;
    QFile file(MediaPortal::mediaDir() + '/' + fixture);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray all = file.readAll();
    // For the suffix range on a file of 10000 bytes, first -50 becomes offset 9950 and 50 bytes
    // are taken. mid() reads a length of -1 as everything that remains.
    const QByteArray expected = all.mid(first < 0 ? all.size() + first : first, length);
    QCOMPARE(reply->readAll(), expected);
}

void TestMediaEngine::liveRouteKeepsSending() {
    QFile file(MediaPortal::mediaDir() + "/live.ts");
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray loop = file.readAll();
    QNetworkAccessManager manager;
    std::unique_ptr<QNetworkReply> reply(manager.get(QNetworkRequest(QUrl(url("live/user/pass/1.ts")))));
    QByteArray received;
    // The stream does not end, so data is gathered as it arrives instead of after the reply
    // finishes.
    connect(reply.get(), &QIODevice::readyRead, this, [&] { received += reply->readAll(); });
    // A head start of two seconds, then the stream's own rate: about a fifth of the loop in 3 s.
    QTest::qWait(3000);
    QVERIFY(!reply->isFinished());
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
    // The lower limit shows that data keeps coming, the upper one that it is paced and not sent in
    // one go.
    QVERIFY2(received.size() > loop.size() / 10 && received.size() < loop.size() / 2,
             qPrintable(QString::number(received.size())));
    // The size is already known to be below half of the file, so the expected bytes are a plain
    // prefix, starting at the first byte.
    QCOMPARE(received, loop.left(received.size()));
}

QTEST_GUILESS_MAIN(TestMediaEngine)
#include "test_media_engine.moc"
