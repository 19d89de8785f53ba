/*
 * Runs playlist handling against a local HTTP server that plays the panel: parsing playlist
 * records, deriving a panel account from a playlist address, logging in, and choosing and
 * publishing the selected playlist. Each test row gets a newly built composition, and the tests
 * reach its services through small accessors. Coroutines are driven to completion with
 * QCoro::waitFor, after which results are read from stores, storage, session and signal spies.
 * Table rows spell the server address as {panel}, since its port is known only once the server
 * listens. Rows that change the process time zone rely on the cleanup step to restore it.
 */
#include "data/records/play_list_model.h"
#include "data/storage/storage_keys.h"
#include "support/test_composition.h"

#include <QCoroTask>
#include <QFile>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <ctime>

namespace {

// A panel that knows one account and answers player_api.php logins at the root and under /panel/.
class FakePanel {
public:
    // The handler captures this and reads the fields on every request, so a test may change
    // password or status after construction and the next login sees it. For the same reason the
    // object has to stay where it was built. The answer is kept as raw bytes so that a test can
    // also serve something that is not JSON.
    explicit FakePanel(QByteArray loginAnswer) : answer(std::move(loginAnswer)) {
        const auto login = [this](const QHttpServerRequest& request) {
            // Counted before any check, so refused logins and error statuses count too; a value of
            // 0 proves that no login request reached these routes.
            ++logins;
            lastQuery = request.query();
            if (status != 200)
                return QHttpServerResponse(QHttpServerResponse::StatusCode(status));
            // Compared fully decoded: a password sent as p%26ss has to match p&ss. A mismatch is
            // still answered with status 200, and only auth 0 in the body tells of the refusal.
            if (request.query().queryItemValue("username", QUrl::FullyDecoded) != username ||
                request.query().queryItemValue("password", QUrl::FullyDecoded) != password)
                return QHttpServerResponse(QJsonObject{{"user_info", QJsonObject{{"auth", 0}}}});
            return QHttpServerResponse(QByteArrayLiteral("application/json"), answer);
        };
        http.route("/player_api.php", login);
        // The double slash is deliberate: a base address that keeps its folder ends in a slash,
        // and the API path adds another, as in {panel}/panel//player_api.php.
        http.route("/panel//player_api.php", login);
        // Port 0 lets the system pick a free port. The base address can be put together only after
        // this call has returned the chosen one.
        port = http.listen(QHostAddress::LocalHost, 0);
        base = QStringLiteral("http://127.0.0.1:%1").arg(port);
    }

