/*
 * Runs the program's start-up against a portal on loopback and checks what reaches the device
 * session, the storage and the playlist store. Most tests make a FakePortal, call build() to
 * create the object graph that talks to it, write the answer, then call runLoad() and read the
 * results. The demo portal is used once, and a closed port serves where no portal may answer.
 * build() has to come before the accessors, because they dereference m_root, which cleanup()
 * empties after each test. The last tests need no portal and check how a device id is found,
 * parsed and stored.
 */
#include "data/portal/device_identity.h"
#include "data/storage/storage_keys.h"
#include "dev_portal_server.h"
#include "portal_api.h"
#include "portal_database.h"
#include "support/test_composition.h"

#include <QCoroTask>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A portal whose authenticate answer the test writes; it records every request it receives.
class FakePortal {
public:
    // The handlers capture `this` and read `status` and `answer` when a request arrives, not when
    // the route is made. A test may therefore change both after build(), even between two
    // attempts, but the object must not move while the server runs.
    FakePortal() {
        const auto record = [this](const QString& path) {
            return [this, path](const QHttpServerRequest& request) {
                // Counted before the status is looked at, so attempts that are answered with an
                // error count as well.
                ++hits[path];
                const QString data =
                    QJsonDocument::fromJson(request.body()).object().value("data").toString();
                // The client sends a JSON object whose `data` text holds the encoded payload. A
                // body that does not decode is recorded as an empty object, so `payloads` grows in
                // step with `hits`.
                payloads[path].append(
                    DataEncodeRepository().customDecode(data).value_or(QJsonValue()).toObject());
                // An error status applies to both routes and is sent without a body.
                if (status != 200)
                    return QHttpServerResponse(QHttpServerResponse::StatusCode(status));
                // The PIN route gets a plain, unencoded object; only the authenticate answer is
                // wrapped in `data`.
                if (path != QLatin1String("authenticate"))
                    return QHttpServerResponse(QJsonObject{{"status", true}});
                const QString json = QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact));
                return QHttpServerResponse(QJsonObject{{"data", DataEncodeRepository().customEncode(json)}});
            };
        };
        http.route("/api/authenticate", QHttpServerRequest::Method::Post, record("authenticate"));
        // The double slash is part of the path this route matches. With a single slash the PIN
        // request would miss the handler and hits["pin"] would stay 0.
        http.route("/api//parent-control/update", QHttpServerRequest::Method::Post, record("pin"));
        // Port 0 lets the system pick a free port, so the tests need no fixed one. build() puts
        // the chosen number into the API address.
        port = http.listen(QHostAddress::LocalHost, 0);
    }

    QHttpServer http;
    quint16 port = 0;
    int status = 200;
    QJsonObject answer;
    // Both maps are keyed by the label given to record(), "authenticate" or "pin", not by the URL
    // path.
    QHash<QString, int> hits;
    // Decoded requests in order of arrival, so first() is the earliest and last() the most recent.
    QHash<QString, QList<QJsonObject>> payloads;
};

QJsonObject playlistJson(const QString& id, const QString& name, const QString& url) {
    return {{"id", id}, {"name", name}, {"url", url}, {"is_protected", "0"}};
}

// Addresses on a closed loopback port: not a panel, so selection loads them as M3U lists.
QString unreachable(const QString& name) {
    return QStringLiteral("http://127.0.0.1:9/%1.m3u").arg(name);
}

} // namespace

