/*
 * Drives the settings pane as a user would, with key presses and mouse clicks in a real window,
 * and works the preference panels both through their dialogs and directly through their
 * controllers. A fresh composition is built before the tests touch anything, and the tests read
 * results back from its store, preferences, player and dialog service. Tests that need the screen
 * call showPane first, which builds the scene over that composition and leaves the first tile
 * focused; the others create a panel controller with no scene at all. Warnings raised along the
 * way gather in one shared list, which the tests that show the pane expect to be empty at their
 * end.
 */
#include "data/session/device_session.h"
#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/player/player_repository.h"
#include "state/preferences/view_preferences.h"
#include "support/test_composition.h"
#include "ui/controls/dialog_service.h"
#include "ui/controls/update_flow.h"
#include "ui/home/home_screen_controller.h"
#include "ui/settings/option_panel_controller.h"
#include "ui/settings/setting_screen_controller.h"

#include <QCoroTask>
#include <QCryptographicHash>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Pulls the statically linked QML module into this executable, so that "import Vexora" in the
// inline scene below can be resolved.
Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

// Lives at file scope because a Qt message handler is a plain function pointer and cannot carry
// state of its own.
QStringList messages;

// Takes the place of Qt's output while a test runs, so a warning is seen through the failure text
// that joins this list rather than on the console.
void collectMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        messages << text;
}

// Items by name through the item tree, which reaches the delegates of repeaters as well.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    // A null item falls out here as null, so callers can pass the result of a failed lookup
    // straight in. The item itself is tested before its children.
    if (!item || item->objectName() == name)
        return item;
    // Depth first: a match deep inside an earlier child wins over one in a later sibling, so names
    // looked up this way have to be unique within the subtree searched.
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

// Gives scene coordinates, which are also window coordinates here, as QTest's mouse functions
// expect. The item must be laid out already, or the point is computed from a stale size or
// position.
QPoint centreOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

// The settings pane and its preference panels over the program's own graph and store: the keys
// between the tiles, what OK and Cancel write, and what the written preferences change.
class TestSettingsScreen : public QObject {
    Q_OBJECT

private:
    // Declaration order matters: members are destroyed in reverse, so the scene goes before the
    // view that owns its engine, and both go before the composition that the scene's bindings read
    // from. cleanup follows the same order.
    std::unique_ptr<TestComposition> m_root;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QObject> m_window;

    AppServices services() { return m_root->services(); }
    StorageRepository& storage() { return services().storage; }
    DialogService& dialogs() { return services().dialogs; }
    // Yields null before showPane has run, since the cast of a null window is null and findItem
    // passes that on.
    QQuickItem* item(const QString& name) { return findItem(qobject_cast<QQuickItem*>(m_window.get()), name); }
    QQuickItem* tile(int index) { return item(QStringLiteral("settingTile%1").arg(index)); }
    // Dereferences the scene, so showPane must have succeeded first; the same holds for inDialog.
    SettingScreenController* screen() { return m_window->findChild<SettingScreenController*>(); }
    // What the open dialog shows: its rows through the list's items, the rest by name.
    QQuickItem* inDialog(const QString& name) {
        // Rows are delegates, reached through the visual tree below their list, while the list and
        // the buttons are found as QObject descendants of the scene. A closed dialog has no list,
        // and the lookup then ends in null.
        if (name.startsWith(QLatin1String("optionRow")))
            return findItem(m_window->findChild<QQuickItem*>(QStringLiteral("optionRows")), name);
        return m_window->findChild<QQuickItem*>(name);
    }

