#include "blocs/playlist/play_list_bloc.h"
#include "blocs/user/user_bloc.h"
#include "gen/l10n/locale_switcher.h"
#include "repositories/content/content_repository.h"
#include "repositories/data_encode/data_encode_repository.h"
#include "repositories/playlist/playlist_repository.h"
#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/env_config.h"
#include "shared/config/service_registry.h"
#include "shared/utils/app_globals.h"
#include "shared/widgets/dialog_service.h"
#include "store/box_store.h"
#include "views/app/my_app.h"
#include "views/home_screen/home_screen_controller.h"
#include "views/splash_screen/splash_screen_controller.h"

#include <QCoroTask>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The shell's page logic without a window: the home screen controller, the splash screen's
// identity lines and the navigation hooks the root hands to the repositories.
class TestHomeScreen : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<MyApp> m_app;
    std::unique_ptr<DialogService> m_dialogs;

    std::unique_ptr<HomeScreenController> newHome() {
        auto home = std::make_unique<HomeScreenController>();
        home->setMyApp(m_app.get());
        home->start();
        return home;
    }
private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        AppGlobals::localDataPath = m_dir.filePath(QStringLiteral("localData"));
        ServiceRegistry& registry = ServiceRegistry::instance();
        registry.registerLazySingleton<StorageRepository>();
        registry.registerLazySingleton<UtilRepository>();
        registry.registerLazySingleton<ContentRepository>();
        registry.registerLazySingleton<PlaylistRepository>();
        registry.registerLazySingleton<DataEncodeRepository>();
        // Nothing listens there: the splash screen's portal exchange fails at once.
        EnvConfig::setValues({{QStringLiteral("API_URL"), QStringLiteral("http://127.0.0.1:1/api/")}});
        QCoro::waitFor(locate<StorageRepository>().initCoreStorage());
        QCoro::waitFor(locate<StorageRepository>().initDataStroage(QStringLiteral("7")));
        m_app = std::make_unique<MyApp>();
        LocaleSwitcher::instance().load(QStringLiteral("en"), nullptr);
        m_dialogs = std::make_unique<DialogService>();
    }
    void cleanupTestCase() {
        m_dialogs.reset();
        m_app.reset();
        ServiceRegistry::instance().reset();
        BoxStore::instance().closeAll();
    }

    void expiryText_data() {
        QTest::addColumn<QString>("expireAt");
        QTest::addColumn<QString>("text");
        QTest::newRow("no expiry") << ""
                                   << "Unlimited";
        QTest::newRow("not a number") << "null"
                                      << "Unlimited";
        // Noon UTC keeps the same date in every time zone a test machine may use.
        QTest::newRow("seconds") << "1798804800"
                                 << "2027-01-01";
        QTest::newRow("padded") << " 1798804800 "
                                << "2027-01-01";
    }
    void expiryText() {
        QFETCH(QString, expireAt);
        QFETCH(QString, text);
        QCOMPARE(HomeScreenController::expiryText(expireAt), text);
    }

    void accountDialogFollowsTheUserState() {
        auto home = newHome();
        QCOMPARE(home->playlistExpiryText(), QStringLiteral("Unlimited"));
        QSignalSpy changed(home.get(), &HomeScreenController::stateChanged);
        QCoro::waitFor(m_app->context().userBloc->updateExpired(QStringLiteral("1798804800")));
        QVERIFY(!changed.isEmpty());
        QCOMPARE(home->playlistExpiryText(), QStringLiteral("2027-01-01"));
        QCoro::waitFor(m_app->context().userBloc->updateExpired(QString()));
    }

    void choosingEntries() {
        auto home = newHome();
        QCOMPARE(home->selectedIndex(), 1);
        QCOMPARE(home->contentPage(), QStringLiteral("LatestScreen"));
        QSignalSpy account(home.get(), &HomeScreenController::accountRequested);

        QCoro::waitFor(home->choose(HomeScreenController::seriesIndex));
        QCOMPARE(home->contentPage(), QStringLiteral("ContentsScreen"));
        QCOMPARE(home->contentType(), ContentsType::series);
        home->setCoverImage(QStringLiteral("http://127.0.0.1:1/cover.png"));
        QCOMPARE(home->backdrop(), QStringLiteral("http://127.0.0.1:1/cover.png"));

        // The account dialog keeps the pane, the chosen entry and the backdrop.
        QCoro::waitFor(home->choose(HomeScreenController::accountIndex));
        QCOMPARE(account.size(), 1);
        QCOMPARE(home->selectedIndex(), HomeScreenController::seriesIndex);
        QCOMPARE(home->contentPage(), QStringLiteral("ContentsScreen"));
        QCOMPARE(home->backdrop(), QStringLiteral("http://127.0.0.1:1/cover.png"));

        QCoro::waitFor(home->choose(HomeScreenController::playlistIndex));
        QCOMPARE(home->contentPage(), QStringLiteral("PlaylistScreen"));
        QCOMPARE(home->backgroundAsset(), QStringLiteral("bg_playlist.svg"));
        QVERIFY(home->backdrop().isEmpty());

        QCoro::waitFor(home->choose(HomeScreenController::moviesIndex));
        QCOMPARE(home->contentType(), ContentsType::movie);
        QCOMPARE(home->backgroundAsset(), QStringLiteral("bg_settings.svg"));
        QCOMPARE(account.size(), 1);
    }

    void backdropWaitsForTheCoverToSettle_data() {
        QTest::addColumn<int>("area");
        QTest::addColumn<bool>("follows");
        QTest::newRow("series") << int(HomeScreenController::seriesIndex) << true;
        QTest::newRow("movies") << int(HomeScreenController::moviesIndex) << true;
        QTest::newRow("latest") << int(HomeScreenController::latestIndex) << true;
        QTest::newRow("live TV") << int(HomeScreenController::liveIndex) << false;
    }
    void backdropWaitsForTheCoverToSettle() {
        QFETCH(int, area);
        QFETCH(bool, follows);
        auto home = newHome();
        QCoro::waitFor(home->choose(area));
        QStringList shown;
        connect(home.get(), &HomeScreenController::stateChanged, home.get(), [&] {
            if (shown.isEmpty() || shown.last() != home->backdrop())
                shown.append(home->backdrop());
        });
        // The very first cover shows at once, wherever it comes from.
        home->setCoverImage(QStringLiteral("http://127.0.0.1:1/0.png"));
        QCOMPARE(home->backdrop(), QStringLiteral("http://127.0.0.1:1/0.png"));
        for (int i = 1; i <= 10; ++i) {
            home->setCoverImage(QStringLiteral("http://127.0.0.1:1/%1.png").arg(i));
            QTest::qWait(30);
        }
        QCOMPARE(home->backdrop(), QStringLiteral("http://127.0.0.1:1/0.png"));
        QTest::qWait(HomeScreenController::backdropDelayMs + 300);
        const QStringList expected =
            follows ? QStringList{"http://127.0.0.1:1/0.png", "http://127.0.0.1:1/10.png"}
                    : QStringList{"http://127.0.0.1:1/0.png"};
        QCOMPARE(shown, expected);
    }

    void updatePromptNamesTheAnnouncedVersion() {
        auto home = newHome();
        AppGlobals::hasUpdate = false;
        home->afterFirstLayout();
        QVERIFY(!m_dialogs->yesNoVisible());

        AppGlobals::hasUpdate = true;
        AppGlobals::latestVersion = QStringLiteral("2.4.0");
        home->afterFirstLayout();
        QVERIFY(m_dialogs->yesNoVisible());
        QVERIFY2(m_dialogs->yesNoDescription().contains(QStringLiteral("2.4.0")),
                 qPrintable(m_dialogs->yesNoDescription()));
        QVERIFY(!m_dialogs->yesNoDescription().contains(QStringLiteral("@version")));
        QCOMPARE(m_dialogs->yesNoHeight(), 300.0);
        m_dialogs->answerNo();
        AppGlobals::hasUpdate = false;
    }

    void exitPromptEndsWithItsDialog_data() {
        QTest::addColumn<bool>("clickOutside");
        QTest::newRow("No") << false;
        QTest::newRow("click outside") << true;
    }
    void exitPromptEndsWithItsDialog() {
        QFETCH(bool, clickOutside);
        auto home = newHome();
        home->handleKeyboard(Qt::Key_Escape);
        QVERIFY(home->exitPromptOpen());
        QVERIFY(m_dialogs->yesNoVisible());
        QCOMPARE(m_dialogs->yesNoHeight(), 250.0);
        if (clickOutside)
            m_dialogs->dismissYesNo();
        else
            m_dialogs->answerNo();
        // Otherwise a later Enter would end the program without asking.
        QVERIFY(!home->exitPromptOpen());
    }

    void reloadClearsTheCacheAndStartsOver() {
        StorageRepository& storage = locate<StorageRepository>();
        storage.saveStringData(StorageKeys::savedMovies, QStringLiteral("[{\"name\":\"A\"}]"));
        storage.saveStringData(StorageKeys::savedM3uData, QStringLiteral("#EXTM3U"));
        auto home = newHome();
        QSignalSpy splash(m_app.get(), &MyApp::splashScreenRequested);
        QCoro::waitFor(home->choose(HomeScreenController::reloadIndex));
        QCOMPARE(splash.size(), 1);
        QVERIFY(storage.getStringData(StorageKeys::savedMovies).isEmpty());
        QVERIFY(storage.getStringData(StorageKeys::savedM3uData).isEmpty());
    }

    void navigationHooks() {
        const AppContext context = m_app->context();
        QSignalSpy home(m_app.get(), &MyApp::homeScreenRequested);
        QSignalSpy noConnect(m_app.get(), &MyApp::noConnectRequested);
        context.showHomeScreen();
        QCOMPARE(home.size(), 1);

        int retries = 0;
        context.showNoConnectDialog([&retries] { ++retries; });
        QCOMPARE(noConnect.size(), 1);
        m_app->retryConnect();
        m_app->retryConnect();
        QCOMPARE(retries, 1);
    }

    void splashShowsTheIdentityOnceKnown() {
        StorageRepository& storage = locate<StorageRepository>();
        storage.saveCoreData(StorageKeys::macAddress, QString());
        storage.saveCoreData(StorageKeys::deviceKey, QString());
        storage.saveCoreData(StorageKeys::deviceId, QStringLiteral("test-device"));
        SplashScreenController splash;
        splash.setMyApp(m_app.get());
        splash.start();
        QVERIFY(!splash.showsIdentity());

        // What the portal exchange does on a first start before it publishes the playlists.
        AppGlobals::macAddress = QStringLiteral("00:1a:2b:3c:4d:5e");
        AppGlobals::deviceKey = QStringLiteral("482913");
        QCoro::waitFor(m_app->context().playListBloc->updatePlayLists({}));
        QVERIFY(splash.showsIdentity());
        QCOMPARE(splash.macAddress(), QStringLiteral("00:1a:2b:3c:4d:5e"));
        QCOMPARE(splash.deviceKey(), QStringLiteral("482913"));
    }
};

QTEST_MAIN(TestHomeScreen)
#include "test_home_screen.moc"
