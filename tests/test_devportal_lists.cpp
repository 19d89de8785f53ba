/*
 * Starts demo portals in this process with command-line options and checks the M3U list, the
 * throttled sending of lists, the announced update and the refusal of bad options. Each test
 * builds its own Portal on a fresh data directory made by withData. Requests go through the
 * coroutine exchange(), which fetch() and authenticate() wait for, and come back as a Fetched that
 * also records how the body arrived. Expected values come from the demo catalogue, from a second
 * portal without throttling, or from the random installer file written by initTestCase.
 */
#include "core/codec/data_encode_repository.h"
#include "data/content/m3u_parser.h"
#include "data/portal/playlist_repository.h"
#include "dev_portal_options.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "panel_catalogue.h"
#include "portal_api.h"
#include "support/test_composition.h"

#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QCryptographicHash>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// The panel's login address for the same list, relative to a base address that ends in a slash.
const QString panelList = QStringLiteral("get.php?username=demo&password=demo&type=m3u_plus&output=ts");

struct Fetched {
    int status = 0;
    QByteArray contentType;
    // The announced length, or -1 when the answer had no such header.
    qint64 contentLength = -1;
    QByteArray body;
    // The body's length after each arrival of bytes.
    QList<qsizetype> arrivals;
};

// The demo portal in this process, started with the options of its command line.
class Portal {
public:
    // Runs the start-up steps in order and stops at the first failure. The handlers are installed
    // before the server listens, so no request can arrive ahead of them. A zero from listen()
    // counts as a failure too.
    bool start(const QStringList& arguments, QString& error) {
        DevPortalOptions options;
        if (!DevPortalOptions::parse(arguments, options, error))
            return false;
        m_server = std::make_unique<DevPortalServer>(options);
        PanelApi::install(*m_server);
        if (!PortalApi::install(*m_server, &error))
            return false;
        return m_server->listen() != 0;
    }

    // Valid only after start() has created the server.
    QString base() const { return m_server->baseUrl(); }

private:
    std::unique_ptr<DevPortalServer> m_server;
};

} // namespace

class TestDevportalLists : public QObject {
    Q_OBJECT

private:
    // Must stay above m_installer, whose initialiser already asks this directory for a path.
    QTemporaryDir m_dir;
    QNetworkAccessManager m_http;
    // Numbers the data directories, so that portals within one run do not share state.
    int m_portals = 0;
    // A name with spaces, as installers have: the announced link must still reach it.
    const QString m_installer = m_dir.filePath(QStringLiteral("Vexora 4K Player 9.1.0.AppImage"));
    QByteArray m_installerBytes;

    // Puts a new data directory, such as `portal-1` and then `portal-2`, in front of the given
    // options.
    QStringList withData(const QStringList& options) {
        return QStringList{"--data", m_dir.filePath(QStringLiteral("portal-%1").arg(++m_portals))} + options;
    }

    // A null body sends a GET, and a non-null one, even if empty, a POST. The parameters are taken
    // by value because a coroutine may outlive its caller's temporaries.
    QCoro::Task<Fetched> exchange(QNetworkRequest request, QByteArray body) {
        QNetworkReply* reply = body.isNull() ? m_http.get(request) : m_http.post(request, body);
        Fetched fetched;
        // Notes the running total at each arrival, which shows later whether the body came in
        // pieces.
        const QMetaObject::Connection arrivals = connect(reply, &QNetworkReply::readyRead, this, [&] {
            fetched.body += reply->readAll();
            fetched.arrivals.append(fetched.body.size());
        });
        co_await reply;
        // The lambda refers to locals of this coroutine, so it must be detached before they go
        // away.
        disconnect(arrivals);
        reply->deleteLater();
        // These last bytes are added to the body but not to `arrivals`.
        fetched.body += reply->readAll();
        fetched.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        fetched.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        fetched.contentLength = length.isValid() ? length.toLongLong() : -1;
        co_return fetched;
    }

