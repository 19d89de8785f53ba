#include "core/store/box.h"
#include "data/portal/playlist_repository.h"
#include "data/storage/guide_source_settings.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "portal_api.h"
#include "state/content/content_store.h"
#include "state/localization/locale_switcher.h"
#include "state/playlist/playlist_store.h"
#include "state/startup_flow.h"
#include "support/test_composition.h"
#include "ui/controls/dialog_service.h"
#include "ui/playlists/edit_playlist_controller.h"
#include "ui/playlists/playlist_screen_controller.h"
#include "ui/shell/app_shell.h"

#include <QCoroTask>
#include <QDesktopServices>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

// Addresses on a closed loopback port: selecting one fails its load at once, as an M3U list.
QString unreachable(const QString& name) {
    return QStringLiteral("http://127.0.0.1:9/%1.m3u").arg(name);
}

QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QStringList namesOf(const QList<PlayListModel>& playlists) {
    QStringList names;
    for (const PlayListModel& playlist : playlists)
        names.append(playlist.name);
    return names;
}

QList<PlayListModel> numbered(int count) {
    QList<PlayListModel> playlists;
    for (int i = 1; i <= count; ++i)
        playlists.append({QString::number(i), unreachable(QStringLiteral("p%1").arg(i)),
                          QStringLiteral("Playlist %1").arg(i), false, false});
    return playlists;
}

} // namespace

// The playlists pane over the demo portal on loopback (or a portal that fails): what the portal
// receives when a playlist is added, changed or deleted, what the store publishes, the form's
// refusals and the keys over the grid.
class TestPlaylistScreen : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<DevPortalServer> m_portal;
    std::unique_ptr<TestComposition> m_root;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QObject> m_page;

    AppServices services() { return m_root->services(); }
    PlaylistStore& store() { return m_root->services().playlistStore; }

    // The program's graph as a device of the demo portal that was given `playlists`; the first
    // start has run, so the device is registered and the first playlist selected.
    void startWithDemoPortal(const QList<QPair<QString, QString>>& playlists) {
        m_root.reset();
        m_portal.reset();
        DevPortalOptions options;
        options.dataDir = m_dir.filePath(QStringLiteral("portal-%1").arg(QTest::currentTestFunction()));
        options.playlists = playlists;
        m_portal = std::make_unique<DevPortalServer>(options);
        QVERIFY(PortalApi::install(*m_portal));
        QVERIFY(m_portal->listen() != 0);
        m_root = std::make_unique<TestComposition>(QHash<QString, QString>{
            {"API_URL", m_portal->baseUrl() + QStringLiteral("api/")}, {"APP_VERSION", "1.0.0"}});
        services().device.setDeviceId(QStringLiteral("02:00:00:00:00:07"));
        services().startupFlow.setHomePause(0);
        QCoro::waitFor(services().startupFlow.load());
        QCOMPARE(store().playlists().size(), playlists.size());
    }

    // The playlists the portal holds for this device, as a new start would get them.
    QStringList portalNames() {
        const std::optional<PortalAnswer> answer = QCoro::waitFor(services().playlists.authenticate());
        if (!answer || !answer->urls)
            return {QStringLiteral("<no answer>")};
        QStringList names;
        for (const QJsonValue& entry : *answer->urls)
            names.append(entry.toObject().value("name").toString());
        return names;
    }

    // The pane and the dialog host in a window.
    void showPane() {
        m_view = std::make_unique<QQuickView>();
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
        m_view->resize(1300, 800);
        QQmlComponent component(m_view->engine());
        component.setData("import QtQuick\nimport Vexora\n"
                          "Item { id: root; required property AppShell app; anchors.fill: parent\n"
                          "PlaylistScreen { objectName: 'pane'; anchors.fill: parent; focus: true\n"
                          "  home: HomeScreenController { appShell: root.app } }\n"
                          "DialogHost { dialogs: root.app.dialogs } }",
                          QUrl(QStringLiteral("qrc:/test/Playlists.qml")));
        m_page.reset(component.createWithInitialProperties({{"app", QVariant::fromValue(&m_root->app())}},
                                                           m_view->engine()->rootContext()));
        QVERIFY2(m_page, qPrintable(component.errorString()));
        qobject_cast<QQuickItem*>(m_page.get())->setParentItem(m_view->contentItem());
        m_view->show();
        m_view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        item("pane")->forceActiveFocus();
    }
    QQuickItem* item(const QString& name) { return findItem(m_view->contentItem(), name); }
    PlaylistScreenController* pane() { return m_page->findChild<PlaylistScreenController*>(); }

