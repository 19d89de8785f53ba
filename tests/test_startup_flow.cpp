/*
 * Drives StartupFlow from its first stage to a resting point and checks the stages passed, the
 * signals sent and the state left in the session and store objects. Storage, sessions, preferences
 * and stores are the program's own classes, while portal, panel and content answers come from two
 * stubs that need no network. init() builds the whole set of objects anew for a test and cleanup()
 * removes the stored data. A test first fills the stub's answers, then runs the flow, since the
 * stub reads them as the flow asks.
 */
#include "core/codec/data_encode_repository.h"
#include "core/config/app_configuration.h"
#include "core/store/box_store.h"
#include "data/content/content_repository.h"
#include "data/portal/playlist_repository.h"
#include "data/session/device_session.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "state/player/player_repository.h"
#include "state/playlist/playlist_store.h"
#include "state/preferences/parental_control.h"
#include "state/preferences/view_preferences.h"
#include "state/startup_flow.h"
#include "ui/controls/dialog_service.h"

#include <QCoroTask>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Stage = StartupFlow::Stage;

// The portal and the panel as the flow sees them: answers the test decides, no network.
class StubPlaylists : public PlaylistRepository {
public:
    using PlaylistRepository::PlaylistRepository;

    QList<std::optional<PortalAnswer>> answers; // one per attempt; missing ones fail
    std::optional<PanelLogin> panelLogin;
    int attempts = 0;
    int pins = 0;

    QCoro::Task<std::optional<PortalAnswer>> authenticate() override {
        // value() gives an empty optional for an index past the end, so an empty list makes every
        // attempt fail. The counter goes up after the lookup: the first attempt reads index 0.
        const std::optional<PortalAnswer> answer = answers.value(attempts);
        ++attempts;
        co_return answer;
    }
    // The PIN itself is ignored; tests look at how often one was sent.
    QCoro::Task<bool> updatePin(QString) override {
        ++pins;
        co_return true;
    }
    QCoro::Task<std::optional<PanelLogin>> login(PanelSession::Account account) override {
        // Only the panel's own account logs in; a plain list address names none.
        std::optional<PanelLogin> result = account.username == QLatin1String("u") ? panelLogin : std::nullopt;
        // Tests leave the account in panelLogin empty. Filling in the one asked for lets the
        // session end up with the user name taken from the playlist address.
        if (result)
            result->account = account;
        co_return result;
    }
};

// Content loads that find nothing, at once.
class EmptyContents : public ContentRepository {
public:
    using ContentRepository::ContentRepository;

    QStringList m3uAddresses;

    // An empty list is a successful answer, not a failure: the flow still reaches home and the
    // content store reports Loaded.
    QCoro::Task<QList<std::shared_ptr<CategoryModel>>> getCategories(ContentsType) override { co_return {}; }
    QCoro::Task<QList<std::shared_ptr<ContentModel>>> getContents(ContentsType) override { co_return {}; }
    QCoro::Task<QList<std::shared_ptr<ChannelModel>>> getChannels() override { co_return {}; }
    QCoro::Task<M3uContents> parseM3U(QString url, bool) override {
        m3uAddresses.append(url);
        co_return M3uContents();
    }
};

// A good answer whose defaults matter to the tests: version 1.10.0 is newer than the 1.9.0 set in
// init(), so an update is due, and parentSynced is true, so no PIN is sent unless a test clears
// it.
PortalAnswer answerWith(const QJsonArray& urls) {
    PortalAnswer answer;
    answer.macAddress = QStringLiteral("0a:1b:2c:3d:4e:5f");
    answer.deviceKey = QStringLiteral("654321");
    answer.latestVersion = QStringLiteral("1.10.0");
    answer.parentSynced = true;
    answer.urls = urls;
    return answer;
}

QJsonObject playlist(const QString& id, const QString& url) {
    return {{"id", id}, {"name", id}, {"url", url}};
}

// The two addresses choose the two ways through the flow. The one with a user name in its query
// leads to a panel login, the plain one is loaded as an M3U list.
const QString panelAddress = QStringLiteral("http://127.0.0.1:9/get.php?username=u&password=p");
const QString m3uAddress = QStringLiteral("http://127.0.0.1:9/list.m3u");

} // namespace