class TestPortalClient : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by one test are still there for the next.
    // Each test uses its own names inside it.
    QTemporaryDir m_dir;
    std::unique_ptr<TestComposition> m_root;
    // Both counters follow signals of the current graph and start again from 0 in build().
    int m_homeShown = 0;
    int m_noConnection = 0;

    // The program's graph talking to the portal at `apiUrl`, as a device with a fixed id.
    void build(const QString& apiUrl, const QString& appVersion = QStringLiteral("1.0.9")) {
        // Destroys the old graph before the new one is made. With the assignment alone, the new
        // graph would be constructed while the old one still existed.
        m_root.reset();
        // These settings are what the tests later compare with: the app version decides whether an
        // update is seen, and "configured-key" must survive unless the portal sends a key of its
        // own.
        m_root = std::make_unique<TestComposition>(QHash<QString, QString>{
            {"API_URL", apiUrl}, {"APP_VERSION", appVersion}, {"TMDB_KEY", "configured-key"}});
        // Set before any load, so the id in the requests is predictable and does not depend on the
        // machine.
        device().setDeviceId(QStringLiteral("00:1A:2B:3C:4D:5E"));
        m_homeShown = 0;
        m_noConnection = 0;
        // The flow is a new object after each build, so the connections have to be made again
        // here.
        connect(&flow(), &StartupFlow::homeScreenRequested, this, [this] { ++m_homeShown; });
        connect(&flow(), &StartupFlow::noConnectionRequested, this, [this] { ++m_noConnection; });
    }
    void build(const FakePortal& portal) {
        // The base address ends in a slash; see the path of the PIN route in FakePortal.
        build(QStringLiteral("http://127.0.0.1:%1/api/").arg(portal.port));
    }

    // This and the next accessors return references into m_root. They end with the next build() or
    // cleanup(), so don't keep one across either.
    StorageRepository& storage() { return m_root->services().storage; }
    PlaylistRepository& repository() { return m_root->services().playlists; }
    DeviceSession& device() { return m_root->services().device; }
    StartupFlow& flow() { return m_root->services().startupFlow; }
    PlaylistStore& playlistStore() { return m_root->services().playlistStore; }

    // Waits in a local event loop, which also lets a portal living in this same thread answer the
    // requests. A plain blocking wait would never get a reply.
    void runLoad() { QCoro::waitFor(flow().load()); }

    // A complete answer that leads to the home screen with no side effects: the announced version
    // equals the default app version, so there is no update, and `parent_synced` is "1", so no PIN
    // is sent. Tests replace or remove single members of it.
    QJsonObject baseAnswer() const {
        return {{"mac_address", "0a:1b:2c:3d:4e:5f"},
                {"device_key", "654321"},
                {"windows", QJsonObject{{"version", "1.0.9"}, {"link", "http://127.0.0.1:9/setup.deb"}}},
                {"parent_synced", "1"},
                {"urls", QJsonArray{playlistJson("11", "First", unreachable("first")),
                                    playlistJson("12", "Second", unreachable("second"))}}};
    }

