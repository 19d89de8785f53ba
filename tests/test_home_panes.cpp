#include "data/session/panel_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "panel_images.h"
#include "state/content/content_store.h"
#include "support/test_composition.h"
#include "ui/controls/dialog_service.h"
#include "ui/home/home_menu.h"
#include "ui/home/home_screen_controller.h"
#include "ui/live/channels_screen_controller.h"

#include <QAbstractItemModel>
#include <QCoroTask>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

constexpr int kWaitMs = 20'000;

QStringList messages;

void collectMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        messages << text;
}

// Items by name through the item tree, which reaches the delegates and the loaded pane as well.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QStringList ids(const QAbstractItemModel& model) {
    QStringList values;
    const int role = model.roleNames().key("id");
    for (int row = 0; row < model.rowCount(); ++row)
        values.append(model.data(model.index(row, 0), role).toString());
    return values;
}

QPoint centreOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

} // namespace

// The home page in a window over the demo panel on loopback, driven by keys and the pointer as a
// person would: the keys between the menu and each pane, and the category rows moved by dragging.
class TestHomePanes : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<DevPortalServer> m_portal;
    std::unique_ptr<TestComposition> m_root;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QObject> m_page;

    AppServices services() { return m_root->services(); }
    QQuickItem* pageItem() { return qobject_cast<QQuickItem*>(m_page.get()); }
    QQuickItem* item(const QString& name) { return findItem(pageItem(), name); }
    QQuickItem* menuEntry(int entry) { return item(QStringLiteral("menuEntry%1").arg(entry)); }
    QQuickItem* pane() { return item(QStringLiteral("contentPane"))->property("item").value<QQuickItem*>(); }
    QQuickItem* inPane(const QString& name) { return findItem(pane(), name); }

    // The keys on the menu entry `entry`, then the open key: the entry's pane is shown.
    void typeNumber(const QString& digits) {
        for (const QChar digit : digits)
            QTest::keyClick(m_view.get(), Qt::Key(Qt::Key_0 + digit.digitValue()));
    }

    void openFromMenu(int entry, int key) {
        QMetaObject::invokeMethod(item(QStringLiteral("homeMenu")), "focusEntry", Q_ARG(QVariant, entry));
        QTRY_VERIFY(menuEntry(entry)->hasActiveFocus());
        QTest::keyClick(m_view.get(), Qt::Key(key));
        QTRY_COMPARE(m_page->findChild<HomeScreenController*>()->selectedIndex(), entry);
        QVERIFY(pane());
    }