// The way from splash to home, with stand-ins for the portal and the panel.
class TestStartupFlow : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Later members are built from references to earlier ones. Members are destroyed in reverse
    // order of declaration, so keep a new one below everything it uses.
    std::unique_ptr<BoxStore> m_boxes;
    std::unique_ptr<AppConfiguration> m_configuration;
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<DataEncodeRepository> m_encoder;
    std::unique_ptr<DeviceSession> m_device;
    std::unique_ptr<PanelSession> m_panel;
    std::unique_ptr<ViewPreferences> m_preferences;
    std::unique_ptr<StubPlaylists> m_playlists;
    std::unique_ptr<ParentalControl> m_parental;
    std::unique_ptr<EmptyContents> m_contents;
    std::unique_ptr<PlayerRepository> m_player;
    std::unique_ptr<PlaylistStore> m_playlistStore;
    std::unique_ptr<ContentStore> m_contentStore;
    std::unique_ptr<StartupFlow> m_flow;
    QList<Stage> m_stages;
    int m_home = 0;
    int m_noConnection = 0;

    // Runs until the flow rests (home, no playlist or the no-connection dialog).
    void runToRest() {
        m_flow->start();
        // The macro turns the event loop while it waits, which the flow needs to go on. On a
        // timeout it records a failure and leaves this helper only; the calling test continues
        // with its checks.
        QTRY_VERIFY_WITH_TIMEOUT(!m_flow->isRunning(), 10000);
    }