    QHttpServer http;
    quint16 port = 0;
    QString base;
    QString username = QStringLiteral("user1");
    QString password = QStringLiteral("pass1");
    QByteArray answer;
    int status = 200;
    int logins = 0;
    QUrlQuery lastQuery;
};

// Yields an empty array if the fixture can't be opened. That is no valid login answer, so the
// tests that expect a successful login then fail at the login, not here.
QByteArray fixtureLogin() {
    QFile file(QStringLiteral(VEXORA_FIXTURES_DIR "/realworld/xtream/ektotv-xtream-api/login.json"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a minimal accepted login. The values are JSON values rather than texts so that rows can
// vary the type as well, for instance a timestamp as number or as text.
QByteArray loginAt(const QJsonValue& timeNow, const QJsonValue& timestampNow, const QJsonValue& expDate) {
    QJsonObject userInfo{{"auth", 1}, {"status", "Active"}};
    // Undefined leaves the key out, while JSON null is written as null; the two are different
    // inputs for the login parser.
    if (!expDate.isUndefined())
        userInfo.insert("exp_date", expDate);
    const QJsonObject answer{
        {"user_info", userInfo},
        {"server_info", QJsonObject{{"time_now", timeNow}, {"timestamp_now", timestampNow}}}};
    return QJsonDocument(answer).toJson();
}

// The zone is in POSIX notation, where the sign is reversed: CET-1 is one hour ahead of UTC and
// EST5 five hours behind. Without tzset the C library could go on using the zone it read earlier.
void setTimeZone(const QByteArray& zone) {
    qputenv("TZ", zone);
    tzset();
}

} // namespace

class TestPlaylistSelection : public QObject {
    Q_OBJECT

private:
    // Replaced before every test row and destroyed after it, so the references returned by the
    // accessors below must not be kept beyond a row.
    std::unique_ptr<TestComposition> m_root;
    int m_homeShown = 0;
    QByteArray m_savedTz;

    PlaylistRepository& repository() { return m_root->services().playlists; }
    StorageRepository& storage() { return m_root->services().storage; }
    PanelSession& panelSession() { return m_root->services().panel; }
    PlaylistStore& playlistStore() { return m_root->services().playlistStore; }
    StartupFlow& flow() { return m_root->services().startupFlow; }

    // Stands in for loading a playlist list: it puts the list straight into the store that the
    // startup flow selects from.
    void publish(const QList<PlayListModel>& playlists) { playlistStore().setPlaylists(playlists); }
    // Uses the credentials a FakePanel accepts by default. It doesn't follow a changed
    // panel.password, so a test that sets another password needs an account of its own.
    static PanelSession::Account account(const FakePanel& panel) {
        return {panel.base, QStringLiteral("user1"), QStringLiteral("pass1")};
    }

private Q_SLOTS:
    void initTestCase() { m_savedTz = qgetenv("TZ"); }

    // Qt Test calls this before every data row, not just once per test function. The signal has to
    // be connected again each time because the flow belongs to the new composition, and the
    // counter starts from 0 with it.
    void init() {
        m_root = std::make_unique<TestComposition>();
        m_homeShown = 0;
        connect(&flow(), &StartupFlow::homeScreenRequested, this, [this] { ++m_homeShown; });
    }

    void cleanup() {
        // qgetenv gives an empty array for an unset variable, so empty means TZ is removed again
        // rather than set to an empty text. This runs after failed rows too, which keeps a row's
        // zone from leaking into the next.
        if (m_savedTz.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_savedTz);
        tzset();
        m_root.reset();
    }

    void playlistFromJson_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isProtected");
        QTest::addColumn<bool>("isDemo");
        QTest::newRow("texts") << QByteArray(R"({"id":"12","name":"Home","url":"u","is_protected":"1"})")
                               << "12"
                               << "Home" << true << false;
        QTest::newRow("numbers") << QByteArray(R"({"id":12,"name":"Home","url":"u","is_protected":1})")
                                 << "12"
                                 << "Home" << true << false;
        // A numeric id 0 becomes the text "0" and marks the demo playlist. A missing name and an
        // empty one both turn into "Unknown".
        QTest::newRow("demo, no name") << QByteArray(R"({"id":0,"url":"u"})") << "0"
                                       << "Unknown" << false << true;
        QTest::newRow("empty name, flag false")
            << QByteArray(R"({"id":"3","name":"","url":"u","is_protected":"0"})") << "3"
            << "Unknown" << false << false;
        // Protection is recognised from the text "1" or the number 1; a JSON true leaves the
        // playlist unprotected.
        QTest::newRow("boolean flag is not \"1\"")
            << QByteArray(R"({"id":"4","url":"u","is_protected":true})") << "4"
            << "Unknown" << false << false;
    }

    void playlistFromJson() {
        QFETCH(QByteArray, json);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(bool, isProtected);
        QFETCH(bool, isDemo);
        const PlayListModel model = PlayListModel::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(model.id, id);
        QCOMPARE(model.url, QStringLiteral("u"));
        QCOMPARE(model.name, name);
        QCOMPARE(model.isProtected, isProtected);
        QCOMPARE(model.isDemo, isDemo);
    }

    // The address is the one field a record can't do without: a number in its place, a missing key
    // and a value that is no object each throw instead of giving a half-filled model.
    void playlistWithoutUrlTextIsRejected() {
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 PlayListModel::fromJson(QJsonObject{{"id", 1}, {"url", 5}}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, PlayListModel::fromJson(QJsonObject{{"id", 1}}));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, PlayListModel::fromJson(QJsonValue("text")));
    }

    void checkIsXtreme_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("password"); // the account's password on the panel
        QTest::addColumn<QString>("baseUrl");
        QTest::addColumn<QString>("apiUrl");
        QTest::addColumn<QString>("panelUsername");
        QTest::addColumn<QString>("panelPassword");
        QTest::addColumn<bool>("isPanel");
        // {panel} stands for http://127.0.0.1:PORT of the panel.
        QTest::newRow("query form with port") << "{panel}/get.php?username=user1&password=pass1&type=m3u_plus"
                                              << "pass1"
                                              << "{panel}"
                                              << "{panel}/player_api.php?username=user1&password=pass1"
                                              << "user1"
                                              << "pass1" << true;
        // Parameter names match in any letter case. The base address keeps the folder in front of
        // get.php with its trailing slash, whereas an address at the root gives a base without
        // one.
        QTest::newRow("panel path, mixed-case names")
            << "{panel}/panel/get.php?Username=user1&PASSWORD=pass1&output=ts"
            << "pass1"
            << "{panel}/panel/"
            << "{panel}/panel//player_api.php?username=user1&password=pass1"
            << "user1"
            << "pass1" << true;
        // The first value spelled username is empty, so that spelling gives nothing and its second
        // value x is not tried; USERNAME then supplies user1. For password the first value, pass1,
        // wins over other.
        QTest::newRow("first value of a repeated name, empty values skipped")
            << "{panel}/get.php?username=&username=x&USERNAME=user1&password=pass1&password=other"
            << "pass1"
            << "{panel}"
            << "{panel}/player_api.php?username=user1&password=pass1"
            << "user1"
            << "pass1" << true;
        QTest::newRow("path form") << "{panel}/playlist/user1/pass1/m3u_plus"
                                   << "pass1"
                                   << "{panel}"
                                   << "{panel}/player_api.php?username=user1&password=pass1"
                                   << "user1"
                                   << "pass1" << true;
        // The account holds the decoded password and the API address encodes it again. Left raw,
        // the & would end the password after "p" and the # would cut off the rest of the query.
        QTest::newRow("password with & and #, query form")
            << "{panel}/get.php?username=user1&password=p%26ss%23w%2Fd%3F&type=m3u"
            << "p&ss#w/d?"
            << "{panel}"
            << "{panel}/player_api.php?username=user1&password=p%26ss%23w%2Fd%3F"
            << "user1"
            << "p&ss#w/d?" << true;
        // In a path & and = may stand as they are, but in the login query they would act as
        // separators, so they have to become %26 and %3D.
        QTest::newRow("password with &, path form")
            << "{panel}/playlist/user1/p&ss=1/m3u_plus"
            << "p&ss=1"
            << "{panel}"
            << "{panel}/player_api.php?username=user1&password=p%26ss%3D1"
            << "user1"
            << "p&ss=1" << true;
        // The address has the form of a panel login, so an account is derived with the password
        // nope; it is the panel's refusal that makes the result no panel.
        QTest::newRow("wrong password") << "{panel}/get.php?username=user1&password=nope"
                                        << "pass1"
                                        << "{panel}"
                                        << "{panel}/player_api.php?username=user1&password=nope"
                                        << "user1"
                                        << "nope" << false;
        // Any other address still yields an account, with the whole address as base and empty
        // credentials. The fake server has no route below that path, so no login can succeed.
        QTest::newRow("plain M3U address") << "{panel}/lists/tv.m3u"
                                           << "pass1"
                                           << "{panel}/lists/tv.m3u"
                                           << "{panel}/lists/tv.m3u/player_api.php?username=&password="
                                           << ""
                                           << "" << false;
    }

