/*
 * Drives the home page controller directly and checks its properties, its signals and what the
 * shared dialog service shows, so no window is needed. One composition of services lives for the
 * whole run, while each test builds its own controller on top of it through newHome(). Panel
 * expiry, announced version, open questions, search text and stored lists therefore outlast a
 * test, and tests that change them mostly put them back before they end. Signal spies are attached
 * after the controller has started, so they count only what the tested step causes.
 */
#include "data/content/content_repository.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "support/test_composition.h"
#include "ui/controls/update_flow.h"
#include "ui/home/home_screen_controller.h"

#include <QCoroTask>
#include <QDateTime>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The home page's logic without a window: menu entries, backdrop, account, update and exit prompts.
class TestHomeScreen : public QObject {
    Q_OBJECT

private:
    // Owns the services for the whole run; the two raw pointers below point into it and are valid
    // only between initTestCase() and cleanupTestCase().
    std::unique_ptr<TestComposition> m_root;
    AppShell* m_app = nullptr;
    DialogService* m_dialogs = nullptr;

    // The shell has to be set before start(). The caller owns the controller, which goes away at
    // the end of the test, well before the composition it uses.
    std::unique_ptr<HomeScreenController> newHome() {
        auto home = std::make_unique<HomeScreenController>();
        home->setAppShell(m_app);
        home->start();
        return home;
    }
private Q_SLOTS:
    void initTestCase() {
        // This is the running version that announcements are measured against: 2.3.0 raises no
        // prompt, 2.4.0 does.
        m_root = std::make_unique<TestComposition>(QHash<QString, QString>{{"APP_VERSION", "2.3.0"}});
        // Blocks until the storage coroutine has finished, so no test meets storage that is still
        // being set up.
        QCoro::waitFor(m_root->services().storage.initDataStorage(QStringLiteral("7")));
        m_app = &m_root->app();
        // The texts compared below, such as Unlimited, are the English ones.
        m_root->services().localeSwitcher.load(QStringLiteral("en"), nullptr);
        m_dialogs = &m_root->services().dialogs;
    }
    void cleanupTestCase() { m_root.reset(); }

    void expiryText_data() {
        QTest::addColumn<QString>("expireAt");
        QTest::addColumn<QString>("text");
        QTest::newRow("no expiry") << ""
                                   << "Unlimited";
        // Text that is no number counts as no expiry, just like empty text, instead of turning
        // into a date at the start of the epoch.
        QTest::newRow("not a number") << "null"
                                      << "Unlimited";
        // Noon UTC keeps the same date in every time zone a test machine may use.
        QTest::newRow("seconds") << "1798804800"
                                 << "2027-01-01";
        // Blanks around the number are ignored, so this gives the same date as the row above.
        QTest::newRow("padded") << " 1798804800 "
                                << "2027-01-01";
    }
    void expiryText() {
        QFETCH(QString, expireAt);
        QFETCH(QString, text);
        QCOMPARE(HomeScreenController::expiryText(expireAt), text);
    }

    void accountDialogFollowsThePanelExpiry() {
        auto home = newHome();
        // Holds only while the shared panel has no expiry, which is why the last line of this test
        // clears it again.
        QCOMPARE(home->playlistExpiryText(), QStringLiteral("Unlimited"));
        QSignalSpy changed(home.get(), &HomeScreenController::stateChanged);
        m_root->services().panel.setExpireAt(QStringLiteral("1798804800"));
        // No event loop runs between the setter and this check, so the signal has to come from
        // within setExpireAt(). How many times it comes is left open.
        QVERIFY(!changed.isEmpty());
        QCOMPARE(home->playlistExpiryText(), QStringLiteral("2027-01-01"));
        m_root->services().panel.setExpireAt(QString());
    }

