/*
 * Starts the portal program as a child process and tests it from outside over loopback HTTP: the
 * JSON API, the management web page, the generated pictures and the request log. A process wrapper
 * finds the address the program listens on, and a blocking client sends requests built from it.
 * The test class starts a portal before each test and afterwards stops it and deletes its data, so
 * devices and playlists do not carry over. Within a test, a device must authenticate first,
 * because later requests need the MAC address, key or playlist ids from that answer. Two tests
 * also call the program's own classes directly, for MAC addresses and option parsing.
 */
#include "core/codec/data_encode_repository.h"
#include "dev_portal_options.h"
#include "portal_database.h"

#include <QCoroNetworkReply>
#include <QCoroTask>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUrlQuery>

namespace {

// The status stays 0 when no HTTP response arrived, for instance on a refused connection, so a
// comparison with 200 or 404 fails in the ordinary way.
struct Answer {
    int status = 0;
    QByteArray body;
    QByteArray contentType;
};

// The vexora-devportal program on an ephemeral loopback port.
class PortalProcess {
public:
    // Shared by the command line, the request that carries the key and the search of the log, so
    // all three use the same text.
    static constexpr const char* tmdbKey = "tmdb-secret-key";

    // Returns true once the program has announced its address, so requests can follow at once. It
    // returns false if the program does not start, stays silent for ten seconds, or prints
    // something else as its first line.
    bool start(const QString& dataDir, const QStringList& more = {}) {
        process.setProgram(QStringLiteral(VEXORA_DEVPORTAL));
        process.setArguments(QStringList{"--port", "0", "--data", dataDir, "--playlist",
                                         "Demo=http://127.0.0.1:9/demo.m3u", "--tmdb-key", tmdbKey} +
                             more);
        process.start();
        if (!process.waitForStarted(10000))
            return false;
        // Output can arrive in pieces, so this waits for a complete line. The ten seconds apply to
        // each wait, not to the whole loop.
        while (!process.canReadLine()) {
            if (!process.waitForReadyRead(10000))
                return false;
        }
        const QString first = QString::fromUtf8(process.readLine()).trimmed();
        // The port is known only from this line. The captured address keeps its final slash, so
        // callers append paths without one. If the line does not match, the capture and thus the
        // base are empty.
        const QRegularExpressionMatch match =
            QRegularExpression(QStringLiteral("^listening on (http://127\\.0\\.0\\.1:\\d+/)$")).match(first);
        base = match.captured(1);
        return match.hasMatch();
    }

    // Asks the program to end and kills it if it is still running after five seconds. The log is
    // collected here, after the process has ended, so it must not be searched before this call. It
    // lacks the first line, which start() consumed, and it grows across restarts because the
    // output is appended.
    void stop() {
        process.terminate();
        if (!process.waitForFinished(5000)) {
            process.kill();
            process.waitForFinished(5000);
        }
        log += process.readAllStandardOutput();
    }

    QProcess process;
    QString base;
    QByteArray log;
};

// Turns asynchronous requests into blocking calls. Network errors are not reported separately;
// tests see them through the status of the answer.
class Client {
public:
    // A null body means GET and any other body means POST, even an empty one. The content type is
    // ignored for GET.
    Answer send(const QString& url, const QByteArray& body, const QByteArray& contentType) {
        QNetworkRequest request{QUrl(url)};
        if (!body.isNull())
            request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        return QCoro::waitFor(exchange(request, body));
    }

    // A scrambled portal request with the payload as JSON body {"data": …}.
    Answer api(const QString& url, const QJsonObject& payload) {
        // The encoder works on text, so the payload is serialised first. Only this inner JSON is
        // scrambled; the object around it stays readable.
        const QString json = QString::fromUtf8(QJsonDocument(payload).toJson(QJsonDocument::Compact));
        const QByteArray body =
            QJsonDocument(QJsonObject{{"data", DataEncodeRepository().customEncode(json)}})
                .toJson(QJsonDocument::Compact);
        return send(url, body, "application/json");
    }