    // The pane as the home page shows it, beside the window's dialog host and a clock.
    void showPane() {
        // The view is made before the scene because the component below needs its engine and root
        // context.
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
        m_view->resize(1300, 800);
        QQmlComponent component(m_view->engine());
        component.setData("import QtQuick\nimport Vexora\n"
                          "Item { id: root; required property AppShell app; anchors.fill: parent\n"
                          "SettingScreen { anchors.fill: parent; home: HomeScreenController { appShell: root.app } }\n"
                          "TimeCounter { objectName: \"clock\"; pattern: root.app.clockPattern }\n"
                          "DialogHost { dialogs: root.app.dialogs } }",
                          QUrl(QStringLiteral("qrc:/test/Settings.qml")));
        // The app is a required property, so it has to be supplied at creation; assigning it
        // afterwards would be too late and create no object.
        m_window.reset(component.createWithInitialProperties({{"app", QVariant::fromValue(&m_root->app())}},
                                                             m_view->engine()->rootContext()));
        QVERIFY2(m_window, qPrintable(component.errorString()));
        // The root anchors to its parent, which it lacks until this line; from here on it takes
        // the size of the window's content.
        qobject_cast<QQuickItem*>(m_window.get())->setParentItem(m_view->contentItem());
        m_view->show();
        m_view->requestActivate();
        // Key events go to the active window, so the tests must not send any before this wait has
        // ended.
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        // The pane focuses its first tile by itself. Waiting for that here keeps a late initial
        // focus from overriding the tile a test picks next.
        QTRY_VERIFY(tile(0) && tile(0)->hasActiveFocus());
    }

    // Reads the state from the control on screen, not from the controller: the first child of the
    // row that has a "checked" property decides. A row that cannot be found reads as unchecked.
    bool rowChecked(int row) {
        QQuickItem* holder = inDialog(QStringLiteral("optionRow%1").arg(row));
        for (QQuickItem* child : holder ? holder->childItems() : QList<QQuickItem*>()) {
            if (child->property("checked").isValid())
                return child->property("checked").toBool();
        }
        return false;
    }

    // A preference panel as its tile opens it, with the program's store behind it.
    std::unique_ptr<OptionPanelController> panel(int kind) {
        // Each call makes an independent controller, so a choice made in one and not saved must
        // not show up in the next. Tests use this to play Cancel: they click and then leave save
        // uncalled.
        auto controller = std::make_unique<OptionPanelController>();
        controller->setPanel(kind);
        controller->setAppShell(&m_root->app());
        return controller;
    }

private Q_SLOTS:
    // QtTest runs init and cleanup around every data row, not just around every test function, so
    // no row sees what another one stored or announced.
    void init() {
        // The version is fixed so that the update test can announce a higher one, 1.1.0.
        m_root = std::make_unique<TestComposition>(QHash<QString, QString>{{"APP_VERSION", "1.0.0"}});
        services().localeSwitcher.load(QStringLiteral("en"), nullptr);
        // Storage is set up by a coroutine; waitFor blocks until it has finished, since the tests
        // read and write the store right away.
        QCoro::waitFor(storage().initDataStorage(QStringLiteral("P1")));
        messages.clear();
        // Installed last, so messages from the setup above do not count against the test.
        qInstallMessageHandler(collectMessages);
    }

    // The scene is torn down while its engine and the composition still exist. The handler is
    // removed before the composition goes, and whatever was collected until then is cleared by the
    // next init.
    void cleanup() {
        m_window.reset();
        m_view.reset();
        qInstallMessageHandler(nullptr);
        m_root.reset();
    }