    void choosingEntries() {
        auto home = newHome();
        // A new controller starts on entry 1, the latest page, without any call to choose().
        QCOMPARE(home->selectedIndex(), 1);
        QCOMPARE(home->contentPage(), QStringLiteral("LatestScreen"));
        QSignalSpy account(home.get(), &HomeScreenController::accountRequested);

        home->choose(HomeMenu::Series);
        QCOMPARE(home->contentPage(), QStringLiteral("ContentsScreen"));
        QCOMPARE(home->contentType(), ContentsType::series);
        home->setCoverImage(QStringLiteral("http://127.0.0.1:1/cover.png"));
        // Shows without a wait because it is the first cover this controller gets; later covers
        // are delayed, as backdropWaitsForTheCoverToSettle() checks.
        QCOMPARE(home->backdrop(), QStringLiteral("http://127.0.0.1:1/cover.png"));

        // The account dialog keeps the pane, the chosen entry and the backdrop.
        home->choose(HomeMenu::Account);
        QCOMPARE(account.size(), 1);
        QCOMPARE(home->selectedIndex(), HomeMenu::Series);
        QCOMPARE(home->contentPage(), QStringLiteral("ContentsScreen"));
        QCOMPARE(home->backdrop(), QStringLiteral("http://127.0.0.1:1/cover.png"));

        home->choose(HomeMenu::Playlists);
        QCOMPARE(home->contentPage(), QStringLiteral("PlaylistScreen"));
        QCOMPARE(home->backgroundAsset(), QStringLiteral("bg_playlist.svg"));
        // Moving to another pane drops the cover left by the series, so the pane's own background
        // asset is what remains.
        QVERIFY(home->backdrop().isEmpty());

        // Movies and series share ContentsScreen, so only the content type tells the two panes
        // apart.
        home->choose(HomeMenu::Movies);
        QCOMPARE(home->contentType(), ContentsType::movie);
        QCOMPARE(home->backgroundAsset(), QStringLiteral("bg_settings.svg"));
        // Still the one request from the Account entry: neither Playlists nor Movies added
        // another.
        QCOMPARE(account.size(), 1);
    }

    void backdropWaitsForTheCoverToSettle_data() {
        QTest::addColumn<int>("area");
        // Whether a later cover replaces the first one once the covers stop changing. Live TV
        // keeps the first.
        QTest::addColumn<bool>("follows");
        QTest::newRow("series") << int(HomeMenu::Series) << true;
        QTest::newRow("movies") << int(HomeMenu::Movies) << true;
        QTest::newRow("latest") << int(HomeMenu::Latest) << true;
        QTest::newRow("live TV") << int(HomeMenu::Live) << false;
    }
    // Sends cover 0, then covers 1 to 10 in quick succession, and records each backdrop that was
    // visible on the way. With a following pane the record must be 0, 10; with live TV it must be
    // just 0.
    void backdropWaitsForTheCoverToSettle() {
        QFETCH(int, area);
        QFETCH(bool, follows);
        auto home = newHome();
        home->choose(area);
        QStringList shown;
        // stateChanged also reports other changes, so a backdrop equal to the last recorded one is
        // not added again. A cover that flashed up only briefly would still leave an entry.
        connect(home.get(), &HomeScreenController::stateChanged, home.get(), [&] {
            if (shown.isEmpty() || shown.last() != home->backdrop())
                shown.append(home->backdrop());
        });
        // The very first cover shows at once, wherever it comes from.
        home->setCoverImage(QStringLiteral("http://127.0.0.1:1/0.png"));
        QCOMPARE(home->backdrop(), QStringLiteral("http://127.0.0.1:1/0.png"));
        // The 30 ms steps add up to at least 300 ms of steady changes, during which the first
        // cover has to stay up.
        for (int i = 1; i <= 10; ++i) {
            home->setCoverImage(QStringLiteral("http://127.0.0.1:1/%1.png").arg(i));
            QTest::qWait(30);
        }
        QCOMPARE(home->backdrop(), QStringLiteral("http://127.0.0.1:1/0.png"));
        // The extra 300 ms leaves room for late timers on a slow machine.
        QTest::qWait(HomeScreenController::backdropDelayMs + 300);
        const QStringList expected =
            follows ? QStringList{"http://127.0.0.1:1/0.png", "http://127.0.0.1:1/10.png"}
                    : QStringList{"http://127.0.0.1:1/0.png"};
        QCOMPARE(shown, expected);
    }