    // Names and values are percent-encoded so that their own separators cannot split a field:
    // a=1&b=2 inside a value travels as a%3D1%26b%3D2. With no fields the body stays null, and
    // send() would then make a GET.
    Answer form(const QString& url, const QList<QPair<QString, QString>>& fields) {
        QByteArray body;
        for (const auto& [name, value] : fields) {
            if (!body.isEmpty())
                body += '&';
            body += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
        }
        return send(url, body, "application/x-www-form-urlencoded");
    }

private:
    // The parameters are taken by value because a coroutine can outlive its caller's references;
    // the copies live in its own frame.
    QCoro::Task<Answer> exchange(QNetworkRequest request, QByteArray body) {
        QNetworkReply* reply = body.isNull() ? m_http.get(request) : m_http.post(request, body);
        co_await reply;
        // Deletion waits until control is back in the event loop, so the reply can still be read
        // in the next statement.
        reply->deleteLater();
        co_return Answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll(),
                         reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()};
    }

    QNetworkAccessManager m_http;
};

// The same name gives the same id, which lets a test come back as a known device: "device-a"
// becomes "ZGV2aWNlLWE=".
QString deviceIdOf(const QString& name) {
    return QString::fromLatin1(name.toUtf8().toBase64());
}

} // namespace

// Qt Test runs init() and cleanup() around each test function, and around each data row of
// pictures(). The temporary directory is declared before the portal, so it is destroyed after the
// process object that uses it.
class TestDevportalWeb : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    PortalProcess m_portal;
    Client m_client;

    // A leading slash in the path is kept: "/playlists" gives api//playlists and "playlists" gives
    // api/playlists. The tests use both forms on purpose.
    QString api(const QString& path) const { return m_portal.base + QStringLiteral("api/") + path; }
    QString page() const { return m_portal.base + QStringLiteral("manage/playlists/"); }

    // The first call for a name registers the device, and later calls return its current state. A
    // refused request or an answer that cannot be decoded gives an empty object, so the caller's
    // checks then fail on missing values.
    QJsonObject authenticate(const QString& device) {
        const Answer answer = m_client.api(
            api("authenticate"),
            {{"app_device_id", deviceIdOf(device)}, {"app_type", "Windows"}, {"version", "1.0.0"}});
        if (answer.status != 200)
            return {};
        const QString data = QJsonDocument::fromJson(answer.body).object().value("data").toString();
        return DataEncodeRepository().customDecode(data).value_or(QJsonValue()).toObject();
    }

    // Keeps the order of the answer, so comparisons with a list also check the order of the
    // playlists.
    QStringList playlistNames(const QJsonObject& authenticated) {
        QStringList names;
        for (const QJsonValue& entry : authenticated.value("urls").toArray())
            names.append(entry.toObject().value("name").toString());
        return names;
    }

    // One shape serves three requests: an empty id adds a playlist, an existing id changes it, and
    // the delete address uses the id while the name is left empty.
    QJsonObject playlistRequest(const QString& device, const QString& mac, const QString& id,
                                const QString& name) {
        return {{"app_device_id", deviceIdOf(device)},
                {"playlist_id", id},
                {"playlist_name", name},
                {"playlist_url", "http://127.0.0.1:9/" + name + ".m3u"},
                {"playlist_type", "general"},
                {"app_type", "Windows"},
                {"version", "1.0.0"},
                {"mac_address", mac}};
    }