public Q_SLOTS:
    // The desktop's browser, as the pane asks it to open a page.
    void openUrl(const QUrl& url) { m_opened.append(url); }

private:
    QList<QUrl> m_opened;

private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }
    void cleanup() {
        m_page.reset();
        m_view.reset();
        m_root.reset();
        m_portal.reset();
    }

    // Add, change and delete as the demo portal takes them (it refuses a request that does not
    // name this device by its id and MAC address), and the list that the store publishes.
    void editsAndDeletionsReachThePortal() {
        startWithDemoPortal({{"News", unreachable("news")}, {"Films", unreachable("films")}});
        const QString newsId = store().playlists().at(0).id;
        const QString filmsId = store().playlists().at(1).id;
        QCOMPARE(store().selectedPlaylistId(), newsId);

        EditPlaylistController form;
        form.setAppShell(&m_root->app());
        QVERIFY(QCoro::waitFor(form.save(QStringLiteral(" Sports "), unreachable("sports"))));
        QCOMPARE(namesOf(store().playlists()), (QStringList{"News", "Films", "Sports"}));
        QCOMPARE(store().playlists().at(2).url, unreachable("sports"));
        QVERIFY(!store().playlists().at(2).id.isEmpty());

        form.setPlaylistId(filmsId);
        QVERIFY(QCoro::waitFor(form.save(QStringLiteral("Cinema"), unreachable("cinema"))));
        QCOMPARE(namesOf(store().playlists()), (QStringList{"News", "Cinema", "Sports"}));
        QCOMPARE(store().playlists().at(1).id, filmsId);
        QCOMPARE(store().playlists().at(1).url, unreachable("cinema"));
        QCOMPARE(store().selectedPlaylistId(), newsId);
        QCOMPARE(portalNames(), (QStringList{"News", "Cinema", "Sports"}));

        // Connecting keeps the pane busy until the switch has loaded the other playlist.
        PlaylistScreenController pane;
        pane.setAppShell(&m_root->app());
        QSignalSpy busy(&pane, &PlaylistScreenController::busyChanged);
        QCoro::waitFor(pane.connectPlaylist(filmsId));
        QCOMPARE(store().selectedPlaylistId(), filmsId);
        QCOMPARE(busy.size(), 2);
        QVERIFY(!pane.busy());
        QCOMPARE(pane.currentIndex(), 1);

        // Deleting one that is not selected leaves the selection alone.
        QCoro::waitFor(pane.deletePlaylist(newsId));
        QCOMPARE(namesOf(store().playlists()), (QStringList{"Cinema", "Sports"}));
        QCOMPARE(store().selectedPlaylistId(), filmsId);
        QCOMPARE(portalNames(), (QStringList{"Cinema", "Sports"}));
    }

    // Refused input and failed requests: the reason is shown, the list is as it was and the
    // form stays open with what was typed.
    void refusalsChangeNothing_data() {
        QTest::addColumn<QString>("portal"); // "demo", "500" or "unreachable"
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("nameValid");
        QTest::addColumn<bool>("addressValid");
        const QString good = unreachable("good");
        QTest::newRow("empty name") << "demo"
                                    << "  " << good << "Please enter the playlist name" << false << true;
        QTest::newRow("empty address") << "demo"
                                       << "Sports"
                                       << " "
                                       << "Please enter m3u" << true << false;
        QTest::newRow("host and port") << "demo"
                                       << "Sports"
                                       << "host:8080"
                                       << "Invalid URL" << true << false;
        QTest::newRow("no host") << "demo"
                                 << "Sports"
                                 << "http://"
                                 << "Invalid URL" << true << false;
        QTest::newRow("space") << "demo"
                               << "Sports"
                               << "http://127.0.0.1:9/a b.m3u"
                               << "The address must not contain spaces, quotes or special characters" << true
                               << false;
        QTest::newRow("quote") << "demo"
                               << "Sports"
                               << "http://127.0.0.1:9/a\".m3u"
                               << "The address must not contain spaces, quotes or special characters" << true
                               << false;
        QTest::newRow("non-ASCII") << "demo"
                                   << "Sports" << QString::fromUtf8("http://127.0.0.1:9/f\u00fcr.m3u")
                                   << "The address must not contain spaces, quotes or special characters"
                                   << true << false;
        QTest::newRow("duplicate name")
            << "demo"
            << "films" << good << "A playlist named \"films\" already exists" << false << true;
        QTest::newRow("portal 500") << "500"
                                    << "Sports" << good << "Failed to add  playlist" << true << true;
        QTest::newRow("portal unreachable") << "unreachable"
                                            << "Sports" << good << "Failed to add  playlist" << true << true;
    }
    void refusalsChangeNothing() {
        QFETCH(QString, portal);
        QFETCH(QString, name);
        QFETCH(QString, address);
        QFETCH(QString, message);
        QFETCH(bool, nameValid);
        QFETCH(bool, addressValid);

        QHttpServer failing;
        failing.route("/api//playlists", QHttpServerRequest::Method::Post, [](const QHttpServerRequest&) {
            return QHttpServerResponse(QHttpServerResponse::StatusCode::InternalServerError);
        });
        const quint16 failingPort = failing.listen(QHostAddress::LocalHost, 0);
        QVERIFY(failingPort != 0);
        if (portal == QLatin1String("demo")) {
            startWithDemoPortal({{"News", unreachable("news")}, {"Films", unreachable("films")}});
        } else {
            const QString apiUrl = portal == QLatin1String("500")
                                       ? QStringLiteral("http://127.0.0.1:%1/api/").arg(failingPort)
                                       : QStringLiteral("http://127.0.0.1:9/api/");
            m_root = std::make_unique<TestComposition>(QHash<QString, QString>{{"API_URL", apiUrl}});
            services().device.setIdentity(QStringLiteral("0a:1b:2c:3d:4e:5f"), QStringLiteral("123456"));
            store().setPlaylists(numbered(2));
        }
        services().localeSwitcher.load(QStringLiteral("en"), nullptr);
        const QList<PlayListModel> before = store().playlists();
        QSignalSpy published(&store(), &PlaylistStore::playlistsChanged);
        showPane();

        // The add entry opens the form; what a person types goes into its two fields.
        pane()->changeFocus(before.size());
        QTest::keyClick(m_view.get(), Qt::Key_Return);
        DialogService& dialogs = services().dialogs;
        QTRY_VERIFY(dialogs.alertVisible() && item("playlistNameInput") && item("playlistUrlInput"));
        item("playlistNameInput")->setProperty("text", name);
        item("playlistUrlInput")->setProperty("text", address);
        QMetaObject::invokeMethod(item("okButton"), "tapped");

        QTRY_VERIFY(!dialogs.progressVisible());
        QTRY_COMPARE(dialogs.toastText(), message);
        QVERIFY(dialogs.alertVisible());
        QCOMPARE(item("playlistNameInput")->property("text").toString(), name);
        QCOMPARE(item("playlistUrlInput")->property("text").toString(), address);
        QCOMPARE(item("playlistNameInput")->property("valid").toBool(), nameValid);
        QCOMPARE(item("playlistUrlInput")->property("valid").toBool(), addressValid);
        QCOMPARE(store().playlists(), before);
        QCOMPARE(published.size(), 0);
        if (portal == QLatin1String("demo"))
            QCOMPARE(portalNames(), namesOf(before));
    }

    // Deleting the selected playlist selects its neighbour (the second when it was the first)
    // and never leaves its content on screen; deleting the last one leaves for the splash.
    void deletingTheSelectedOne() {
        startWithDemoPortal(
            {{"News", unreachable("news")}, {"Films", unreachable("films")}, {"Kids", unreachable("kids")}});
        const QList<PlayListModel> playlists = store().playlists();
        QCOMPARE(store().selectedPlaylistId(), playlists.at(0).id);
        PlaylistScreenController pane;
        pane.setAppShell(&m_root->app());
        QSignalSpy splash(&m_root->app(), &AppShell::splashScreenRequested);
        // The guide sources of a deleted playlist go with it; the others' stay.
        for (const PlayListModel& playlist : playlists)
            services().guideSources.rememberListAddresses(playlist.id, {QStringLiteral("http://127.0.0.1:9/epg.xml")});

        QCoro::waitFor(pane.deletePlaylist(playlists.at(0).id));
        QVERIFY(!services().guideSources.remembersList(playlists.at(0).id));
        QCOMPARE(services().guideSources.listAddresses(playlists.at(1).id).size(), 1);
        QCOMPARE(store().selectedPlaylistId(), playlists.at(1).id);
        QCOMPARE(namesOf(store().playlists()), (QStringList{"Films", "Kids"}));
        QCOMPARE(services().storage.dataHive()->name(), StorageRepository::setBoxName(playlists.at(1).id));
        QCOMPARE(splash.size(), 0);
        QCOMPARE(portalNames(), (QStringList{"Films", "Kids"}));

        QCoro::waitFor(pane.deletePlaylist(playlists.at(2).id));
        QCoro::waitFor(pane.deletePlaylist(playlists.at(1).id));
        QVERIFY(store().playlists().isEmpty());
        QCOMPARE(services().contentStore.status(), ContentStore::Status::Empty);
        QVERIFY(!services().storage.dataHive());
        QCOMPARE(splash.size(), 1);
        QCOMPARE(portalNames(), QStringList());
    }

    // The demo playlist can be neither changed nor deleted, a protected one not changed; nothing
    // reaches the portal.
    void theDemoPlaylistStays() {
        m_root = std::make_unique<TestComposition>(
            QHash<QString, QString>{{"API_URL", QStringLiteral("http://127.0.0.1:9/api/")},
                                    {"PORTAL_WEB_URL", "http://127.0.0.1:9/site"}});
        store().setPlaylists({{"0", unreachable("demo"), "Demo", false, true},
                              {"5", unreachable("locked"), "Locked", true, false}});
        services().localeSwitcher.load(QStringLiteral("en"), nullptr);
        PlaylistScreenController pane;
        pane.setAppShell(&m_root->app());
        DialogService& dialogs = services().dialogs;
        pane.editEntry(0);
        QVERIFY(!dialogs.alertVisible());
        QCOMPARE(dialogs.toastText(), qtTrId("cant_edit_demo"));
        pane.editEntry(1);
        QVERIFY(!dialogs.alertVisible());
        QCOMPARE(dialogs.toastText(), QStringLiteral("Disabled to edit playlist"));
        QCoro::waitFor(pane.deletePlaylist(QStringLiteral("0")));
        QCOMPARE(dialogs.toastText(), qtTrId("cant_delete_demo"));
        QCOMPARE(store().playlists().size(), 2);

        // The management page is under the site's address, which gets its missing "/".
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "openUrl");
        pane.openManagementPage();
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(m_opened, (QList<QUrl>{QUrl("http://127.0.0.1:9/site/manage/playlists/")}));
    }

    // Five playlists and the add entry: the arrows stay within the six entries, Left from the
    // first one gives the keys to the menu.
    void keysOverFivePlaylists() {
        m_root = std::make_unique<TestComposition>();
        store().setPlaylists(numbered(5));
        showPane();
        QSignalSpy menu(pane(), &PlaylistScreenController::menuRequested);
        const auto press = [this](Qt::Key key) { QTest::keyClick(m_view.get(), key); };
        const auto focused = [this] { return pane()->focus()->focusedIndex(); };

        QCOMPARE(focused(), -1);
        press(Qt::Key_Left);
        QCOMPARE(menu.size(), 1);
        press(Qt::Key_Right);
        QTRY_VERIFY(item("playlistEntry0")->hasActiveFocus());
        press(Qt::Key_Down);
        press(Qt::Key_Right);
        QCOMPARE(focused(), 4);
        press(Qt::Key_Down);
        QCOMPARE(focused(), 4);
        press(Qt::Key_Tab);
        QCOMPARE(focused(), 5);
        QTRY_VERIFY(item("playlistEntry5")->hasActiveFocus());
        press(Qt::Key_Right);
        QCOMPARE(focused(), 5);
        press(Qt::Key_Up);
        press(Qt::Key_Up);
        QCOMPARE(focused(), 2);
        press(Qt::Key_Left);
        press(Qt::Key_Left);
        QCOMPARE(focused(), 0);
        QCOMPARE(menu.size(), 1);
        press(Qt::Key_Left);
        QCOMPARE(menu.size(), 2);

        // Enter on a playlist opens what can be done with it.
        press(Qt::Key_Return);
        QTRY_VERIFY(item("playlistConnect") && item("playlistEdit") && item("playlistDelete"));
        // Its second button opens the form on that playlist; Escape closes the form and the entry
        // has the keys again.
        press(Qt::Key_Down);
        press(Qt::Key_Return);
        QTRY_VERIFY(item("playlistNameInput"));
        QCOMPARE(item("playlistNameInput")->property("text").toString(), QStringLiteral("Playlist 1"));
        QVERIFY(!item("playlistConnect"));
        press(Qt::Key_Escape);
        QTRY_VERIFY(!services().dialogs.alertVisible());
        QTRY_VERIFY(item("playlistEntry0")->hasActiveFocus());
    }
};

QTEST_MAIN(TestPlaylistScreen)
#include "test_playlist_screen.moc"