    // Checks two stages: the account derived from the address alone, then the login over HTTP. A
    // row with isPanel false therefore still has to derive the expected account.
    void checkIsXtreme() {
        QFETCH(QString, url);
        QFETCH(QString, password);
        QFETCH(QString, baseUrl);
        QFETCH(QString, apiUrl);
        QFETCH(QString, panelUsername);
        QFETCH(QString, panelPassword);
        QFETCH(bool, isPanel);
        FakePanel panel(fixtureLogin());
        panel.password = password;
        // QFETCH made local copies, so replacing in place changes this row's text and not the
        // table.
        url.replace("{panel}", panel.base);

        const std::optional<PanelSession::Account> derived = PlaylistRepository::panelAccount(url);
        QVERIFY(derived);
        QCOMPARE(derived->baseUrl, baseUrl.replace("{panel}", panel.base));
        QCOMPARE(PanelSession::apiUrlOf(*derived), apiUrl.replace("{panel}", panel.base));
        QCOMPARE(derived->username, panelUsername);
        QCOMPARE(derived->password, panelPassword);

        const std::optional<PanelLogin> login = QCoro::waitFor(repository().checkIsXtreme(url));
        QCOMPARE(login.has_value(), isPanel);
        // A successful login carries the account it was made with, which has to equal the derived
        // one.
        if (login)
            QCOMPARE(login->account, *derived);
    }

    // Unlike a plain M3U address, a /playlist/ path with a user but no password gives no account
    // at all, and the check ends without sending a login.
    void pathFormWithoutPasswordIsNoPanel() {
        FakePanel panel(fixtureLogin());
        QVERIFY(!PlaylistRepository::panelAccount(panel.base + QStringLiteral("/playlist/user1")));
        QVERIFY(!QCoro::waitFor(repository().checkIsXtreme(panel.base + QStringLiteral("/playlist/user1"))));
        QCOMPARE(panel.logins, 0);
    }