private Q_SLOTS:
    void init() {
        QVERIFY(m_dir.isValid());
        QVERIFY(m_portal.start(m_dir.filePath(QStringLiteral("portal"))));
    }

    void cleanup() {
        // The program must have ended before its data directory is removed, or it could still hold
        // or write files there.
        m_portal.stop();
        QDir(m_dir.filePath(QStringLiteral("portal"))).removeRecursively();
    }

    void newDeviceGetsIdentityAndStarterPlaylists() {
        const QJsonObject first = authenticate("device-a");
        QVERIFY(QRegularExpression("^[0-9a-f]{2}(:[0-9a-f]{2}){5}$")
                    .match(first.value("mac_address").toString())
                    .hasMatch());
        QVERIFY(QRegularExpression("^[0-9]{6}$").match(first.value("device_key").toString()).hasMatch());
        const QJsonObject windows = first.value("windows").toObject();
        QVERIFY(windows.value("version").isString());
        QVERIFY(windows.value("link").isString());
        QVERIFY(windows.value("sha256").isString());
        QVERIFY(first.contains("tmdbKey"));
        QCOMPARE(first.value("parent_synced").toString(), QStringLiteral("0"));
        // The starter playlist is the one start() passes on the command line.
        QCOMPARE(playlistNames(first), QStringList{"Demo"});
        const QJsonObject entry = first.value("urls").toArray().first().toObject();
        QCOMPARE(entry.value("url").toString(), QStringLiteral("http://127.0.0.1:9/demo.m3u"));
        QCOMPARE(entry.value("is_protected").toString(), QStringLiteral("0"));

        // The second request must find the stored device instead of creating a new one, while
        // another name must get a different MAC address.
        const QJsonObject again = authenticate("device-a");
        QCOMPARE(again.value("mac_address"), first.value("mac_address"));
        QCOMPARE(again.value("device_key"), first.value("device_key"));
        const QJsonObject other = authenticate("device-b");
        QVERIFY(other.value("mac_address") != first.value("mac_address"));

        // Garbage is refused, not answered with a device.
        QCOMPARE(
            m_client.send(api("authenticate"), "{\"data\":\"not scrambled!\"}", "application/json").status,
            400);
        // An empty literal is not null, so this is a POST without content, not a GET.
        QCOMPARE(m_client.send(api("authenticate"), "", "application/json").status, 400);
    }

    // Locally administered unicast: first byte x2, x6, xA or xE, never a multicast address.
    void newMacAddressesAreLocalUnicast() {
        // One good address would prove little: if the two low bits were left to chance, one
        // address in four would still pass.
        for (int i = 0; i < 2000; ++i) {
            const QString mac = PortalDatabase::newMacAddress();
            QVERIFY2(QRegularExpression("^[0-9a-f]{2}(:[0-9a-f]{2}){5}$").match(mac).hasMatch(),
                     qPrintable(mac));
            const int first = mac.left(2).toInt(nullptr, 16);
            // The mask keeps the two lowest bits of the first byte. Bit 1 must be set (locally
            // administered) and bit 0 clear (unicast): a6 gives 2 and passes, a7 gives 3 and a4
            // gives 0, and both fail.
            QVERIFY2((first & 0x03) == 0x02, qPrintable(mac));
        }
    }

    void playlistAndPinRequests() {
        const QString mac = authenticate("device-a").value("mac_address").toString();

        // Both slash forms reach the same handler; the answer is the plain stored playlist.
        Answer added = m_client.api(api("/playlists"), playlistRequest("device-a", mac, "", "Sports"));
        QCOMPARE(added.status, 200);
        const QJsonObject sports = QJsonDocument::fromJson(added.body).object();
        QCOMPARE(sports.value("name").toString(), QStringLiteral("Sports"));
        const QString sportsId = sports.value("id").toString();
        QVERIFY(!sportsId.isEmpty());
        // Sending the id again renames the stored playlist. The list checked below must hold
        // "Sport" in place of "Sports", not both.
        added = m_client.api(api("playlists"), playlistRequest("device-a", mac, sportsId, "Sport"));
        QCOMPARE(added.status, 200);
        QCOMPARE(playlistNames(authenticate("device-a")), (QStringList{"Demo", "Sport"}));

        // The PIN, sent with the form body the way a browser would; the device then counts as synced.
        const QString pinPayload =
            QString::fromUtf8(QJsonDocument(QJsonObject{{"app_device_id", deviceIdOf("device-a")},
                                                        {"mac_address", mac},
                                                        {"parent_control", "1234"},
                                                        {"app_type", "Windows"},
                                                        {"version", "1.0.0"}})
                                  .toJson(QJsonDocument::Compact));
        // The payload is scrambled as for the JSON requests, but travels as a form field named
        // data.
        const Answer pin = m_client.form(api("/parent-control/update"),
                                         {{"data", DataEncodeRepository().customEncode(pinPayload)}});
        QCOMPARE(pin.status, 200);
        QCOMPARE(authenticate("device-a").value("parent_synced").toString(), QStringLiteral("1"));

        const Answer deleted =
            m_client.api(api("/playlists/delete"), playlistRequest("device-a", mac, sportsId, ""));
        QCOMPARE(deleted.status, 200);
        QCOMPARE(QJsonDocument::fromJson(deleted.body).object().value("status").toBool(), true);
        QCOMPARE(playlistNames(authenticate("device-a")), QStringList{"Demo"});
        // The playlist is already gone, so repeating the same request must report 404 instead of a
        // second success.
        QCOMPARE(
            m_client.api(api("/playlists/delete"), playlistRequest("device-a", mac, sportsId, "")).status,
            404);
    }

    // One device never reaches another's playlists or PIN.
    void foreignDevicesAreRefused() {
        const QJsonObject a = authenticate("device-a");
        const QString macA = a.value("mac_address").toString();
        const QString macB = authenticate("device-b").value("mac_address").toString();
        const QString demoA = a.value("urls").toArray().first().toObject().value("id").toString();

        // Two kinds of refusal are told apart here. A device id that does not belong to the MAC
        // address gives 403; a matching pair that names another device's playlist gives 404.
        QCOMPARE(m_client.api(api("/playlists"), playlistRequest("device-b", macA, "", "Intruder")).status,
                 403);
        // This device has never authenticated, so its id is unknown although the MAC address is
        // real.
        QCOMPARE(m_client.api(api("/playlists"), playlistRequest("device-x", macA, "", "Intruder")).status,
                 403);
        QCOMPARE(m_client.api(api("/playlists"), playlistRequest("device-b", macB, demoA, "Hijacked")).status,
                 404);
        QCOMPARE(m_client.api(api("/playlists/delete"), playlistRequest("device-b", macB, demoA, "")).status,
                 404);
        // Same playlist id as in the request before, but now with the wrong MAC address: the
        // mismatched pair decides the answer, so it is 403 and not 404.
        QCOMPARE(m_client.api(api("/playlists/delete"), playlistRequest("device-b", macA, demoA, "")).status,
                 403);
        const QJsonObject pin{
            {"app_device_id", deviceIdOf("device-b")}, {"mac_address", macA}, {"parent_control", "0000"}};
        QCOMPARE(m_client.api(api("/parent-control/update"), pin).status, 403);

        // The status codes alone would not show that nothing was changed, so the first device's
        // state is read again.
        const QJsonObject after = authenticate("device-a");
        QCOMPARE(playlistNames(after), QStringList{"Demo"});
        QCOMPARE(after.value("parent_synced").toString(), QStringLiteral("0"));
    }

    void webPageManagesPlaylists() {
        const QJsonObject device = authenticate("device-a");
        // The API hands out lower-case addresses; typing one in capitals checks that the page
        // accepts either case.
        const QString mac = device.value("mac_address").toString().toUpper();
        const QString key = device.value("device_key").toString();

        const Answer empty = m_client.send(page(), QByteArray(), {});
        QCOMPARE(empty.status, 200);
        QVERIFY(empty.body.contains("<form"));
        QVERIFY(!empty.body.contains("Demo"));

        // Device keys are six digits, so this seven-character value cannot match a real key by
        // chance. The page reports the failure in its text and still answers 200.
        const Answer wrong = m_client.form(page(), {{"mac", mac}, {"key", "000000x"}, {"action", "list"}});
        QCOMPARE(wrong.status, 200);
        QVERIFY(wrong.body.contains("Unknown MAC address or device key."));
        QVERIFY(!wrong.body.contains("Demo"));

        const QString hostile = QStringLiteral("<script>alert(1)</script> & \"quotes\"");
        const Answer added = m_client.form(page(), {{"mac", mac},
                                                    {"key", key},
                                                    {"action", "add"},
                                                    {"name", hostile},
                                                    {"url", "http://127.0.0.1:9/x.m3u?a=1&b=2"}});
        QCOMPARE(added.status, 200);
        QVERIFY(added.body.contains("Playlist added."));
        // A missing raw tag could also mean that the name was dropped, so the escaped form must be
        // present as well.
        QVERIFY(!added.body.contains("<script>alert"));
        QVERIFY(added.body.contains("&lt;script&gt;alert(1)&lt;/script&gt; &amp; &quot;quotes&quot;"));
        QVERIFY(added.body.contains("http://127.0.0.1:9/x.m3u?a=1&amp;b=2"));

        // The API returns the name exactly as it was entered; the escaping belongs to the page,
        // not to the stored value.
        const QJsonObject seen = authenticate("device-a");
        QCOMPARE(playlistNames(seen), (QStringList{"Demo", hostile}));
        // Added playlists come after the existing ones, so the last entry is the new one.
        const QString newId = seen.value("urls").toArray().last().toObject().value("id").toString();

        const Answer edited = m_client.form(page(), {{"mac", mac},
                                                     {"key", key},
                                                     {"action", "edit"},
                                                     {"id", newId},
                                                     {"name", "Movies"},
                                                     {"url", "http://127.0.0.1:9/movies.m3u"}});
        QVERIFY(edited.body.contains("Playlist saved."));
        QCOMPARE(playlistNames(authenticate("device-a")), (QStringList{"Demo", "Movies"}));

        const Answer deleted =
            m_client.form(page(), {{"mac", mac}, {"key", key}, {"action", "delete"}, {"id", newId}});
        QVERIFY(deleted.body.contains("Playlist deleted."));
        QCOMPARE(playlistNames(authenticate("device-a")), QStringList{"Demo"});

        // Another device's credentials cannot touch this device's playlist.
        const QJsonObject other = authenticate("device-b");
        // This list was read before the edit and the deletion, but its first entry is the starter
        // playlist, which neither of them touched.
        const QString demoId = seen.value("urls").toArray().first().toObject().value("id").toString();
        const Answer foreign = m_client.form(page(), {{"mac", other.value("mac_address").toString()},
                                                      {"key", other.value("device_key").toString()},
                                                      {"action", "delete"},
                                                      {"id", demoId}});
        QVERIFY(foreign.body.contains("could not be deleted"));
        QCOMPARE(playlistNames(authenticate("device-a")), QStringList{"Demo"});
    }

    void restartKeepsDevicesAndPlaylists() {
        const QJsonObject before = authenticate("device-a");
        const QString mac = before.value("mac_address").toString();
        QCOMPARE(m_client.api(api("/playlists"), playlistRequest("device-a", mac, "", "Kept")).status, 200);

        // The same data directory is used again, but the port may differ. api() reads the base
        // address at each call, so the requests below reach the new process.
        m_portal.stop();
        QVERIFY(m_portal.start(m_dir.filePath(QStringLiteral("portal"))));

        const QJsonObject after = authenticate("device-a");
        QCOMPARE(after.value("mac_address"), before.value("mac_address"));
        QCOMPARE(after.value("device_key"), before.value("device_key"));
        QCOMPARE(playlistNames(after), (QStringList{"Demo", "Kept"}));
    }

    // Pictures in the format asked for, at the size of their kind, named with its extension in
    // every list; an id always gets the same picture, and not every id the same one.
    void pictures_data() {
        // Each row gives the extra program options and what they must lead to. The magic column
        // holds the first bytes of the body, which show the real format independently of the
        // declared content type.
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("magic");
        QTest::newRow("svg by default") << QStringList() << "svg" << QByteArray("image/svg+xml")
                                        << QByteArray("<svg ");
        QTest::newRow("jpeg") << QStringList{"--pictures", "jpeg"} << "jpg" << QByteArray("image/jpeg")
                              << QByteArray("\xFF\xD8\xFF");
        // A hex escape runs on through any hex digits that follow. Here P and the backslash end
        // the two escapes, so the literal need not be split.
        QTest::newRow("png") << QStringList{"--pictures", "png"} << "png" << QByteArray("image/png")
                             << QByteArray("\x89PNG\r\n\x1A\n");
    }
    void pictures() {
        QFETCH(QStringList, options);
        QFETCH(QString, extension);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, magic);
        // The picture format is chosen at program start, so each row needs its own portal. It runs
        // beside the one from init(), with its own port and data directory.
        PortalProcess portal;
        QVERIFY(portal.start(m_dir.filePath(QStringLiteral("pictures-") + extension), options));
        // A failed check returns from the function at once; the guard stops this portal on that
        // path too.
        const auto stop = qScopeGuard([&portal] { portal.stop(); });
        const QString panel = portal.base + "player_api.php?username=demo&password=demo&action=";

        QStringList extensions;
        for (const char* list : {"get_live_streams", "get_vod_streams", "get_series"}) {
            const Answer answer = m_client.send(panel + list, QByteArray(), {});
            QCOMPARE(answer.status, 200);
            const QRegularExpression address(QStringLiteral("images/(\\w+)/(\\d+)\\.(\\w+)\""));
            for (const QRegularExpressionMatch& match : address.globalMatch(QString::fromUtf8(answer.body)))
                extensions.append(match.captured(3));
        }
        // Without a minimum count, the next comparison would also pass for lists with no pictures
        // at all, as 0 equals 0.
        QVERIFY(extensions.size() > 60);
        // The filter keeps exact matches of the expected extension, so equal sizes mean that no
        // address has a different one.
        QCOMPARE(extensions.filter(QRegularExpression("^" + extension + "$")).size(), extensions.size());

        const auto picture = [&](const QString& path) {
            return m_client.send(portal.base + path, QByteArray(), {});
        };
        const QList<std::tuple<QString, QSize>> kinds{
            {"poster", {300, 450}}, {"cover", {300, 450}}, {"backdrop", {640, 360}},
            {"episode", {640, 360}}, {"logo", {256, 256}}};
        for (const auto& [kind, size] : kinds) {
            const Answer shown = picture("images/" + kind + "/1000001." + extension);
            QCOMPARE(shown.status, 200);
            QCOMPARE(shown.contentType, contentType);
            QVERIFY2(shown.body.startsWith(magic), shown.body.left(16).toHex().constData());
            // QImage reads SVG only where an extra plugin is installed, so the pixel size is
            // checked for the JPEG and PNG rows.
            if (extension != QLatin1String("svg"))
                QCOMPARE(QImage::fromData(shown.body).size(), size);
            // A second request must return identical bytes, so the picture may not depend on time
            // or chance.
            QCOMPARE(picture("images/" + kind + "/1000001." + extension).body, shown.body);
        }
        // The set merges equal pictures. Some of the eight ids may share one, but at least two
        // different pictures must remain.
        QSet<QByteArray> posters;
        for (int id = 1000001; id <= 1000008; ++id)
            posters.insert(picture("images/poster/" + QString::number(id) + "." + extension).body);
        QVERIFY(posters.size() > 1);

        const QString other = extension == QLatin1String("png") ? "jpg" : "png";
        // In order: a format this portal was not started with, an unknown extension, no extension,
        // a hyphen in the kind, and an underscore in the number.
        const QStringList refused{"images/poster/1000001." + other, "images/poster/1000001.gif",
                                  "images/poster/1000001", "images/post-er/1000001." + extension,
                                  "images/poster/10_01." + extension};
        for (const QString& path : refused)
            QVERIFY2(picture(path).status == 404, qPrintable(path));
    }

    void unknownPictureFormatIsRefused() {
        DevPortalOptions options;
        QString error;
        // The message must name the option, so that a user can tell which argument was wrong. The
        // same objects are then used again, and a valid value must still be accepted after the
        // failure.
        QVERIFY(!DevPortalOptions::parse({"--data", "d", "--pictures", "gif"}, options, error));
        QVERIFY2(error.contains("--pictures"), qPrintable(error));
        QVERIFY(DevPortalOptions::parse({"--data", "d", "--pictures", "png"}, options, error));
        QCOMPARE(options.pictures, PanelImages::Format::png);
    }

    void logShowsRequestsButNoSecrets() {
        const QJsonObject device = authenticate("device-a");
        const QString key = device.value("device_key").toString();
        // The requests up to the stop carry secrets in two places: the device key in a form body,
        // the password and the API key in the query string.
        m_client.form(page(),
                      {{"mac", device.value("mac_address").toString()}, {"key", key}, {"action", "list"}});
        m_client.send(m_portal.base + "player_api.php?username=someone&password=secret-word", QByteArray(),
                      {});
        const Answer cast = m_client.send(
            m_portal.base + "3/movie/550/credits?api_key=" + PortalProcess::tmdbKey + "&language=en-US",
            QByteArray(), {});
        QCOMPARE(cast.status, 200);
        // The log is filled only by stop(), so the process has to end before the checks. The later
        // stop in cleanup() finds nothing left to read.
        m_portal.stop();
        QVERIFY2(m_portal.log.contains("POST /api/authenticate 200"), m_portal.log.constData());
        QVERIFY(m_portal.log.contains("POST /manage/playlists/ 200"));
        QVERIFY(!m_portal.log.contains(key.toLatin1()));
        QVERIFY(!m_portal.log.contains("secret-word"));
        // The status follows the path directly, so the query string with the key is not part of
        // the logged line.
        QVERIFY(m_portal.log.contains("GET /3/movie/550/credits 200"));
        QVERIFY(!m_portal.log.contains(PortalProcess::tmdbKey));
    }
};

// A core application without a display is enough for the processes, the network and decoding
// images in memory.
QTEST_GUILESS_MAIN(TestDevportalWeb)
#include "test_devportal_web.moc"