    void updatePromptNamesTheAnnouncedVersion() {
        auto home = newHome();
        DeviceSession& device = m_root->services().device;
        // The announced version equals the running one, so there is nothing to offer.
        device.announceUpdate(QStringLiteral("2.3.0"), QString(), QString());
        home->afterFirstLayout();
        QVERIFY(!m_dialogs->yesNoVisible());

        device.announceUpdate(QStringLiteral("2.4.0"), QString(), QString());
        // The same controller is asked a second time: an earlier check that found nothing must not
        // keep a newer version from being offered.
        home->afterFirstLayout();
        QVERIFY(m_dialogs->yesNoVisible());
        QVERIFY2(m_dialogs->yesNoDescription().contains(QStringLiteral("2.4.0")),
                 qPrintable(m_dialogs->yesNoDescription()));
        // @version is the placeholder in the prompt's text; finding it here would mean that the
        // number was added but the placeholder was left standing.
        QVERIFY(!m_dialogs->yesNoDescription().contains(QStringLiteral("@version")));
        QCOMPARE(m_dialogs->yesNoHeight(), 300.0);
        // The dialog service and the device session are shared, so the question is closed and the
        // announcement withdrawn before the next test.
        m_dialogs->answerNo();
        device.announceUpdate(QString(), QString(), QString());
    }

    // An announcement whose installer cannot be fetched safely ends in the refusal toast, not a run.
    void acceptedUpdateThatFailsSaysSo() {
        auto home = newHome();
        DeviceSession& device = m_root->services().device;
        // The version is above 2.3.0 so that the prompt appears and can be accepted. The host
        // belongs to a block reserved for documentation.
        device.announceUpdate(QStringLiteral("2.4.0"), QStringLiteral("http://192.0.2.1/installer"), QString());
        home->afterFirstLayout();
        m_dialogs->answerYes();
        // The update runs on through the event loop after the answer, so the toast is polled for
        // instead of read once.
        QTRY_COMPARE(m_dialogs->toastText(), UpdateFlow::refusedText());
        // By the time the toast is up, the progress display has to be gone as well.
        QVERIFY(!m_dialogs->progressVisible());
        device.announceUpdate(QString(), QString(), QString());
    }