    // The offset is timestamp_now minus time_now read as local time, in seconds. With CET-1, 12:00
    // local is 11:00 UTC or 1704106800, and 1704110400 - 1704106800 = 3600.
    void panelClockOffset_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QJsonValue>("timestampNow");
        QTest::addColumn<qint64>("offset");
        // 2024-01-01 12:00:00 UTC.
        QTest::newRow("UTC") << QByteArray("UTC0") << QJsonValue(1704110400) << qint64(0);
        QTest::newRow("UTC+1") << QByteArray("CET-1") << QJsonValue(1704110400) << qint64(3600);
        QTest::newRow("UTC+1, timestamp as text")
            << QByteArray("CET-1") << QJsonValue("1704110400") << qint64(3600);
        // In EST5, 12:00 local is 17:00 UTC or 1704128400; 1704110460 minus that is -17940, which
        // is five hours back plus the panel's extra minute.
        QTest::newRow("UTC-5, panel ahead by a minute")
            << QByteArray("EST5") << QJsonValue(1704110460) << qint64(-17940);
    }

    void panelClockOffset() {
        QFETCH(QByteArray, zone);
        QFETCH(QJsonValue, timestampNow);
        QFETCH(qint64, offset);
        // Has to come before the login, because the panel's time text is turned into a moment
        // while the answer is processed.
        setTimeZone(zone);
        FakePanel panel(loginAt("2024-01-01 12:00:00", timestampNow, "1767542400"));

        const std::optional<PanelLogin> login = QCoro::waitFor(repository().login(account(panel)));

        QVERIFY(login);
        QCOMPARE(login->timeOffset, offset);
        QCOMPARE(login->expireAt, QStringLiteral("1767542400"));
    }

    // Each row breaks one thing, and login has to report it as an empty optional; an exception
    // would escape from waitFor and fail the test.
    void loginFailures_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("status");
        // The body is a good login here, so the status alone must be enough to reject it.
        QTest::newRow("server error") << fixtureLogin() << 500;
        QTest::newRow("not JSON") << QByteArray("<html>nginx</html>") << 200;
        QTest::newRow("array") << QByteArray("[]") << 200;
        QTest::newRow("null user_info") << QByteArray(R"({"user_info":null,"server_info":{}})") << 200;
        QTest::newRow("no server_info") << QByteArray(R"({"user_info":{"auth":1}})") << 200;
        QTest::newRow("unparsable time") << loginAt("yesterday", 1704110400, "1") << 200;
        QTest::newRow("timestamp not a number") << loginAt("2024-01-01 12:00:00", "soon", "1") << 200;
    }

    void loginFailures() {
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        FakePanel panel(answer);
        panel.status = status;
        QVERIFY(!QCoro::waitFor(repository().login(account(panel))));
    }

    void connectionCounts_data() {
        QTest::addColumn<QJsonValue>("maxConnections");
        QTest::addColumn<QJsonValue>("activeConnections");
        QTest::addColumn<int>("max");
        QTest::addColumn<int>("active");
        QTest::newRow("numbers") << QJsonValue(6) << QJsonValue(1) << 6 << 1;
        // Blanks around a number in a text are tolerated: " 2 " counts as 2.
        QTest::newRow("texts") << QJsonValue("6") << QJsonValue(" 2 ") << 6 << 2;
        QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << QJsonValue(QJsonValue::Undefined) << 0
                                << 0;
        QTest::newRow("null and garbage") << QJsonValue(QJsonValue::Null) << QJsonValue("many") << 0 << 0;
        // A negative count becomes 0, and "1.5" is rejected as a whole, giving 0 rather than being
        // cut to 1.
        QTest::newRow("negative and fraction") << QJsonValue(-2) << QJsonValue("1.5") << 0 << 0;
        QTest::newRow("other types") << QJsonValue(QJsonArray{3}) << QJsonValue(true) << 0 << 0;
    }

    // Panels send the account's counts as numbers or texts; anything else is unknown, 0.
    void connectionCounts() {
        QFETCH(QJsonValue, maxConnections);
        QFETCH(QJsonValue, activeConnections);
        QFETCH(int, max);
        QFETCH(int, active);
        // Starts from an answer that logs in, so unreadable counts are the only odd part and must
        // not make the login fail.
        QJsonObject answer =
            QJsonDocument::fromJson(loginAt("2024-01-01 12:00:00", 1704110400, "1")).object();
        QJsonObject userInfo = answer["user_info"].toObject();
        if (!maxConnections.isUndefined())
            userInfo.insert("max_connections", maxConnections);
        if (!activeConnections.isUndefined())
            userInfo.insert("active_cons", activeConnections);
        // toObject returned a copy, so the changed user_info has to be put back or the panel would
        // send the answer without the counts.
        answer.insert("user_info", userInfo);
        FakePanel panel(QJsonDocument(answer).toJson());

        const std::optional<PanelLogin> login = QCoro::waitFor(repository().login(account(panel)));

        QVERIFY(login);
        QCOMPARE(login->maxConnections, max);
        QCOMPARE(login->activeConnections, active);
    }

    // The expiry is optional: JSON null leaves it without a value, which differs from an empty
    // text, and the login still succeeds.
    void nullExpiryLeavesTheExpiryAlone() {
        FakePanel panel(loginAt("2024-01-01 12:00:00", 1704110400, QJsonValue::Null));
        const std::optional<PanelLogin> login = QCoro::waitFor(repository().login(account(panel)));
        QVERIFY(login);
        QVERIFY(!login->expireAt);
    }

    // Order of choice: a requested id, then the stored recent id, then the first playlist in the
    // list.
    void selection_data() {
        QTest::addColumn<QString>("recentId");
        QTest::addColumn<QString>("requestedId");
        QTest::addColumn<QString>("selectedId");
        QTest::newRow("nothing stored: the first") << ""
                                                   << ""
                                                   << "1";
        QTest::newRow("recent playlist") << "2"
                                         << ""
                                         << "2";
        QTest::newRow("stale recent id: the first") << "99"
                                                    << ""
                                                    << "1";
        QTest::newRow("requested id wins") << "2"
                                           << "3"
                                           << "3";
        // An unknown requested id falls straight to the first playlist; the recent id 2 is not
        // used, although that playlist exists.
        QTest::newRow("unknown requested id: the first") << "2"
                                                         << "42"
                                                         << "1";
    }

    void selection() {
        QFETCH(QString, recentId);
        QFETCH(QString, requestedId);
        QFETCH(QString, selectedId);
        FakePanel panel(fixtureLogin());
        // Playlists 1 and 3 lead to the panel in query and path form and 2 is a plain M3U list, so
        // the selected id also decides which kind of session is expected below.
        publish({PlayListModel{"1", panel.base + "/get.php?username=user1&password=pass1", "Panel"},
                 PlayListModel{"2", panel.base + "/lists/two.m3u", "Two"},
                 PlayListModel{"3", panel.base + "/playlist/user1/pass1/m3u", "Three"}});
        // Stored before the flow runs, as select reads it to find the recent playlist and
        // afterwards replaces it with the id it chose.
        storage().saveCoreData(StorageKeys::recentPlaylistId, recentId);
        QSignalSpy contents(&m_root->services().contentStore, &ContentStore::contentsRequested);

        QCoro::waitFor(flow().select(requestedId, true));

        QCOMPARE(storage().getCoreData(StorageKeys::recentPlaylistId), selectedId);
        QCOMPARE(storage().dataHive() != nullptr, true);
        QCOMPARE(playlistStore().selectedPlaylistId(), selectedId);
        QCOMPARE(playlistStore().currentPlaylist().id, selectedId);
        // Processes events until the count reaches 1, so a home screen request that arrives after
        // the coroutine has finished is still seen.
        QTRY_COMPARE(m_homeShown, 1);
        QCOMPARE(contents.size(), 1);
        const bool isM3u = selectedId == QLatin1String("2");
        QCOMPARE(panelSession().isM3u(), isM3u);
        QCOMPARE(panelSession().username(), isM3u ? QString() : QStringLiteral("user1"));
        // A panel login hands the account's expiry on to the account dialog.
        QCOMPARE(panelSession().expireAt().isEmpty(), isM3u);
        // The 5 comes from the login fixture; replacing that file means adjusting this number. An
        // M3U playlist has no login and reports 0.
        QCOMPARE(panelSession().maxConnections(), isM3u ? 0 : 5);
        QCOMPARE(panelSession().activeConnections(), 0);
        // The signal carries whether the content is M3U and the address to load; for a panel the
        // address is empty, since the session holds the account.
        QCOMPARE(contents.first().at(0).toBool(), isM3u);
        QCOMPARE(contents.first().at(1).toString(), isM3u ? panel.base + "/lists/two.m3u" : QString());
    }

    void laterSelectionLeavesNavigationAlone() {
        FakePanel panel(fixtureLogin());
        publish({PlayListModel{"1", panel.base + "/lists/one.m3u", "One"},
                 PlayListModel{"2", panel.base + "/get.php?username=user1&password=pass1", "Two"}});
        QCoro::waitFor(flow().select(QString(), true));
        QTRY_COMPARE(m_homeShown, 1);

        // Created after the first selection so that only the requests of the later one are
        // counted.
        QSignalSpy contents(&m_root->services().contentStore, &ContentStore::contentsRequested);
        QSignalSpy agents(&panelSession(), &PanelSession::userAgentChanged);
        // Goes into the data box of playlist 1, which is still open. It must not carry over to
        // playlist 2.
        storage().saveStringData(StorageKeys::userAgent, QStringLiteral("one-agent"));
        QCoro::waitFor(flow().selectPlaylist(QStringLiteral("2")));
        QCOMPARE(playlistStore().selectedPlaylistId(), QStringLiteral("2"));
        QCOMPARE(m_homeShown, 1);
        QCOMPARE(contents.size(), 1);
        QVERIFY(!panelSession().isM3u());
        // The data box of the new playlist has no user agent: back to the default.
        QCOMPARE(panelSession().userAgent(), AppConstants::USER_AGENT_DEFAULT);
        // The session had not picked up one-agent, so the agent was the default before and after
        // the switch, and an unchanged value sends no signal.
        QCOMPARE(agents.size(), 0);

        storage().saveStringData(StorageKeys::userAgent, QStringLiteral("two-agent"));
        // Selecting the playlist that is already selected still reads its settings again, which is
        // how two-agent reaches the session and gives exactly one change signal.
        QCoro::waitFor(flow().selectPlaylist(QStringLiteral("2")));
        QCOMPARE(panelSession().userAgent(), QStringLiteral("two-agent"));
        QCOMPARE(agents.size(), 1);
    }

    // Covers both a store that never received a list and one that received an empty list; neither
    // may store a recent id or ask for the home screen.
    void noPlaylistsNoSelection() {
        QCoro::waitFor(flow().select(QString(), true));
        publish({});
        QCoro::waitFor(flow().select(QString(), true));
        QVERIFY(playlistStore().playlists().isEmpty());
        QCOMPARE(storage().getCoreData(StorageKeys::recentPlaylistId), QString());
        QCOMPARE(m_homeShown, 0);
        QCOMPARE(flow().stage(), StartupFlow::Stage::NoPlaylist);
        // Asking for the current playlist without a selection throws, so callers have to make sure
        // that one is selected first.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, playlistStore().currentPlaylist());
    }

    // The store signals only real changes. Equality takes in the name as well as the id and
    // address: changing just A to B raises the count from 1 to 2, while selecting a playlist
    // leaves the list count alone.
    void equalValuesAreNotRepublished() {
        QSignalSpy lists(&playlistStore(), &PlaylistStore::playlistsChanged);
        QSignalSpy selections(&playlistStore(), &PlaylistStore::selectedPlaylistIdChanged);
        const QList<PlayListModel> list{PlayListModel{"1", "http://a", "A"}};
        publish(list);
        publish(list);
        QCOMPARE(lists.size(), 1);
        publish({PlayListModel{"1", "http://a", "B"}});
        QCOMPARE(lists.size(), 2);
        playlistStore().selectPlaylist(QStringLiteral("1"));
        playlistStore().selectPlaylist(QStringLiteral("1"));
        QCOMPARE(selections.size(), 1);
        QCOMPARE(lists.size(), 2);
        // An update keeps the selected id.
        publish(list);
        QCOMPARE(lists.size(), 3);
        QCOMPARE(playlistStore().selectedPlaylistId(), QStringLiteral("1"));
        // The current playlist is looked up in the newest list: it was named B when it was
        // selected and is A after the update.
        QCOMPARE(playlistStore().currentPlaylist().name, QStringLiteral("A"));
    }
};

// Provides main with an application object, which the event loops behind waitFor and the spies
// need. The moc file has to be included after the class, because Q_OBJECT is used in a source file
// and the generated code needs the full definition.
QTEST_MAIN(TestPlaylistSelection)
#include "test_playlist_selection.moc"