    // Runs an event loop until the exchange is done, so the tests can be written as plain
    // sequential code.
    Fetched fetch(const QString& url) { return QCoro::waitFor(exchange(QNetworkRequest(QUrl(url)), {})); }

    // The device portal's authenticate answer for a new device, unscrambled.
    QJsonObject authenticate(const QString& base) {
        const QString payload = QString::fromUtf8(
            QJsonDocument(
                QJsonObject{{"app_device_id", "ZGV2aWNl"}, {"app_type", "Windows"}, {"version", "1.0.0"}})
                .toJson(QJsonDocument::Compact));
        QNetworkRequest request(QUrl(base + QStringLiteral("api/authenticate")));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        // The payload travels encoded as a string inside a small JSON object, and the answer has
        // the same shape.
        const Fetched answer = QCoro::waitFor(exchange(
            request, QJsonDocument(QJsonObject{{"data", DataEncodeRepository().customEncode(payload)}})
                         .toJson(QJsonDocument::Compact)));
        const QString data = QJsonDocument::fromJson(answer.body).object().value("data").toString();
        // An answer that cannot be decoded gives an empty object, so the callers' lookups yield
        // empty strings rather than a crash.
        return DataEncodeRepository().customDecode(data).value_or(QJsonValue()).toObject();
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Kept in memory for comparison with the download. Random bytes include zeros and line
        // ends, so a transfer that treats the file as text would show up.
        m_installerBytes.resize(300 * 1024);
        for (char& byte : m_installerBytes)
            byte = char(QRandomGenerator::global()->bounded(256));
        QFile file(m_installer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(m_installerBytes), qint64(m_installerBytes.size()));
    }

    // The catalogue as a plain M3U list: the same list get.php answers, read by the player's
    // parser into every channel, movie and episode, and an address the player does not take
    // for a panel login.
    void m3uListIsReadAsM3u() {
        Portal portal;
        QString error;
        QVERIFY2(portal.start(withData({}), error), qPrintable(error));
        const Fetched list = fetch(portal.base() + "lists/demo.m3u");
        QCOMPARE(list.status, 200);
        QCOMPARE(list.contentType, QByteArray("audio/x-mpegurl"));
        QVERIFY(list.body.startsWith("#EXTM3U\n"));
        // Both addresses are fetched from one portal, so the embedded links agree and the bodies
        // can be compared byte for byte.
        QCOMPARE(list.body, fetch(portal.base() + panelList).body);

        const PanelCatalogue catalogue = PanelCatalogue::demo();
        const M3uContents contents = M3uParser::parse(QByteArrayView(list.body), {});
        QCOMPARE(int(contents.channels.size()), catalogue.sizes().channels);
        QCOMPARE(int(contents.movies.size()), catalogue.sizes().movies);
        QCOMPARE(int(contents.series.size()), catalogue.sizes().series);
        qsizetype episodes = 0;
        // The parser groups episodes under their series, so they are added up before being
        // compared with the catalogue's flat list.
        for (const std::shared_ptr<ContentModel>& series : contents.series)
            episodes += series->episodes.size();
        QCOMPARE(episodes, catalogue.streamIds(PanelCatalogue::StreamKind::episode).size());
        QVERIFY(!contents.channelCategories.isEmpty());
        QVERIFY(!contents.movieCategories.isEmpty());
        QVERIFY(!contents.seriesCategories.isEmpty());
        const QRegularExpression channelId(QStringLiteral("tvg-id=\"ch\\d+\\.vexora\""));
        QCOMPARE(int(QString::fromUtf8(list.body).count(channelId)), catalogue.sizes().channels);
        QCOMPARE(contents.channels.first()->m3uUrl, portal.base() + "live/demo/demo/1.ts");

        TestComposition root;
        PlaylistRepository& playlists = root.services().playlists;
        // Neither M3U address counts as a panel login, with or without a query, while the get.php
        // address does.
        QVERIFY(!QCoro::waitFor(playlists.checkIsXtreme(portal.base() + "lists/demo.m3u")));
        QVERIFY(!QCoro::waitFor(playlists.checkIsXtreme(portal.base() + "lists/demo.m3u?rate=1000")));
        QVERIFY(QCoro::waitFor(playlists.checkIsXtreme(portal.base() + panelList)));
    }