    // Going back from the home page asks whether to leave; from a pane playing full screen it is
    // the player's to leave, and nothing is asked. What the question answers to is the dialog's.
    void goingBackAsksToLeave_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("menu shown") << false;
        QTest::newRow("pane full screen") << true;
    }
    void goingBackAsksToLeave() {
        QFETCH(bool, fullScreen);
        auto home = newHome();
        home->setPaneFullScreen(fullScreen);
        home->goBack();
        QCOMPARE(m_dialogs->yesNoVisible(), !fullScreen);
        // The height tells the two questions apart: 250 for leaving, 300 for the update prompt.
        if (!fullScreen)
            QCOMPARE(m_dialogs->yesNoHeight(), 250.0);
        // With the pane full screen no question is open, and answering must then change nothing;
        // otherwise this closes the question for the next row.
        m_dialogs->answerNo();
        QVERIFY(!m_dialogs->yesNoVisible());
    }

    // Any pane asks for the menu the same way; while a pane plays full screen the menu is hidden
    // and the keys stay with the player.
    void focusMenuUnlessAPanePlaysFullScreen_data() {
        QTest::addColumn<bool>("fullScreen");
        QTest::newRow("menu shown") << false;
        QTest::newRow("pane full screen") << true;
    }
    void focusMenuUnlessAPanePlaysFullScreen() {
        QFETCH(bool, fullScreen);
        auto home = newHome();
        home->choose(HomeMenu::Live);
        home->setPaneFullScreen(fullScreen);
        QSignalSpy menu(home.get(), &HomeScreenController::menuFocusRequested);
        home->focusMenu();
        // With the menu shown the counts run 1, then 2; with the pane full screen they run 0, then
        // 1. A refused request is dropped, not kept for later: if leaving full screen replayed it,
        // the last count would be 2 instead of 1.
        QCOMPARE(menu.size(), fullScreen ? 0 : 1);
        home->setPaneFullScreen(false);
        home->focusMenu();
        QCOMPARE(menu.size(), fullScreen ? 1 : 2);
    }

    // Right on a menu entry: a pane not shown yet opens and takes the keys; on the shown pane's
    // entry, or on one without a pane, the shown pane takes them and keeps its searches.
    void rightOnAMenuEntry_data() {
        // The entry the key is pressed on; the next column is the entry that has to be selected
        // afterwards, starting from Movies.
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("searchKept");
        QTest::newRow("another pane")
            << int(HomeMenu::Settings) << int(HomeMenu::Settings) << "SettingScreen" << false;
        QTest::newRow("the shown pane")
            << int(HomeMenu::Movies) << int(HomeMenu::Movies) << "ContentsScreen" << true;
        // The page name stays the same here, but the content type changes, so this counts as
        // another pane and the search is cleared.
        QTest::newRow("series after movies")
            << int(HomeMenu::Series) << int(HomeMenu::Series) << "ContentsScreen" << false;
        QTest::newRow("reload") << int(HomeMenu::Reload) << int(HomeMenu::Movies) << "ContentsScreen" << true;
        QTest::newRow("account") << int(HomeMenu::Account) << int(HomeMenu::Movies) << "ContentsScreen"
                                 << true;
    }
    void rightOnAMenuEntry() {
        QFETCH(int, entry);
        QFETCH(int, selected);
        QFETCH(QString, page);
        QFETCH(bool, searchKept);
        auto home = newHome();
        home->choose(HomeMenu::Movies);
        ContentStore& store = m_root->services().contentStore;
        // Set after Movies is chosen, so that only enterPane() can be what clears it.
        store.setCategorySearchText(QStringLiteral("drama"));
        QSignalSpy pane(home.get(), &HomeScreenController::paneFocusRequested);
        QSignalSpy account(home.get(), &HomeScreenController::accountRequested);
        QSignalSpy splash(m_app, &AppShell::splashScreenRequested);
        home->enterPane(entry);
        // In every row the keys go to a pane exactly once, whether it was just opened or already
        // shown.
        QCOMPARE(pane.size(), 1);
        QCOMPARE(home->selectedIndex(), selected);
        QCOMPARE(home->contentPage(), page);
        QCOMPARE(store.categorySearchText().isEmpty(), !searchKept);
        // Right only moves the keys. Even on the Account and Reload entries it must not trigger
        // what choosing them does.
        QVERIFY(account.isEmpty());
        QVERIFY(splash.isEmpty());
        // The store outlives the controller, so the search text would otherwise reach the next
        // row.
        store.setCategorySearchText({});
    }

    // The stored lists stay until their replacements have arrived whole: a reload that fails or
    // is cancelled loses nothing.
    void reloadAsksForEveryListAnewAndStartsOver() {
        StorageRepository& storage = m_root->services().storage;
        storage.saveStringData(StorageKeys::savedMovies, QStringLiteral("[{\"name\":\"A\"}]"));
        storage.saveStringData(StorageKeys::savedM3uData, QStringLiteral("#EXTM3U"));
        // Fresh: without the reload the next load would take the stored list.
        storage.saveCoreData(StorageKeys::contentUpdatePeriod, QStringLiteral("1"));
        storage.saveCoreData(StorageKeys::savedContentUpdateDate,
                             QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH")));
        auto home = newHome();
        QSignalSpy splash(m_app, &AppShell::splashScreenRequested);
        // Reload has two effects checked below: the shell is asked for the splash screen once, and
        // the saved movies no longer count as usable although their text is still in storage.
        home->choose(HomeMenu::Reload);
        QCOMPARE(splash.size(), 1);
        QCOMPARE(storage.getStringData(StorageKeys::savedMovies), QStringLiteral("[{\"name\":\"A\"}]"));
        QCOMPARE(storage.getStringData(StorageKeys::savedM3uData), QStringLiteral("#EXTM3U"));
        // Due for the panel all the same.
        QVERIFY(m_root->services().contents.getSavedData(ContentsType::movie, false).data.isEmpty());
    }
};

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included below for the test to link.
QTEST_MAIN(TestHomeScreen)
#include "test_home_screen.moc"
#include "ui/controls/dialog_service.h"