    // Right and left run through the tiles in a zigzag: right leads from 1 to 7 and from 7 on to
    // 2, and left leads back from 2 to 7 to 1. Down, up and tab step by index, as from 6 to 7, and
    // stop at the ends. Where the menu is asked for, "to" equals "from", because the tile keeps
    // its focus.
    void keys_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("toMenu");
        QTest::newRow("right from sorting crosses") << 1 << int(Qt::Key_Right) << 7 << false;
        QTest::newRow("right from language comes back") << 7 << int(Qt::Key_Right) << 2 << false;
        QTest::newRow("left from hidden live") << 2 << int(Qt::Key_Left) << 7 << false;
        QTest::newRow("left from language") << 7 << int(Qt::Key_Left) << 1 << false;
        QTest::newRow("right from update") << 11 << int(Qt::Key_Right) << 6 << false;
        QTest::newRow("right from automatic") << 6 << int(Qt::Key_Right) << 7 << false;
        QTest::newRow("right on parental stays") << 0 << int(Qt::Key_Right) << 0 << false;
        QTest::newRow("left on parental to the menu") << 0 << int(Qt::Key_Left) << 0 << true;
        QTest::newRow("left on sorting to the menu") << 1 << int(Qt::Key_Left) << 1 << true;
        QTest::newRow("down from automatic") << 6 << int(Qt::Key_Down) << 7 << false;
        QTest::newRow("up from language") << 7 << int(Qt::Key_Up) << 6 << false;
        QTest::newRow("down on update stays") << 11 << int(Qt::Key_Down) << 11 << false;
        QTest::newRow("up on parental stays") << 0 << int(Qt::Key_Up) << 0 << false;
        QTest::newRow("tab from automatic") << 6 << int(Qt::Key_Tab) << 7 << false;
        QTest::newRow("tab on update stays") << 11 << int(Qt::Key_Tab) << 11 << false;
    }
    void keys() {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(int, to);
        QFETCH(bool, toMenu);
        showPane();
        for (int index = 0; index < SettingScreenController::TileCount; ++index)
            QVERIFY2(tile(index), qPrintable(QString::number(index)));
        // The spy is attached before the key press, so a request emitted during the press is
        // counted.
        QSignalSpy menu(m_window->findChild<HomeScreenController*>(), &HomeScreenController::menuFocusRequested);
        // Sets the starting tile through the controller, so a row does not depend on the key
        // routes that other rows test.
        screen()->changeFocus(from);
        QTRY_VERIFY(tile(from)->hasActiveFocus());

        QTest::keyClick(m_view.get(), Qt::Key(key));
        QTRY_VERIFY(tile(to)->hasActiveFocus());
        // The index in the controller, the tile's active focus and the tile's own "focused" flag
        // are separate values; checking all three shows that they moved together.
        QCOMPARE(screen()->focus()->focusedIndex(), to);
        QVERIFY(tile(to)->property("focused").toBool());
        QCOMPARE(menu.size(), toMenu ? 1 : 0);
        // The pointer takes the highlight along and leaves none behind.
        QTest::mouseMove(m_view.get(), centreOf(tile(5)));
        QTRY_COMPARE(screen()->focus()->focusedIndex(), 5);
        // A point two pixels in from the bottom right corner lies on no tile, and the index for
        // "no tile" is -1.
        QTest::mouseMove(m_view.get(), QPoint(m_view->width() - 2, m_view->height() - 2));
        QTRY_COMPARE(screen()->focus()->focusedIndex(), -1);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    // The time panel by keys and pointer: Cancel leaves the stored format alone; OK stores it and
    // the clock on screen follows at once.
    void timeFormatWritesOnlyOnOk() {
        showPane();
        QCOMPARE(m_window->findChild<QObject*>("clock")->property("pattern").toString(), "hh:mm AP");
        // Opens the panel from its tile and moves the choice from row 0 to row 1. It expects row 0
        // to be checked at the start, so it can run a second time only because Cancel left the
        // store as it was.
        const auto openPanel = [&] {
            screen()->changeFocus(SettingScreenController::TimeFormatTile);
            QTRY_VERIFY(tile(SettingScreenController::TimeFormatTile)->hasActiveFocus());
            QTest::keyClick(m_view.get(), Qt::Key_Return);
            QVERIFY(dialogs().alertVisible());
            QCOMPARE(dialogs().alertTitle(), qtTrId("time_format"));
            QCOMPARE(dialogs().alertHeight(), 330.0);
            QCOMPARE(dialogs().alertWidth(), 450.0);
            QTRY_VERIFY(inDialog("optionRow0") && inDialog("optionRow0")->hasActiveFocus());
            QVERIFY(rowChecked(0));
            // Down moves the focus alone; it takes Space to check the focused row, which also
            // unchecks the former one.
            QTest::keyClick(m_view.get(), Qt::Key_Down);
            QTRY_VERIFY(inDialog("optionRow1")->hasActiveFocus());
            QTest::keyClick(m_view.get(), Qt::Key_Space);
            QVERIFY(rowChecked(1));
            QVERIFY(!rowChecked(0));
        };
        openPanel();
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(inDialog("cancelButton")));
        QTRY_VERIFY(!dialogs().alertVisible());
        // Nothing was stored before, so an untouched key still reads as an empty string rather
        // than as the default format.
        QCOMPARE(storage().getCoreData(StorageKeys::timeFormat), QString());
        QCOMPARE(m_window->findChild<QObject*>("clock")->property("pattern").toString(), "hh:mm AP");

        openPanel();
        QTest::mouseClick(m_view.get(), Qt::LeftButton, {}, centreOf(inDialog("okButton")));
        QTRY_VERIFY(!dialogs().alertVisible());
        QCOMPARE(storage().getCoreData(StorageKeys::timeFormat), "24-hour");
        const QObject* clock = m_window->findChild<QObject*>("clock");
        QCOMPARE(clock->property("pattern").toString(), "HH:mm");
        // The text must have followed the new pattern too: two digits, a colon and two digits, as
        // in 09:05, with no AM or PM after it.
        QVERIFY2(QRegularExpression("^\\d\\d:\\d\\d$").match(clock->property("text").toString()).hasMatch(),
                 qPrintable(clock->property("text").toString()));
        QCOMPARE(m_root->app().clockPatternWithDate(), "MMM dd . HH:mm");
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    // Three cases per kind of value: nothing stored falls back to the panel's default row, a known
    // value checks its own row, and an unknown one checks none instead of falling back. Matching
    // is exact, so "A-Z" finds no row although "a-z" is a stored form.
    void checkedRowFollowsTheStore_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored"); // "-" for nothing stored
        QTest::addColumn<int>("checked");    // -1 for no row
        QTest::newRow("period by default") << int(OptionPanelController::Automatic)
                                           << StorageKeys::contentUpdatePeriod << "-" << 1;
        QTest::newRow("period every time") << int(OptionPanelController::Automatic)
                                           << StorageKeys::contentUpdatePeriod << "0" << 0;
        QTest::newRow("unknown period") << int(OptionPanelController::Automatic)
                                        << StorageKeys::contentUpdatePeriod << "7" << -1;
        QTest::newRow("time by default") << int(OptionPanelController::Time) << StorageKeys::timeFormat << "-"
                                         << 0;
        QTest::newRow("unknown time") << int(OptionPanelController::Time) << StorageKeys::timeFormat
                                      << "25-hour" << -1;
        QTest::newRow("HLS") << int(OptionPanelController::StreamFormat) << StorageKeys::streamFormat << "2" << 2;
        QTest::newRow("unknown stream") << int(OptionPanelController::StreamFormat) << StorageKeys::streamFormat
                                        << "hls" << -1;
        QTest::newRow("z-a") << int(OptionPanelController::LiveSort) << StorageKeys::sortChannelType << "z-a"
                             << 2;
        QTest::newRow("unknown sort") << int(OptionPanelController::LiveSort) << StorageKeys::sortChannelType
                                      << "A-Z" << -1;
    }
    void checkedRowFollowsTheStore() {
        QFETCH(int, kind);
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(int, checked);
        if (stored != "-")
            storage().saveCoreData(key, stored);
        const auto controller = panel(kind);
        // The rows are compared one by one, so with -1 as the expected row every one of them has
        // to be unchecked.
        const QList<bool> rows = controller->checkedRows();
        QCOMPARE(rows.size(), controller->rowTexts().size());
        for (int row = 0; row < rows.size(); ++row)
            QCOMPARE(rows[row], row == checked);
        // Choosing a row checks only that one; dropping the panel writes nothing.
        controller->onClick(rows.size() - 1);
        QCOMPARE(int(controller->checkedRows().count(true)), 1);
        QVERIFY(controller->checkedRows().last());
        // Read after the click and without a save: the store must still hold what the test put
        // there, or an empty string where it put nothing.
        const QString before = storage().getCoreData(key);
        QCOMPARE(before, stored == "-" ? QString() : stored);
    }

    void liveSortHidesTheArchiveMark() {
        ViewPreferences& preferences = services().preferences;
        // Loads the preference from the store first, so the check below starts from a known
        // visible mark.
        preferences.loadShowArchiveIcon();
        QVERIFY(preferences.showArchiveIcon());
        QSignalSpy sortChanged(&preferences, &ViewPreferences::channelSortChanged);
        // The controller is a temporary that is gone at the end of this statement, which stands
        // for a panel closed without OK.
        panel(OptionPanelController::LiveSort)->onClick(1);
        QCOMPARE(sortChanged.size(), 0);
        QVERIFY(preferences.showArchiveIcon());

        const auto controller = panel(OptionPanelController::LiveSort);
        controller->onClick(1);
        // One save has two effects: it stores the chosen order and also stores "0" for the archive
        // mark, and the live preferences take up both. The change of order is announced exactly
        // once.
        controller->save();
        QCOMPARE(storage().getCoreData(StorageKeys::sortChannelType), "a-z");
        QCOMPARE(storage().getCoreData(StorageKeys::visibleArchiveIcon), "0");
        QVERIFY(!preferences.showArchiveIcon());
        QCOMPARE(sortChanged.size(), 1);
        QCOMPARE(preferences.channelSort(), "a-z");
    }

    // Movies have two keys, watched and continue-watching, so both are filled to show that
    // clearing the channels leaves either alone.
    void clearingLiveKeepsTheRest() {
        storage().saveStringData(StorageKeys::watchedMovies, "m1");
        storage().saveStringData(StorageKeys::continueWatchMovies, "m1-0.5");
        storage().saveStringData(StorageKeys::watchedSeries, "s1");
        storage().saveStringData(StorageKeys::watchedChannels, "c1,c2");
        const auto cancelled = panel(OptionPanelController::ClearHistory);
        QCOMPARE(cancelled->checkedRows(), QList<bool>({false, false, false}));
        // This choice is never saved. The second controller must start with no row checked, or its
        // save would clear more than the channels.
        cancelled->onClick(0);
        QCOMPARE(cancelled->checkedRows(), QList<bool>({true, false, false}));

        const auto controller = panel(OptionPanelController::ClearHistory);
        controller->onClick(2);
        // Rows here toggle independently, unlike the single choice in the other panels: two clicks
        // on row 1 cancel out, and row 2 alone is left for save to act on.
        controller->onClick(1);
        controller->onClick(1);
        controller->save();
        QCOMPARE(storage().getStringData(StorageKeys::watchedChannels), QString());
        QCOMPARE(storage().getStringData(StorageKeys::watchedMovies), "m1");
        QCOMPARE(storage().getStringData(StorageKeys::continueWatchMovies), "m1-0.5");
        QCOMPARE(storage().getStringData(StorageKeys::watchedSeries), "s1");
    }

    // Rows 0 and 1 give the same extension, as does a stored value that matches no row, so only
    // the HLS choice changes the address.
    void streamFormatPicksTheLiveExtension_data() {
        QTest::addColumn<int>("row"); // -1: a stored value no row has
        QTest::addColumn<QString>("suffix");
        QTest::newRow("default") << 0 << ".ts";
        QTest::newRow("MPEG-TS") << 1 << ".ts";
        QTest::newRow("HLS") << 2 << ".m3u8";
        QTest::newRow("unknown") << -1 << ".ts";
    }
    void streamFormatPicksTheLiveExtension() {
        QFETCH(int, row);
        QFETCH(QString, suffix);
        // The server and the two credentials become parts of the play address, so the expected
        // strings below are built from these same values.
        services().panel.setAccount({QStringLiteral("http://127.0.0.1:9"), QStringLiteral("u"), QStringLiteral("p")});
        // Another choice first, so that the row's own value is what OK writes.
        storage().saveCoreData(StorageKeys::streamFormat, row == 2 ? "1" : "2");
        if (row < 0) {
            // No row can produce this value, so it is written to the store directly and the panel
            // is left out.
            storage().saveCoreData(StorageKeys::streamFormat, "9");
        } else {
            const auto controller = panel(OptionPanelController::StreamFormat);
            controller->onClick(row);
            controller->save();
        }
        // For live streams the extension comes from the stored format and the "mkv" passed in is
        // ignored: with row 2 the address ends in 42.m3u8.
        QCOMPARE(services().player.getPlayUrl("live", "42", "mkv"), "http://127.0.0.1:9/live/u/p/42" + suffix);
        // Movies keep their own extension.
        QCOMPARE(services().player.getPlayUrl("movie", "7", "mkv"), "http://127.0.0.1:9/movie/u/p/7.mkv");
    }

    // The update tile runs the home page's update: an installer that cannot be trusted is not run,
    // and the user is told why.
    void refusedUpdateRunsNothing_data() {
        // The first row gets as far as one download and fails on the checksum; the second is
        // refused by its address, before any download.
        QTest::addColumn<bool>("loopback");
        QTest::addColumn<int>("downloads");
        QTest::newRow("checksum mismatch") << true << 1;
        QTest::newRow("untrusted address") << false << 0;
    }
    void refusedUpdateRunsNothing() {
        QFETCH(bool, loopback);
        QFETCH(int, downloads);
        QTemporaryDir dir;
        const QString marker = dir.filePath("installer-ran");
        // The payload would create the marker file if it were run, so the missing file at the end
        // shows that it was not.
        const QByteArray script = "#!/bin/sh\ntouch '" + marker.toUtf8() + "'\n";
        int requests = 0;
        QHttpServer server;
        server.route("/installer", [&] {
            ++requests;
            return QHttpServerResponse("application/octet-stream", script);
        });
        // Port 0 lets the system pick a free port; a return value of 0 means that listening
        // failed.
        const quint16 port = server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(port != 0);
        // The address that is not loopback comes from a range reserved for documentation, so it
        // belongs to no real host.
        const QString link = loopback ? QStringLiteral("http://127.0.0.1:%1/installer").arg(port)
                                      : QStringLiteral("http://192.0.2.1/installer");
        // The announced checksum is that of the text "other", which cannot match the script. The
        // update is announced before the pane is built, so the tile shows its notification icon
        // from the start.
        services().device.announceUpdate(
            "1.1.0", link, QString::fromLatin1(QCryptographicHash::hash("other", QCryptographicHash::Sha256).toHex()));
        showPane();
        QCOMPARE(tile(SettingScreenController::UpdateTile)->property("iconName").toString(), "update_with_noti.svg");

        screen()->changeFocus(SettingScreenController::UpdateTile);
        QTRY_VERIFY(tile(SettingScreenController::UpdateTile)->hasActiveFocus());
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        // The flow is asynchronous; the counts and dialogs below are final only once it has
        // stopped running.
        QTRY_VERIFY(!services().updateFlow.running());
        QCOMPARE(requests, downloads);
        QVERIFY(!QFile::exists(marker));
        QVERIFY(!dialogs().progressVisible());
        QVERIFY(dialogs().toastVisible());
        QCOMPARE(dialogs().toastText(), UpdateFlow::refusedText());
        // Qt returns the bare id when a translation is missing, so this makes sure the user is
        // shown a real sentence.
        QVERIFY(dialogs().toastText() != "update_refused");
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }
};

// The class is declared in a source file, so the moc output has to be included below for its
// meta-object to be compiled in.
QTEST_MAIN(TestSettingsScreen)
#include "test_settings_screen.moc"