private Q_SLOTS:
    // Runs before each test function and each data row, and is also called by hand in
    // identityIsPublishedBeforeThePlaylists.
    void init() {
        m_boxes = std::make_unique<BoxStore>();
        m_configuration = std::make_unique<AppConfiguration>(
            QHash<QString, QString>{{"APP_VERSION", "1.9.0"}}, m_dir.filePath(QStringLiteral("localData")));
        m_storage = std::make_unique<StorageRepository>(*m_boxes, m_configuration->localDataPath());
        // The storage opens asynchronously, so the test blocks here; the device id below is saved
        // into what this opens.
        QCoro::waitFor(m_storage->initCoreStorage());
        m_storage->saveCoreData(StorageKeys::deviceId, QStringLiteral("device-1"));
        m_encoder = std::make_unique<DataEncodeRepository>();
        m_device = std::make_unique<DeviceSession>(m_configuration->appVersion(), QString());
        m_panel = std::make_unique<PanelSession>();
        m_preferences = std::make_unique<ViewPreferences>(*m_storage);
        m_playlists = std::make_unique<StubPlaylists>(*m_storage, *m_encoder, *m_configuration, *m_device);
        // The callback does nothing with the function it is handed, so nothing that hangs on it
        // ever runs in these tests.
        m_parental = std::make_unique<ParentalControl>(*m_configuration, *m_storage, *m_playlists,
                                                       [](std::function<void()>, const QVariantMap&) {});
        m_contents = std::make_unique<EmptyContents>(*m_storage, *m_panel, *m_device, *m_configuration);
        m_player = std::make_unique<PlayerRepository>(*m_storage, *m_panel);
        m_playlistStore = std::make_unique<PlaylistStore>();
        m_contentStore = std::make_unique<ContentStore>(*m_contents, *m_player, *m_storage);
        m_flow = std::make_unique<StartupFlow>(*m_playlists, *m_storage, *m_parental, *m_device, *m_panel,
                                               *m_preferences, *m_playlistStore, *m_contentStore);
        m_stages.clear();
        m_home = 0;
        m_noConnection = 0;
        // The connections end with the flow that sends the signals. The next init() can therefore
        // connect again without counting anything twice.
        connect(m_flow.get(), &StartupFlow::stageChanged, this, [this] { m_stages.append(m_flow->stage()); });
        connect(m_flow.get(), &StartupFlow::homeScreenRequested, this, [this] { ++m_home; });
        connect(m_flow.get(), &StartupFlow::noConnectionRequested, this, [this] { ++m_noConnection; });
    }

    void cleanup() {
        // The flow and the content store go while the storage they were given is still open. The
        // boxes are closed before their folder is deleted, and the deletion keeps one test's
        // stored identity or playlists from showing up in the next.
        m_flow.reset();
        m_contentStore.reset();
        m_boxes->closeAll();
        QDir(m_dir.filePath(QStringLiteral("localData"))).removeRecursively();
    }

    void firstStartOfAPanelPlaylist() {
        m_playlists->answers = {answerWith({playlist("7", panelAddress)})};
        m_playlists->panelLogin = PanelLogin{{}, 3600, QStringLiteral("1798804800")};
        // The spy must exist before the run, as it sees only later signals. One signal means the
        // address is published a single time.
        QSignalSpy identity(m_device.get(), &DeviceSession::macAddressChanged);

        runToRest();

        // The full order of a first start. Pause stands before Home here, but is absent when a
        // playlist is chosen later, as laterSelectionStaysOnHome shows.
        QCOMPARE(m_stages, (QList<Stage>{Stage::DeviceId, Stage::Portal, Stage::Selection, Stage::Login,
                                         Stage::Content, Stage::Pause, Stage::Home}));
        QCOMPARE(m_home, 1);
        QCOMPARE(m_device->deviceId(), QStringLiteral("device-1"));
        QCOMPARE(m_device->macAddress(), QStringLiteral("0a:1b:2c:3d:4e:5f"));
        QCOMPARE(identity.size(), 1);
        QVERIFY(m_device->hasUpdate());
        QCOMPARE(m_panel->username(), QStringLiteral("u"));
        QCOMPARE(m_panel->timeOffset(), 3600);
        QVERIFY(!m_panel->isM3u());
        QCOMPARE(m_panel->expireAt(), QStringLiteral("1798804800"));
        QCOMPARE(m_playlistStore->selectedPlaylistId(), QStringLiteral("7"));
        QCOMPARE(m_contentStore->status(), ContentStore::Status::Loaded);
        QCOMPARE(m_playlists->pins, 0);
        QVERIFY(m_contents->m3uAddresses.isEmpty());
    }

    void plainListLoadsAsM3u() {
        m_playlists->answers = {answerWith({playlist("7", m3uAddress)})};
        runToRest();
        QCOMPARE(m_home, 1);
        QVERIFY(m_panel->isM3u());
        QVERIFY(m_panel->username().isEmpty());
        // Comparing with a one-element list checks both that the address arrives unchanged and
        // that it is loaded once.
        QCOMPARE(m_contents->m3uAddresses, QStringList{m3uAddress});
    }

    // Whoever registers a first device needs its identity while no playlist exists yet.
    void identityIsPublishedBeforeThePlaylists() {
        // Takes the address at the moment the playlists change. If the signal never came, the text
        // would stay empty and the comparison would fail.
        QString macWhenPublished;
        connect(m_playlistStore.get(), &PlaylistStore::playlistsChanged, this,
                [&] { macWhenPublished = m_device->macAddress(); });
        m_playlists->answers = {answerWith({playlist("7", m3uAddress)})};
        runToRest();
        QCOMPARE(macWhenPublished, QStringLiteral("0a:1b:2c:3d:4e:5f"));

        // The second half needs a start with nothing stored. init() also replaces the playlist
        // store, which ends the connection that refers to the local variable above.
        cleanup();
        init();
        // The portal answers but lists nothing: the flow rests at NoPlaylist and never asks for
        // home, and the address is known all the same.
        m_playlists->answers = {answerWith({})};
        runToRest();
        QCOMPARE(m_device->macAddress(), QStringLiteral("0a:1b:2c:3d:4e:5f"));
        QCOMPARE(m_flow->stage(), Stage::NoPlaylist);
        QCOMPARE(m_home, 0);
    }

    void storedIdentityShowsAtOnce() {
        m_storage->saveCoreData(StorageKeys::macAddress, QStringLiteral("11:22:33:44:55:66"));
        m_storage->saveCoreData(StorageKeys::deviceKey, QStringLiteral("112233"));
        // runToRest() is not used because the checks must come before the event loop turns:
        // start() itself has to publish the stored identity.
        m_flow->start();
        QCOMPARE(m_device->macAddress(), QStringLiteral("11:22:33:44:55:66"));
        QCOMPARE(m_device->deviceKey(), QStringLiteral("112233"));
        // Lets the flow come to rest before cleanup() destroys it.
        QTRY_VERIFY_WITH_TIMEOUT(!m_flow->isRunning(), 10000);
    }

    void unsyncedPinIsSent() {
        PortalAnswer answer = answerWith({playlist("7", m3uAddress)});
        answer.parentSynced = false;
        m_playlists->answers = {answer};
        runToRest();
        QCOMPARE(m_playlists->pins, 1);
    }

    // Three attempts, then the dialog; its reload button allows three more; the cache saves a start.
    void portalDown() {
        // No answers are set, so indexes 0 to 2 all come back empty.
        runToRest();
        QCOMPARE(m_playlists->attempts, 3);
        QCOMPARE(m_noConnection, 1);
        QCOMPARE(m_flow->stage(), Stage::NoConnection);

        // A plain start() at the dialog asks the portal nothing; it takes retry() to go on.
        m_flow->start();
        QCOMPARE(m_playlists->attempts, 3);

        // Three attempts are used up, so the retry reads indexes 3, 4 and 5. resize(5) leaves 0 to
        // 4 empty and the answer lands at 5, so the sixth attempt succeeds.
        m_playlists->answers.resize(5);
        m_playlists->answers.append(answerWith({playlist("7", m3uAddress)}));
        m_flow->retry();
        QTRY_COMPARE_WITH_TIMEOUT(m_home, 1, 10000);
        QCOMPARE(m_playlists->attempts, 6);
        QCOMPARE(m_noConnection, 1);
        // Once home is reached, a further retry has no effect.
        m_flow->retry();
        QCOMPARE(m_playlists->attempts, 6);
    }

    void portalDownUsesTheStoredPlaylists() {
        // The playlists are stored as the text of a JSON array, with entries shaped like those in
        // a portal answer.
        m_storage->saveCoreData(
            StorageKeys::playlists,
            QString::fromUtf8(
                QJsonDocument(QJsonArray{playlist("5", m3uAddress)}).toJson(QJsonDocument::Compact)));
        m_storage->saveCoreData(StorageKeys::macAddress, QStringLiteral("11:22:33:44:55:66"));
        runToRest();
        // With stored playlists a single failed attempt is enough to go on, where portalDown needs
        // three.
        QCOMPARE(m_playlists->attempts, 1);
        QCOMPARE(m_home, 1);
        QCOMPARE(m_noConnection, 0);
        QCOMPARE(m_playlistStore->selectedPlaylistId(), QStringLiteral("5"));
        QCOMPARE(m_device->macAddress(), QStringLiteral("11:22:33:44:55:66"));
    }

    // Dotted versions compare part by part: digits removed and read as one number, 1.2.10 would
    // look newer than 1.3.0.
    void updateAnnouncement_data() {
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("announced");
        QTest::addColumn<bool>("hasUpdate");
        QTest::newRow("next minor") << "1.2.10"
                                    << "1.3.0" << true;
        QTest::newRow("older with more digits") << "1.3.0"
                                                << "1.2.10" << false;
        // The second part decides, 10 against 9, so the missing third part of "1.10" does not
        // matter.
        QTest::newRow("two-digit minor") << "1.9.9"
                                         << "1.10" << true;
        QTest::newRow("shorter but newer running") << "1.10"
                                                   << "1.9.9" << false;
        QTest::newRow("same") << "2.0.1"
                              << "2.0.1" << false;
        // A missing part counts as zero, so 2.0 and 2.0.0 are the same version.
        QTest::newRow("trailing zero") << "2.0"
                                       << "2.0.0" << false;
        QTest::newRow("empty announcement") << "2.0.1"
                                            << "" << false;
        QTest::newRow("patch") << "2.0.1"
                               << "2.0.12" << true;
    }
    void updateAnnouncement() {
        QFETCH(QString, running);
        QFETCH(QString, announced);
        QFETCH(bool, hasUpdate);
        // A session of its own, because the running version is fixed at construction and differs
        // from row to row.
        DeviceSession device(running, QString());
        QSignalSpy changed(&device, &DeviceSession::updateChanged);
        device.announceUpdate(announced, QStringLiteral("https://example.invalid/x"), QStringLiteral("ab"));
        QCOMPARE(device.hasUpdate(), hasUpdate);
        QCOMPARE(device.latestVersion(), announced);
        // The signal comes once in every row, also when the announced version is older or empty;
        // it reports the announcement, not that an update is due.
        QCOMPARE(changed.size(), 1);
    }

    void laterSelectionStaysOnHome() {
        // With nothing selected before, the first entry is taken, which is the M3U list.
        m_playlists->answers = {answerWith({playlist("1", m3uAddress), playlist("2", panelAddress)})};
        m_playlists->panelLogin = PanelLogin{{}, 0, std::nullopt};
        runToRest();
        QCOMPARE(m_home, 1);
        QVERIFY(m_panel->isM3u());
        QCoro::waitFor(m_flow->selectPlaylist(QStringLiteral("2")));
        // The home screen was asked for at start-up and must not be asked for again.
        QCOMPARE(m_home, 1);
        QCOMPARE(m_flow->stage(), Stage::Home);
        QVERIFY(!m_panel->isM3u());
        QCOMPARE(m_playlistStore->currentPlaylist().id, QStringLiteral("2"));
        // Just the last four stages belong to the later selection; those before them come from the
        // start.
        QCOMPARE(m_stages.mid(m_stages.size() - 4),
                 (QList<Stage>{Stage::Selection, Stage::Login, Stage::Content, Stage::Home}));
    }
};

QTEST_MAIN(TestStartupFlow)
#include "test_startup_flow.moc"