private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }
    // Runs after a failed test too, so no graph is carried over into the next one. The test's
    // local portal is already gone by then.
    void cleanup() { m_root.reset(); }

    // The real demo portal, in-process: first contact registers the device.
    void authenticateWithTheDemoPortal() {
        DevPortalOptions options;
        options.dataDir = m_dir.filePath(QStringLiteral("portal"));
        options.playlists = {{"Demo panel", unreachable("demo")}, {"News", unreachable("news")}};
        DevPortalServer server(options);
        QVERIFY(PortalApi::install(server));
        QVERIFY(server.listen() != 0);
        build(server.baseUrl() + QStringLiteral("api/"));
        // Attached before the load, since the request for the first playlist's contents is made as
        // part of it.
        QSignalSpy contents(&m_root->services().contentStore, &ContentStore::contentsRequested);

        runLoad();

        // The portal chooses these values, so only their form can be checked here: six lower-case
        // hex pairs and six digits.
        QVERIFY(QRegularExpression("^[0-9a-f]{2}(:[0-9a-f]{2}){5}$").match(device().macAddress()).hasMatch());
        QVERIFY(QRegularExpression("^[0-9]{6}$").match(device().deviceKey()).hasMatch());
        QCOMPARE(storage().getCoreData(StorageKeys::macAddress), device().macAddress());
        QCOMPARE(storage().getCoreData(StorageKeys::deviceKey), device().deviceKey());
        QCOMPARE(device().tmdbKey(), QStringLiteral("configured-key"));
        QVERIFY(!device().hasUpdate());

        const QList<PlayListModel>& playlists = playlistStore().playlists();
        QCOMPARE(playlists.size(), 2);
        QCOMPARE(playlists.at(0).name, QStringLiteral("Demo panel"));
        // No recent playlist is stored yet, so the first one in the list is selected, and its id
        // is saved as the recent one.
        QCOMPARE(playlistStore().selectedPlaylistId(), playlists.at(0).id);
        QCOMPARE(storage().getCoreData(StorageKeys::recentPlaylistId), playlists.at(0).id);
        QCOMPARE(
            QJsonDocument::fromJson(storage().getCoreData(StorageKeys::playlists).toUtf8()).array().size(),
            2);
        // The home request may come after load() has finished, hence the retrying comparison.
        QTRY_COMPARE(m_homeShown, 1);
        QCOMPARE(contents.size(), 1);
        QCOMPARE(contents.first().at(1).toString(), unreachable("demo"));
        QVERIFY(m_root->services().panel.isM3u());
        QCOMPARE(flow().stage(), StartupFlow::Stage::Home);

        // The portal did not hold a PIN, so the default lock code was sent and stored (hashed).
        PortalDatabase db(options.dataDir, {});
        QVERIFY(db.open());
        // The portal files the device under the Base64 form of its id, not the plain text, so the
        // lookup needs the same conversion.
        const QString sentId = QString::fromLatin1(device().deviceId().toUtf8().toBase64());
        const std::optional<PortalDevice> registered = db.deviceById(sentId);
        QVERIFY(registered.has_value());
        QVERIFY(registered->pinSynced);
        QVERIFY(db.checkPin(registered->rowId, QStringLiteral("9263")));
        // Shows that the check above passed because of the code and not because any PIN is
        // accepted.
        QVERIFY(!db.checkPin(registered->rowId, QStringLiteral("0000")));

        // The next start: same identity, and the recent playlist is selected again.
        const QString mac = device().macAddress();
        // Replaces the first playlist's id saved by the first run. Otherwise selecting by the
        // recent id and falling back to the first entry would look the same.
        storage().saveCoreData(StorageKeys::recentPlaylistId, playlistStore().playlists().at(1).id);
        runLoad();
        QCOMPARE(device().macAddress(), mac);
        QCOMPARE(playlistStore().selectedPlaylistId(), playlistStore().playlists().at(1).id);
        QCOMPARE(contents.last().at(1).toString(), unreachable("news"));
    }

    void updateCheck_data() {
        QTest::addColumn<QString>("appVersion");
        QTest::addColumn<QJsonValue>("announced");
        QTest::addColumn<bool>("hasUpdate");
        QTest::newRow("older app") << "1.0.9" << QJsonValue("1.1.0") << true;
        QTest::newRow("same version") << "1.1.0" << QJsonValue("1.1.0") << false;
        QTest::newRow("newer app") << "1.2.0" << QJsonValue("1.1.0") << false;
        QTest::newRow("empty announcement") << "1.0.9" << QJsonValue("") << false;
        // Undefined marks the row in which the `version` member is left out altogether, unlike the
        // empty text in the row before.
        QTest::newRow("absent announcement") << "1.0.9" << QJsonValue(QJsonValue::Undefined) << false;
    }

    void updateCheck() {
        QFETCH(QString, appVersion);
        QFETCH(QJsonValue, announced);
        QFETCH(bool, hasUpdate);
        FakePortal portal;
        build(QStringLiteral("http://127.0.0.1:%1/api/").arg(portal.port), appVersion);
        portal.answer = baseAnswer();
        QJsonObject windows{{"link", "http://127.0.0.1:9/setup.deb"}, {"sha256", "ab12"}};
        if (!announced.isUndefined())
            windows.insert("version", announced);
        // Replaces the whole object of baseAnswer(), so only the members set here are announced.
        portal.answer.insert("windows", windows);
        QSignalSpy announcement(&device(), &DeviceSession::updateChanged);

        runLoad();

        QCOMPARE(device().hasUpdate(), hasUpdate);
        // toString() of an undefined value is empty, so the absent and the empty announcement
        // expect the same result.
        QCOMPARE(device().latestVersion(), announced.toString());
        QCOMPARE(device().updateLink(), QStringLiteral("http://127.0.0.1:9/setup.deb"));
        QCOMPARE(device().updateSha256(), QStringLiteral("ab12"));
        // The signal comes exactly once per load, also when there is no update to offer.
        QCOMPARE(announcement.size(), 1);
    }

    void answerMembers_data() {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<QString>("tmdbKey");
        QTest::addColumn<int>("pinRequests");
        // Each row states what differs from baseAnswer(), the TMDB key expected afterwards and the
        // number of PIN requests.
        QTest::newRow("synced, no key member") << QJsonObject{} << "configured-key" << 0;
        QTest::newRow("null key kept") << QJsonObject{{"tmdbKey", QJsonValue::Null}} << "configured-key" << 0;
        QTest::newRow("portal key") << QJsonObject{{"tmdbKey", "portal-key"}} << "portal-key" << 0;
        QTest::newRow("not synced") << QJsonObject{{"parent_synced", "0"}} << "configured-key" << 1;
        // The flag counts as set both as the text "1" and as the number 1; "0" in the row before
        // leads to one PIN request.
        QTest::newRow("synced as number") << QJsonObject{{"parent_synced", 1}} << "configured-key" << 0;
    }

    void answerMembers() {
        QFETCH(QJsonObject, changes);
        QFETCH(QString, tmdbKey);
        QFETCH(int, pinRequests);
        FakePortal portal;
        build(portal);
        portal.answer = baseAnswer();
        for (auto it = changes.begin(); it != changes.end(); ++it)
            portal.answer.insert(it.key(), it.value());

        runLoad();

        QCOMPARE(device().tmdbKey(), tmdbKey);
        // value() gives 0 for a label that was never hit, which is the expected count for the
        // synced rows.
        QCOMPARE(portal.hits.value("pin"), pinRequests);
        QVERIFY(!playlistStore().selectedPlaylistId().isEmpty());
        QCOMPARE(device().deviceKey(), QStringLiteral("654321"));
    }

    void missingSyncFlagSendsThePinOnEveryStart() {
        FakePortal portal;
        build(portal);
        portal.answer = baseAnswer();
        portal.answer.remove("parent_synced");
        // A stored code must be sent in place of the default one.
        storage().saveCoreData(StorageKeys::lockCode, QStringLiteral("4711"));

        runLoad();
        runLoad();

        QCOMPARE(portal.hits.value("pin"), 2);
        // The request of the second start. It happens although the portal accepted the first,
        // because the missing flag in the answer decides anew at each start.
        const QJsonObject sent = portal.payloads.value("pin").last();
        QCOMPARE(sent.value("parent_control").toString(), QStringLiteral("4711"));
        // The address the portal assigned in its answer, not the device id set in build().
        QCOMPARE(sent.value("mac_address").toString(), QStringLiteral("0a:1b:2c:3d:4e:5f"));
        QCOMPARE(sent.value("app_type").toString(), QStringLiteral("Windows"));
        QCOMPARE(sent.value("version").toString(), QStringLiteral("1.0.9"));
        const QJsonObject authenticate = portal.payloads.value("authenticate").first();
        // The Base64 form of 00:1A:2B:3C:4D:5E: "00:" becomes MDA6, "1A:" becomes MUE6, and the
        // last two characters "5E" become NUU= with padding.
        QCOMPARE(authenticate.value("app_device_id").toString(), QStringLiteral("MDA6MUE6MkI6M0M6NEQ6NUU="));
    }

    void emptyUrlsPublishAnEmptyList() {
        FakePortal portal;
        build(portal);
        portal.answer = baseAnswer();
        portal.answer.insert("urls", QJsonArray());

        runLoad();

        // An empty list is a valid answer and is stored as such, so the flow ends in NoPlaylist
        // and not in NoConnection.
        QCOMPARE(storage().getCoreData(StorageKeys::playlists), QStringLiteral("[]"));
        QVERIFY(playlistStore().playlists().isEmpty());
        QVERIFY(playlistStore().selectedPlaylistId().isEmpty());
        QCOMPARE(m_homeShown, 0);
        QCOMPARE(flow().stage(), StartupFlow::Stage::NoPlaylist);
        QCOMPARE(device().macAddress(), QStringLiteral("0a:1b:2c:3d:4e:5f"));
    }

    // Without portal and without cache: three attempts, then the dialog; each retry allows three more.
    void portalDownWithoutCache_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QJsonObject>("answer");
        QTest::newRow("server error") << 500 << QJsonObject();
        // This answer and the next arrive with status 200 but lack a usable `windows.version`, so
        // they count as failed attempts just like a server error.
        QTest::newRow("no windows object")
            << 200 << QJsonObject{{"mac_address", "aa:bb:cc:dd:ee:ff"}, {"urls", QJsonArray()}};
        QTest::newRow("version not a text")
            << 200 << QJsonObject{{"windows", QJsonObject{{"version", 110}}}, {"urls", QJsonArray()}};
    }

    void portalDownWithoutCache() {
        QFETCH(int, status);
        QFETCH(QJsonObject, answer);
        FakePortal portal;
        build(portal);
        portal.status = status;
        portal.answer = answer;

        runLoad();
        QCOMPARE(portal.hits.value("authenticate"), 3);
        QCOMPARE(m_noConnection, 1);
        QCOMPARE(flow().stage(), StartupFlow::Stage::NoConnection);
        QVERIFY(playlistStore().playlists().isEmpty());

        flow().retry();
        // retry() returns before its attempts are over, so the second dialog is awaited. By then
        // the count is 3 + 3 = 6.
        QTRY_COMPARE(m_noConnection, 2);
        QCOMPARE(portal.hits.value("authenticate"), 6);

        // Once the portal is back, the retry goes through.
        portal.status = 200;
        portal.answer = baseAnswer();
        flow().retry();
        QTRY_COMPARE_WITH_TIMEOUT(m_homeShown, 1, 5000);
        // One more request than before: the first attempt succeeds, so the other two are not made.
        QCOMPARE(portal.hits.value("authenticate"), 7);
    }

    void portalUnreachableUsesTheCache() {
        build(QStringLiteral("http://127.0.0.1:9/api/"));
        // The cache holds the same JSON shape as the `urls` member of a portal answer.
        storage().saveCoreData(
            StorageKeys::playlists,
            QString::fromUtf8(QJsonDocument(QJsonArray{playlistJson("5", "Cached", unreachable("cached"))})
                                  .toJson(QJsonDocument::Compact)));
        storage().saveCoreData(StorageKeys::macAddress, QStringLiteral("11:22:33:44:55:66"));
        storage().saveCoreData(StorageKeys::deviceKey, QStringLiteral("112233"));

        runLoad();

        // A usable cache replaces the dialog entirely, and the stored address and key become the
        // session's identity.
        QCOMPARE(m_noConnection, 0);
        QCOMPARE(device().macAddress(), QStringLiteral("11:22:33:44:55:66"));
        QCOMPARE(device().deviceKey(), QStringLiteral("112233"));
        QCOMPARE(playlistStore().selectedPlaylistId(), QStringLiteral("5"));
        QTRY_COMPARE(m_homeShown, 1);
    }

    void brokenCacheIsIgnored() {
        build(QStringLiteral("http://127.0.0.1:9/api/"));
        // The entry has no `url`, so the whole cache is refused and start-up goes on as if there
        // were none.
        storage().saveCoreData(StorageKeys::playlists, QStringLiteral("[{\"id\":1,\"name\":\"no url\"}]"));
        QVERIFY(!repository().loadLocalContents());
        runLoad();
        QVERIFY(playlistStore().playlists().isEmpty());
        QCOMPARE(m_noConnection, 1);
        QCOMPARE(m_homeShown, 0);
    }

    void getmacOutput_data() {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("mac");
        const QString header = QStringLiteral(
            "\r\nPhysical Address    Transport Name\r\n"
            "=================== ==========================================================\r\n");
        QTest::newRow("first adapter connected")
            << header + "00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{1B2C3D4E-0000-1111-2222-333344445555}\r\n"
            << "00:1A:2B:3C:4D:5E";
        // A disconnected adapter is passed over in favour of a later one, but a line with no
        // second column at all is accepted.
        QTest::newRow("first adapter disconnected")
            << header + "0A-0B-0C-0D-0E-0F   Media disconnected\r\n"
                        "00-1A-2B-3C-4D-5E   \\Device\\Tcpip_{1B2C3D4E-0000-1111-2222-333344445555}\r\n"
            << "00:1A:2B:3C:4D:5E";
        QTest::newRow("no second column") << header + "0A-0B-0C-0D-0E-0F\r\n"
                                          << "0A:0B:0C:0D:0E:0F";
        QTest::newRow("only disconnected adapters") << header + "0A-0B-0C-0D-0E-0F   Media disconnected\r\n"
                                                    << "";
        QTest::newRow("no adapters") << "No network adapters were found.\r\n"
                                     << "";
        QTest::newRow("empty") << ""
                               << "";
    }

    void getmacOutput() {
        QFETCH(QString, output);
        QFETCH(QString, mac);
        // The dashes of the output become colons; an empty result means that no usable adapter was
        // found.
        QCOMPARE(DeviceIdentity::parseGetmacOutput(output), mac);
    }

    void deviceIdFallbacks() {
        // A program that does not exist makes the getmac step fail, so the id has to come from the
        // files.
        const QString noProgram = m_dir.filePath(QStringLiteral("no-such-getmac"));
        QFile machineId(m_dir.filePath(QStringLiteral("machine-id")));
        QVERIFY(machineId.open(QIODevice::WriteOnly));
        machineId.write("{4c4c4544-0042-3510-8052-b4c04f4e4b32}\n");
        machineId.close();

        // The first path is missing and is passed over. The braces and the line break of the
        // second file do not reach the id.
        const DeviceIdentity fromMachineId(noProgram,
                                           {m_dir.filePath(QStringLiteral("missing")), machineId.fileName()});
        QCOMPARE(QCoro::waitFor(fromMachineId.compute()),
                 QStringLiteral("4c4c4544-0042-3510-8052-b4c04f4e4b32"));

        const DeviceIdentity random(noProgram, {m_dir.filePath(QStringLiteral("missing"))});
        const QString first = QCoro::waitFor(random.compute());
        QVERIFY(QRegularExpression("^[0-9a-f-]{36}$").match(first).hasMatch());
        // With no source left each call makes up a new id, which is why a computed id has to be
        // stored to stay the same.
        QVERIFY(first != QCoro::waitFor(random.compute()));
    }

    // A getmac on PATH is used once; the stored id is never recomputed.
    void deviceIdIsStoredOnce() {
        const QString bin = m_dir.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        // A failing QVERIFY in here leaves only the lambda; the failure is recorded but the test
        // runs on.
        const auto writeGetmac = [&](const QByteArray& mac) {
            QFile script(bin + QStringLiteral("/getmac"));
            QVERIFY(script.open(QIODevice::WriteOnly));
            // Two layers of escapes: `\\\\Device` here is `\\Device` in the script, which printf
            // prints as `\Device`. Likewise `\\n` reaches printf as `\n` and becomes a line break.
            script.write("#!/bin/sh\nprintf 'Physical Address    Transport Name\\n" + mac +
                         "   \\\\Device\\\\Tcpip_{X}\\n'\n");
            script.close();
            script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        };
        writeGetmac("00-11-22-33-44-55");
        const QByteArray oldPath = qgetenv("PATH");
        // Put in front, so this script is found before any other getmac on the machine.
        qputenv("PATH", bin.toLocal8Bit() + ':' + oldPath);

        build(QStringLiteral("http://127.0.0.1:9/api/"));
        const DeviceIdentity identity;
        const QString first = QCoro::waitFor(identity.storedId(storage()));
        QCOMPARE(first, QStringLiteral("00:11:22:33:44:55"));
        QCOMPARE(storage().getCoreData(StorageKeys::deviceId), QStringLiteral("00:11:22:33:44:55"));

        // From now on a fresh computation would give 66:77:88:99:AA:BB, so an unchanged id shows
        // that the stored one was used.
        writeGetmac("66-77-88-99-AA-BB");
        const QString again = QCoro::waitFor(identity.storedId(storage()));
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the changed PATH to later code.
        qputenv("PATH", oldPath);
        QCOMPARE(again, QStringLiteral("00:11:22:33:44:55"));
    }
};

QTEST_MAIN(TestPortalClient)
#include "test_portal_client.moc"