private Q_SLOTS:
    void initTestCase() {
        m_portal = std::make_unique<DevPortalServer>(DevPortalOptions{});
        PanelApi::install(*m_portal);
        PanelImages::install(*m_portal);
        QVERIFY(m_portal->listen() != 0);
    }

    void init() {
        m_root = std::make_unique<TestComposition>();
        services().localeSwitcher.load(QStringLiteral("en"), nullptr);
        QCoro::waitFor(services().storage.initDataStorage(QStringLiteral("P1")));
        // The live pane shows its first channel without playing it.
        services().storage.saveCoreData(StorageKeys::channelAutoPlay, QStringLiteral("0"));
        services().panel.setAccount(
            {m_portal->baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
        QCoro::waitFor(services().contentStore.load());
        QCOMPARE(services().contentStore.status(), ContentStore::Status::Loaded);

        messages.clear();
        qInstallMessageHandler(collectMessages);
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
        m_view->resize(1300, 800);
        QQmlComponent component(m_view->engine());
        component.setData("import QtQuick\nimport Vexora\n"
                          "Item { id: root; required property AppShell app; anchors.fill: parent\n"
                          "HomeScreen { anchors.fill: parent; appShell: root.app }\n"
                          "DialogHost { dialogs: root.app.dialogs } }",
                          QUrl(QStringLiteral("qrc:/test/Home.qml")));
        m_page.reset(component.createWithInitialProperties({{"app", QVariant::fromValue(&m_root->app())}},
                                                           m_view->engine()->rootContext()));
        QVERIFY2(m_page, qPrintable(component.errorString()));
        pageItem()->setParentItem(m_view->contentItem());
        m_view->show();
        m_view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
    }

    void cleanup() {
        m_page.reset();
        m_view.reset();
        qInstallMessageHandler(nullptr);
        m_root.reset();
    }

    // Enter in a search box of Live TV goes on to the list it filtered, where the arrows walk on.
    void enterInALiveSearchGoesToItsList_data() {
        QTest::addColumn<QList<int>>("toBox");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("list");
        QTest::newRow("categories") << QList<int>{Qt::Key_Up, Qt::Key_Up} << "categorySearch"
                                    << "categoryList";
        QTest::newRow("channels") << QList<int>{Qt::Key_Right, Qt::Key_Up} << "channelSearch"
                                  << "channelList";
    }
    void enterInALiveSearchGoesToItsList() {
        QFETCH(QList<int>, toBox);
        QFETCH(QString, box);
        QFETCH(QString, list);
        openFromMenu(HomeMenu::Live, Qt::Key_Right);
        QTRY_VERIFY(inPane("categoryList") && inPane("categoryList")->hasActiveFocus());
        for (const int key : toBox)
            QTest::keyClick(m_view.get(), Qt::Key(key));
        QTRY_VERIFY(inPane(box)->hasActiveFocus());
        QTest::keyClick(m_view.get(), 'e');
        for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
            QTest::keyClick(m_view.get(), enter);
            QTRY_VERIFY(inPane(list)->hasActiveFocus());
            if (enter == Qt::Key_Return) {
                inPane(box)->forceActiveFocus();
                QTRY_VERIFY(inPane(box)->hasActiveFocus());
            }
        }
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    // Right or Enter on a menu entry gives the keys to its pane, on a sensible item; inside it the
    // keys walk to its leftmost area, from which Left (again) gives them back to the chosen entry;
    // Right from there gives them back to the pane where they were. "" names the pane itself.
    void leftFromEachPaneReachesTheMenu_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("openKey");
        QTest::addColumn<QString>("landed"); // the item with the keys once the pane is open
        QTest::addColumn<QList<int>>("walk");
        QTest::addColumn<QString>("focused"); // the item with the keys after the walk
        QTest::addColumn<int>("lefts");
        QTest::addColumn<QString>("resumed"); // the item that has them again after Right
        const QList<int> none;
        const QList<int> upTwice{Qt::Key_Up, Qt::Key_Up};
        QTest::newRow("live TV categories") << int(HomeMenu::Live) << int(Qt::Key_Right) << "categoryList"
                                            << none << "categoryList" << 1 << "categoryList";
        QTest::newRow("live TV channels")
            << int(HomeMenu::Live) << int(Qt::Key_Return) << "categoryList" << QList<int>{Qt::Key_Right}
            << "channelList" << 2 << "categoryList";
        QTest::newRow("live TV category search")
            << int(HomeMenu::Live) << int(Qt::Key_Right) << "categoryList" << upTwice << "categorySearch" << 1
            << "categorySearch";
        QTest::newRow("movies categories") << int(HomeMenu::Movies) << int(Qt::Key_Right) << "categoryList"
                                           << none << "categoryList" << 1 << "categoryList";
        QTest::newRow("movies category search")
            << int(HomeMenu::Movies) << int(Qt::Key_Return) << "categoryList" << upTwice << "categorySearch"
            << 1 << "categorySearch";
        QTest::newRow("series categories") << int(HomeMenu::Series) << int(Qt::Key_Return) << "categoryList"
                                           << none << "categoryList" << 1 << "categoryList";
        QTest::newRow("playlists") << int(HomeMenu::Playlists) << int(Qt::Key_Right) << "" << none << "" << 1
                                   << "";
        QTest::newRow("settings") << int(HomeMenu::Settings) << int(Qt::Key_Return) << "settingTile0"
                                  << QList<int>{Qt::Key_Down} << "settingTile1" << 1 << "settingTile1";
    }
    void leftFromEachPaneReachesTheMenu() {
        QFETCH(int, entry);
        QFETCH(int, openKey);
        QFETCH(QString, landed);
        QFETCH(QList<int>, walk);
        QFETCH(QString, focused);
        QFETCH(int, lefts);
        QFETCH(QString, resumed);
        const auto paneItem = [this](const QString& name) { return name.isEmpty() ? pane() : inPane(name); };
        openFromMenu(entry, openKey);
        QVERIFY(paneItem(landed) && paneItem(focused) && paneItem(resumed));
        QTRY_VERIFY(paneItem(landed)->hasActiveFocus());
        for (const int key : walk)
            QTest::keyClick(m_view.get(), Qt::Key(key));
        QTRY_VERIFY(paneItem(focused)->hasActiveFocus());

        for (int i = 0; i < lefts; ++i) {
            QVERIFY2(pane()->hasActiveFocus(), "the pane gave the keys away too early");
            QTest::keyClick(m_view.get(), Qt::Key_Left);
        }
        QTRY_VERIFY(menuEntry(entry)->hasActiveFocus());
        QVERIFY(!pane()->hasActiveFocus());

        QTest::keyClick(m_view.get(), Qt::Key_Right);
        QTRY_VERIFY(paneItem(resumed)->hasActiveFocus());
        QCOMPARE(m_page->findChild<HomeScreenController*>()->selectedIndex(), entry);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    // Digits typed on the live pane show large and choose the channel with that number in the
    // shown category, at Enter or after the pause, in the preview and in full screen; a number no
    // channel has says so, Escape drops the number, and the keys come back where they were.
    void typedNumbersChooseChannels() {
        openFromMenu(HomeMenu::Live, Qt::Key_Return);
        auto* screen = m_page->findChild<ChannelsScreenController*>();
        QVERIFY(screen);
        QQuickItem* categories = inPane(QStringLiteral("categoryList"));
        QQuickItem* channelList = inPane(QStringLiteral("channelList"));
        QQuickItem* typed = item(QStringLiteral("numberDialText"));
        QVERIFY(categories && channelList && typed);
        QTRY_VERIFY(categories->hasActiveFocus());
        // A panel category: its channels carry the panel's numbers, not their positions.
        screen->selectCategory(3);
        const ChannelListModel& channels = *screen->channels();
        const int last = channels.count() - 1;
        QVERIFY(last > 1);
        const QString number = channels.numberAt(last);
        QVERIFY2(number != QString::number(last + 1), qPrintable(number));

        typeNumber(number);
        QCOMPARE(typed->property("text").toString(), number);
        QVERIFY(typed->isVisible());
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        QCOMPARE(screen->selectedChannelIndex(), last);
        QCOMPARE(screen->channel()->id, channels.recordAt(last)->id);
        QVERIFY(!screen->isFullScreenPlayer());
        QCOMPARE(channelList->property("currentIndex").toInt(), last);
        QTRY_VERIFY(channelList->hasActiveFocus());
        QVERIFY(!typed->isVisible());

        typeNumber(QStringLiteral("999"));
        QTRY_COMPARE_WITH_TIMEOUT(services().dialogs.toastText(), QStringLiteral("No channel 999"), kWaitMs);
        QCOMPARE(screen->selectedChannelIndex(), last);
        QTRY_VERIFY(channelList->hasActiveFocus());

        typeNumber(channels.numberAt(0));
        QTest::keyClick(m_view.get(), Qt::Key_Escape);
        QVERIFY(!typed->isVisible());
        QTRY_VERIFY(channelList->hasActiveFocus());
        QCOMPARE(screen->selectedChannelIndex(), last);

        // Full screen: the number zaps as channel up and down do, and the player keeps the keys.
        screen->selectChannel(last);
        QVERIFY(screen->isFullScreenPlayer());
        QTRY_VERIFY(!channelList->hasActiveFocus());
        QQuickItem* keysBefore = m_view->activeFocusItem();
        typeNumber(channels.numberAt(0));
        QTRY_VERIFY(typed->isVisible());
        QTRY_COMPARE_WITH_TIMEOUT(screen->selectedChannelIndex(), 0, kWaitMs);
        QCOMPARE(screen->channel()->id, channels.recordAt(0)->id);
        QVERIFY(screen->isFullScreenPlayer());
        QVERIFY(!typed->isVisible());
        QTRY_COMPARE(m_view->activeFocusItem(), keysBefore);
        screen->leaveFullScreen();
    }

    // Rows after "recent" (or "continue watching"), "all" and "favorites" move with a long press
    // and a drag; the order is stored and shown again when the pane opens next time. A drop on
    // one of the first rows moves nothing.
    void dragMovesACategory_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("moves");
        for (const auto& [name, entry, key] :
             {std::tuple{"live TV", HomeMenu::Live, StorageKeys::categoryOrderChannel},
              std::tuple{"movies", HomeMenu::Movies, StorageKeys::categoryOrderMovie}}) {
            QTest::addRow("%s down", name) << int(entry) << key << 3 << 5 << true;
            QTest::addRow("%s up", name) << int(entry) << key << 5 << 3 << true;
            QTest::addRow("%s onto a first row", name) << int(entry) << key << 4 << 1 << false;
        }
    }
    void dragMovesACategory() {
        QFETCH(int, entry);
        QFETCH(QString, key);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, moves);
        openFromMenu(entry, Qt::Key_Return);
        QQuickItem* list = inPane(QStringLiteral("categoryList"));
        QVERIFY(list);
        const auto* model = list->property("model").value<QAbstractItemModel*>();
        QVERIFY(model);
        QStringList expected = ids(*model);
        QVERIFY(expected.size() > 5);
        QQuickItem* source = nullptr;
        QQuickItem* target = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, source), Q_ARG(int, from));
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, target), Q_ARG(int, to));
        QVERIFY(source && target);
        const QPoint drop = centreOf(target);

        QTest::mousePress(m_view.get(), Qt::LeftButton, {}, centreOf(source));
        QTRY_COMPARE(list->property("draggedIndex").toInt(), from);
        QTest::mouseMove(m_view.get(), (centreOf(source) + drop) / 2);
        QTest::mouseMove(m_view.get(), drop);
        QTest::mouseRelease(m_view.get(), Qt::LeftButton, {}, drop);
        QCOMPARE(list->property("draggedIndex").toInt(), -1);

        if (moves)
            expected.move(from, to);
        QCOMPARE(ids(*model), expected);
        QCOMPARE(services().storage.getStringData(key), moves ? expected.join(',') : QString());
        if (moves)
            QCOMPARE(list->property("selectedIndex").toInt(), to);

        // Another pane, then this one again, made anew from what is stored.
        openFromMenu(HomeMenu::Settings, Qt::Key_Return);
        openFromMenu(entry, Qt::Key_Return);
        list = inPane(QStringLiteral("categoryList"));
        QVERIFY(list);
        QCOMPARE(ids(*list->property("model").value<QAbstractItemModel*>()), expected);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }
};

QTEST_MAIN(TestHomePanes)
#include "test_home_panes.moc"