    // A slow list arrives in many pieces, announced whole by its Content-Length, and ends as
    // the same list a fast answer gives.
    void slowListsArriveInPieces_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("path");
        const QString vodStreams =
            QStringLiteral("player_api.php?username=demo&password=demo&action=get_vod_streams");
        // RATE stands for a rate that sends the list in about two seconds.
        const QStringList slow{"--list-rate", "RATE"};
        QTest::newRow("panel list at --list-rate") << slow << vodStreams;
        QTest::newRow("get.php at --list-rate") << slow << panelList;
        QTest::newRow("M3U list at --list-rate") << slow << QStringLiteral("lists/demo.m3u");
        QTest::newRow("M3U list at its own rate")
            << QStringList() << QStringLiteral("lists/demo.m3u?rate=RATE");
        // At the option's rate of 1, a list of over 10000 bytes would take hours, so the test can
        // finish in reasonable time only if the address's own rate is used.
        QTest::newRow("its own rate wins")
            << QStringList{"--list-rate", "1"} << QStringLiteral("lists/demo.m3u?rate=RATE");
    }
    void slowListsArriveInPieces() {
        QFETCH(QStringList, options);
        QFETCH(QString, path);
        Portal fast;
        QString error;
        QVERIFY2(fast.start(withData({}), error), qPrintable(error));
        // The unthrottled portal gets the path without its rate, so it gives the full-speed answer
        // to compare with.
        const QString fastPath = QString(path).remove(QRegularExpression(QStringLiteral("\\?rate=RATE$")));
        const QByteArray expected = fetch(fast.base() + fastPath).body;
        QVERIFY(expected.size() > 10000);
        // Half the size per second: a list of 200000 bytes gets a rate of 100000 and takes about
        // two seconds.
        const QString rate = QString::number(expected.size() / 2);

        Portal slow;
        // replaceInStrings changes `options` in place and returns it, so rows without the
        // placeholder pass through unchanged.
        QVERIFY2(slow.start(withData(options.replaceInStrings(QStringLiteral("RATE"), rate)), error),
                 qPrintable(error));
        const Fetched answer = fetch(slow.base() + QString(path).replace(QStringLiteral("RATE"), rate));
        QCOMPARE(answer.status, 200);
        QCOMPARE(answer.contentLength, qint64(expected.size()));
        // The lists contain links to the portal that sent them. The slow portal's address is
        // replaced by the fast one's before comparing, as the two listen on different ports.
        QCOMPARE(QByteArray(answer.body).replace(slow.base().toUtf8(), fast.base().toUtf8()), expected);
        qsizetype partial = 0;
        // Counts arrivals that left the body incomplete. Totals of 4000, 8000 and the full size
        // would give 2, since the final one does not count.
        for (const qsizetype received : answer.arrivals)
            partial += received > 0 && received < expected.size() ? 1 : 0;
        QVERIFY2(partial >= 5, qPrintable(QStringLiteral("%1 pieces before the end").arg(partial)));
    }

    void badRatesAreRefused_data() {
        QTest::addColumn<QString>("query");
        QTest::newRow("text") << "rate=fast";
        QTest::newRow("zero") << "rate=0";
        QTest::newRow("negative") << "rate=-200";
        QTest::newRow("empty") << "rate=";
    }
    void badRatesAreRefused() {
        QFETCH(QString, query);
        Portal portal;
        QString error;
        QVERIFY2(portal.start(withData({}), error), qPrintable(error));
        const Fetched answer = fetch(portal.base() + "lists/demo.m3u?" + query);
        QCOMPARE(answer.status, 400);
        // The refusal has to name the parameter at fault.
        QVERIFY(answer.body.contains("rate"));
    }

    // The announced update names a link that serves the installer, with the installer's
    // checksum unless another was given.
    void updateIsAnnouncedAndServed_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("sha256"); // empty: the installer's own
        const QStringList update{"--update-version", "9.1.0", "--update-file", m_installer};
        // 64 hexadecimal digits, the length of a SHA-256 checksum.
        const QString other = QStringLiteral("ab").repeated(32);
        QTest::newRow("no update") << QStringList() << QString() << QString();
        QTest::newRow("the installer's checksum") << update << "9.1.0" << QString();
        // Given in upper case but expected in lower case, so the announced checksum must be
        // normalised.
        QTest::newRow("another checksum")
            << update + QStringList{"--update-sha256", other.toUpper()} << "9.1.0" << other;
    }
    void updateIsAnnouncedAndServed() {
        QFETCH(QStringList, options);
        QFETCH(QString, version);
        QFETCH(QString, sha256);
        Portal portal;
        QString error;
        QVERIFY2(portal.start(withData(options), error), qPrintable(error));
        const QJsonObject windows = authenticate(portal.base()).value("windows").toObject();
        QCOMPARE(windows.value("version").toString(), version);
        // Checked with and without an update: a file name other than the announced one is not
        // served.
        QCOMPARE(fetch(portal.base() + "downloads/other.AppImage").status, 404);
        if (version.isEmpty()) {
            QCOMPARE(windows.value("link").toString(), QString());
            QCOMPARE(windows.value("sha256").toString(), QString());
            return;
        }
        const QString link = windows.value("link").toString();
        // The spaces in the installer's name must arrive percent-encoded, and the link must work
        // exactly as announced.
        QCOMPARE(link, portal.base() + "downloads/Vexora%204K%20Player%209.1.0.AppImage");
        const Fetched download = fetch(link);
        QCOMPARE(download.status, 200);
        QCOMPARE(download.body, m_installerBytes);
        const QString own =
            QString::fromLatin1(QCryptographicHash::hash(download.body, QCryptographicHash::Sha256).toHex());
        // Without a given checksum, the announced one must match the bytes that were really
        // downloaded.
        QCOMPARE(windows.value("sha256").toString(), sha256.isEmpty() ? own : sha256);
    }

    void badOptionsAreRefused_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("named");
        const QStringList update{"--update-version", "9.1.0", "--update-file", m_installer};
        QTest::newRow("zero rate") << QStringList{"--list-rate", "0"} << "--list-rate";
        QTest::newRow("rate in words") << QStringList{"--list-rate", "slow"} << "--list-rate";
        QTest::newRow("short checksum")
            << update + QStringList{"--update-sha256", "abcd"} << "--update-sha256";
        // The right length of 64 but not hexadecimal, so it tests the characters separately from
        // the length.
        QTest::newRow("checksum not hex")
            << update + QStringList{"--update-sha256", QString(64, QLatin1Char('g'))} << "--update-sha256";
        // The version and the file belong together, and the message names the option that is
        // absent.
        QTest::newRow("version alone") << QStringList{"--update-version", "9.1.0"} << "--update-file";
        QTest::newRow("file alone") << QStringList{"--update-file", m_installer} << "--update-version";
        QTest::newRow("checksum alone")
            << QStringList{"--update-sha256", QStringLiteral("ab").repeated(32)} << "--update-sha256";
        // Here the message must name the file that was not found instead of an option.
        QTest::newRow("missing installer")
            << QStringList{"--update-version", "9.1.0", "--update-file", m_dir.filePath("gone.AppImage")}
            << "gone.AppImage";
    }
    void badOptionsAreRefused() {
        QFETCH(QStringList, options);
        QFETCH(QString, named);
        Portal portal;
        QString error;
        // Refusal must happen at start-up, with a message that points to the cause.
        QVERIFY(!portal.start(withData(options), error));
        QVERIFY2(error.contains(named), qPrintable(error));
    }
};

QTEST_MAIN(TestDevportalLists)
#include "test_devportal_lists.moc"
