#include "core/store/box.h"
#include "data/session/panel_session.h"
#include "data/storage/guide_source_settings.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/localization/locale_switcher.h"
#include "state/playlist/playlist_store.h"
#include "support/test_composition.h"
#include "ui/controls/dialog_service.h"
#include "ui/playlists/guide_sources_controller.h"
#include "ui/playlists/playlist_screen_controller.h"
#include "ui/shell/app_shell.h"

#include <QFile>
#include <QLocale>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>
#include <limits>

Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

const QString playlist = QStringLiteral("7");
const QString other = QStringLiteral("8");

QString address(const char* name) {
    return QStringLiteral("http://127.0.0.1:9/%1.xml").arg(QLatin1String(name));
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

} // namespace

Q_DECLARE_METATYPE(QList<GuideSource>)

// The guide sources a person sets per playlist: what the core box keeps, in which order the
// import gets them, what is refused, and the dialog of the playlists pane that edits them.
class TestGuideSources : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_files;
    std::unique_ptr<TestComposition> m_root;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QObject> m_page;

    GuideSourceSettings& settings() { return m_root->services().guideSources; }
    StorageRepository& storage() { return m_root->services().storage; }
    DialogService& dialogs() { return m_root->services().dialogs; }

    // Two playlists: "Films" (id 7), an M3U list naming guides "a" and "b", to which "c" was added
    // with "b" an hour later; "News" (id 8), which never loaded as a list.
    void setUpPlaylists() {
        m_root->services().playlistStore.setPlaylists(
            {{playlist, QStringLiteral("http://127.0.0.1:9/films.m3u"), QStringLiteral("Films"), false, false},
             {other, QStringLiteral("http://127.0.0.1:9/news"), QStringLiteral("News"), false, false}});
        settings().rememberListAddresses(playlist, {address("a"), address("b")});
        settings().save(playlist, {{address("c"), 0, false}}, {{address("b"), 1}});
        settings().setOutcome(playlist, address("a"), QStringLiteral("12,345 programmes, 18 Dec 09:40"));
        m_root->services().localeSwitcher.load(QStringLiteral("en"), nullptr);
    }

    // The playlists pane and the dialog host in a window; the pane has the keys.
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
                          QUrl(QStringLiteral("qrc:/test/GuideSources.qml")));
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
    void press(Qt::Key key) { QTest::keyClick(m_view.get(), key); }
    void typeText(const QString& text) {
        for (const QChar c : text)
            QTest::keyClick(m_view.get(), c.toLatin1());
    }

    // Enter on the first playlist, then its fourth action: the guide dialog, keys on its first row.
    GuideSourcesController* openGuideDialog() {
        pane()->changeFocus(0);
        press(Qt::Key_Return);
        if (!QTest::qWaitFor([this] { return item("playlistGuide") != nullptr; }))
            return nullptr;
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Down);
        press(Qt::Key_Return);
        if (!QTest::qWaitFor([this] { return item("guideRow0") && item("guideRow0")->hasActiveFocus(); }))
            return nullptr;
        return item("guideRows")->parentItem()->findChild<GuideSourcesController*>();
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init() {
        QVERIFY(m_files.isValid());
        m_root = std::make_unique<TestComposition>();
    }
    void cleanup() {
        m_page.reset();
        m_view.reset();
        m_root.reset();
    }

    // The list's own addresses come first, then the added ones; an address appears once, an
    // added one that the list names too is the list's (and keeps the offset set for it).
    void sourcesInImportOrder() {
        settings().rememberListAddresses(
            playlist, {address("a"), address("b"), address("a"), QStringLiteral("  ") + address("c") + QStringLiteral(" "),
                       QStringLiteral("ftp://127.0.0.1/x.xml"), QString()});
        QCOMPARE(settings().listAddresses(playlist), (QStringList{address("a"), address("b"), address("c")}));
        QVERIFY(settings().remembersList(playlist));
        QVERIFY(!settings().remembersList(other));

        settings().save(playlist,
                        {{address("d"), 1, false},
                         {address("b"), 0, false},
                         {QStringLiteral("nothing"), 0, false},
                         {address("d"), 0, false},
                         {address("e"), 0, false}},
                        {{address("a"), 2}, {address("d"), -3.5}});
        const QList<GuideSource> expected{{address("a"), 2, true},
                                          {address("b"), 0, true},
                                          {address("c"), 0, true},
                                          {address("d"), -3.5, false},
                                          {address("e"), 0, false}};
        QCOMPARE(settings().sources(playlist), expected);
        // What was set: the added addresses (the list's "b" among them), then the list one with an offset.
        QCOMPARE(settings().added(playlist), (QList<GuideSource>{{address("d"), -3.5, false},
                                                                 {address("b"), 0, false},
                                                                 {address("e"), 0, false},
                                                                 {address("a"), 2, true}}));

        // The next load of the list names "d" itself and no longer "a": "d" keeps its offset and
        // moves to the list's place; the offset of "a" waits for it to come back.
        settings().rememberListAddresses(playlist, {address("d"), address("c")});
        QCOMPARE(settings().sources(playlist), (QList<GuideSource>{{address("d"), -3.5, true},
                                                                   {address("c"), 0, true},
                                                                   {address("b"), 0, false},
                                                                   {address("e"), 0, false}}));
        settings().rememberListAddresses(playlist, {address("a")});
        QCOMPARE(settings().sources(playlist).first(), (GuideSource{address("a"), 2, true}));

        // Another playlist has nothing of it; a list naming no guide is still remembered.
        QVERIFY(settings().sources(other).isEmpty());
        settings().rememberListAddresses(other, {});
        QVERIFY(settings().remembersList(other));
        QVERIFY(settings().sources(other).isEmpty());
    }

    // Offsets stay within −12 … +14 hours; zero and non-numbers are no offset.
    void offsetsClamped_data() {
        QTest::addColumn<double>("set");
        QTest::addColumn<double>("stored");
        QTest::newRow("half hours") << -2.5 << -2.5;
        QTest::newRow("upper bound") << 14.0 << 14.0;
        QTest::newRow("above") << 20.0 << 14.0;
        QTest::newRow("below") << -13.5 << -12.0;
        QTest::newRow("zero") << 0.0 << 0.0;
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0.0;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 0.0;
    }
    void offsetsClamped() {
        QFETCH(double, set);
        QFETCH(double, stored);
        settings().rememberListAddresses(playlist, {address("a")});
        settings().save(playlist, {{address("b"), set, false}}, {{address("a"), set}});
        QCOMPARE(settings().sources(playlist),
                 (QList<GuideSource>{{address("a"), stored, true}, {address("b"), stored, false}}));
        // The stored text itself holds no offset outside the range (another reader may trust it).
        const QString text = storage().getCoreData(StorageKeys::guideSourcesPrefix + playlist);
        QVERIFY2(!text.contains(QLatin1String("20")) && !text.contains(QLatin1String("13.5")), qPrintable(text));
    }

    // A damaged or foreign text reads as nothing set (what can be read of it is kept), and the
    // next save replaces it.
    void damagedText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QList<GuideSource>>("read");
        QTest::newRow("cut off") << QStringLiteral("{\"list\": [\"http://127.0.0.1:9/a.xml\"") << QList<GuideSource>();
        QTest::newRow("array") << QStringLiteral("[\"http://127.0.0.1:9/a.xml\"]") << QList<GuideSource>();
        QTest::newRow("null") << QStringLiteral("null") << QList<GuideSource>();
        QTest::newRow("bytes") << QString::fromLatin1("\x01\xff{}\x7f") << QList<GuideSource>();
        QTest::newRow("wrong types") << QStringLiteral("{\"list\": 5, \"added\": {\"a\": 1}, \"offsets\": [1], "
                                                       "\"outcomes\": \"x\"}")
                                     << QList<GuideSource>();
        QTest::newRow("wrong entries")
            << QStringLiteral("{\"list\": [\"http://127.0.0.1:9/a.xml\", 5, null, \"\"], \"added\": [true, "
                              "\"http://127.0.0.1:9/b.xml\"], \"offsets\": {\"http://127.0.0.1:9/a.xml\": \"2\", "
                              "\"http://127.0.0.1:9/b.xml\": 99}}")
            << QList<GuideSource>{{address("a"), 0, true}, {address("b"), 14, false}};
    }
    void damagedText() {
        QFETCH(QString, text);
        QFETCH(QList<GuideSource>, read);
        storage().saveCoreData(StorageKeys::guideSourcesPrefix + playlist, text);
        QCOMPARE(settings().sources(playlist), read);
        QCOMPARE(settings().outcome(playlist, address("a")), QString());

        settings().save(playlist, {{address("c"), 1, false}}, {});
        settings().setOutcome(playlist, address("c"), QStringLiteral("3 programmes"));
        QCOMPARE(settings().sources(playlist).last(), (GuideSource{address("c"), 1, false}));
        QCOMPARE(settings().outcome(playlist, address("c")), QStringLiteral("3 programmes"));
    }

    // Outcomes belong to an address of the playlist; one no longer listed nor added goes with it.
    void outcomesFollowTheAddresses() {
        settings().rememberListAddresses(playlist, {address("a")});
        settings().save(playlist, {{address("b"), 0, false}}, {});
        settings().setOutcome(playlist, address("a"), QStringLiteral("12,345 programmes, 18 Dec 09:40"));
        settings().setOutcome(playlist, address("b"), QStringLiteral("The server did not answer"));
        settings().setOutcome(other, address("a"), QStringLiteral("1 programme"));
        QCOMPARE(settings().outcome(playlist, address("a")), QStringLiteral("12,345 programmes, 18 Dec 09:40"));
        QCOMPARE(settings().outcome(other, address("a")), QStringLiteral("1 programme"));

        settings().save(playlist, {}, {});
        QCOMPARE(settings().outcome(playlist, address("a")), QStringLiteral("12,345 programmes, 18 Dec 09:40"));
        QCOMPARE(settings().outcome(playlist, address("b")), QString());
        settings().setOutcome(playlist, address("a"), QString());
        QCOMPARE(settings().outcome(playlist, address("a")), QString());
    }

    // A deleted playlist leaves nothing behind; the others keep theirs.
    void forgetDropsOnePlaylist() {
        for (const QString& id : {playlist, other}) {
            settings().rememberListAddresses(id, {address("a")});
            settings().save(id, {{address("b"), 2, false}}, {{address("a"), 1}});
            settings().setOutcome(id, address("a"), QStringLiteral("done"));
        }
        settings().forget(playlist);
        QVERIFY(settings().sources(playlist).isEmpty());
        QVERIFY(settings().added(playlist).isEmpty());
        QVERIFY(!settings().remembersList(playlist));
        QCOMPARE(settings().outcome(playlist, address("a")), QString());
        QVERIFY(!storage().coreHive()->contains(StorageKeys::guideSourcesPrefix + playlist));
        QCOMPARE(settings().sources(other),
                 (QList<GuideSource>{{address("a"), 1, true}, {address("b"), 2, false}}));
        QCOMPARE(settings().outcome(other, address("a")), QStringLiteral("done"));
    }

    // An added local file that is gone for now keeps its place; a new one must exist.
    void storedAddressesAreKept() {
        const QString path = m_files.filePath(QStringLiteral("kept.xml"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        settings().save(playlist, {{path, 0, false}}, {});
        QVERIFY(QFile::remove(path));
        QCOMPARE(settings().sources(playlist), (QList<GuideSource>{{path, 0, false}}));
        settings().save(playlist, {{path, 0, false}, {m_files.filePath(QStringLiteral("new.xml")), 0, false}}, {});
        QCOMPARE(settings().sources(playlist), (QList<GuideSource>{{path, 0, false}}));
    }

    // Which addresses can be a guide source, and the reason given for the others.
    void checkAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("reason"); // the text's key; empty when accepted
        QVERIFY(m_files.isValid());
        const QString file = m_files.filePath(QStringLiteral("guide.xml"));
        QFile created(file);
        QVERIFY(created.open(QIODevice::WriteOnly));
        created.close();
        const QString missing = m_files.filePath(QStringLiteral("missing.xml"));

        QTest::newRow("http") << "http://127.0.0.1:8080/epg.xml.gz" << "";
        QTest::newRow("https, no path") << "https://guide.example" << "";
        QTest::newRow("upper-case scheme") << "HTTP://guide.example/x.xml" << "";
        QTest::newRow("surrounding spaces") << "  http://guide.example/x.xml " << "";
        QTest::newRow("file address") << QUrl::fromLocalFile(file).toString() << "";
        QTest::newRow("absolute path") << file << "";
        QTest::newRow("empty") << "" << "guide_address_empty";
        QTest::newRow("spaces only") << "   " << "guide_address_empty";
        QTest::newRow("http without host") << "http://" << "guide_address_host";
        QTest::newRow("http, path only") << "http:///epg.xml" << "guide_address_host";
        QTest::newRow("ftp") << "ftp://guide.example/x.xml" << "guide_address_kind";
        QTest::newRow("no scheme") << "guide.example/x.xml" << "guide_address_kind";
        QTest::newRow("relative path") << "guides/x.xml" << "guide_address_kind";
        QTest::newRow("space inside") << "http://guide.example/a b.xml" << "guide_address_invalid";
        QTest::newRow("missing file") << missing << "guide_address_no_file";
        QTest::newRow("missing file address") << QUrl::fromLocalFile(missing).toString() << "guide_address_no_file";
        QTest::newRow("folder") << m_files.path() << "guide_address_no_file";
        QTest::newRow("file on a host") << "file://server/guide.xml" << "guide_address_no_file";
    }
    void checkAddresses() {
        QFETCH(QString, address);
        QFETCH(QString, reason);
        QCOMPARE(GuideSourceSettings::check(address), reason.isEmpty() ? QString() : qtTrId(qPrintable(reason)));
    }

    // The fourth action is offered for a playlist known as an M3U list: one whose list the import
    // remembered, or the open one when it loaded as a list.
    void guideOfferedForLists() {
        setUpPlaylists();
        PlaylistScreenController pane;
        pane.setAppShell(&m_root->app());
        QVERIFY(pane.offersGuide(0));
        QVERIFY(!pane.offersGuide(1));
        QVERIFY(!pane.offersGuide(2));
        m_root->services().playlistStore.selectPlaylist(other);
        QVERIFY(!pane.offersGuide(1));
        m_root->services().panel.setIsM3u(true);
        QVERIFY(pane.offersGuide(1));
        pane.guideEntry(1);
        QVERIFY(dialogs().alertVisible());
        QCOMPARE(dialogs().alertProperties().value(QStringLiteral("playlistId")).toString(), other);
        dialogs().dismissAlert();
        m_root->services().panel.setIsM3u(false);
        pane.guideEntry(1);
        QVERIFY(!dialogs().alertVisible());
    }

    // By keys alone: offsets moved on two rows, an address typed and added, another refused, an
    // added row removed; OK stores exactly that and the stored outcome stays with its address.
    void keysEditAndOkStores() {
        setUpPlaylists();
        showPane();
        GuideSourcesController* dialog = openGuideDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->addresses(), (QStringList{address("a"), address("b"), address("c")}));
        QCOMPARE(dialog->fromList(), (QList<bool>{true, true, false}));
        QCOMPARE(dialog->outcomes().first(), QStringLiteral("12,345 programmes, 18 Dec 09:40"));
        QCOMPARE(dialog->outcomes().last(), QStringLiteral("Not imported yet"));
        QCOMPARE(dialog->offsetTexts(), (QStringList{"0 h", "+1 h", "0 h"}));
        QCOMPARE(findItem(item("guideRow0"), "guideMark")->property("text").toString(), QStringLiteral("from the list"));
        QCOMPARE(findItem(item("guideRow2"), "guideMark")->property("text").toString(), QStringLiteral("added"));
        QVERIFY(!findItem(item("guideRow0"), "guideRemove")->isEnabled());

        // Right three times on the first row, Left three times on the second (one past zero).
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Right);
        press(Qt::Key_Down);
        QTRY_VERIFY(item("guideRow1")->hasActiveFocus());
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Left);
        QCOMPARE(dialog->offsetTexts(), (QStringList{"+1.5 h", "\u22120.5 h", "0 h"}));
        QCOMPARE(findItem(item("guideRow1"), "guideOffset")->property("text").toString(), QStringLiteral("\u22120.5 h"));
        // Delete leaves a list row alone and removes the added one.
        press(Qt::Key_Delete);
        press(Qt::Key_Down);
        QTRY_VERIFY(item("guideRow2")->hasActiveFocus());
        press(Qt::Key_Delete);
        QCOMPARE(dialog->addresses(), (QStringList{address("a"), address("b")}));

        // The keys went on to the input, next in line: a refused address keeps what was typed
        // and says why.
        QTRY_VERIFY(item("guideInputHolder")->hasActiveFocus());
        typeText(QStringLiteral("ftp://127.0.0.1/x.xml"));
        press(Qt::Key_Return);
        QCOMPARE(item("guideError")->property("text").toString(), GuideSourceSettings::check("ftp://x/y"));
        QVERIFY(!item("guideInput")->property("valid").toBool());
        QCOMPARE(item("guideInput")->property("text").toString(), QStringLiteral("ftp://127.0.0.1/x.xml"));
        QCOMPARE(dialog->addresses().size(), 2);

        // Typed again right: taken, the input empty and still focused for the next one.
        item("guideInput")->setProperty("text", QString());
        typeText(address("d"));
        press(Qt::Key_Enter);
        QCOMPARE(dialog->addresses(), (QStringList{address("a"), address("b"), address("d")}));
        QCOMPARE(item("guideError")->property("text").toString(), QString());
        QCOMPARE(item("guideInput")->property("text").toString(), QString());
        QTRY_VERIFY(item("guideInputHolder")->hasActiveFocus());
        // Up to the new row, one step later.
        press(Qt::Key_Up);
        QTRY_VERIFY(item("guideRow2")->hasActiveFocus());
        press(Qt::Key_Right);
        QCOMPARE(settings().sources(playlist).size(), 3); // nothing written before OK

        // Tab reaches OK, Enter presses it.
        press(Qt::Key_Tab);
        QTRY_VERIFY(item("okButton")->hasActiveFocus());
        press(Qt::Key_Return);
        QTRY_VERIFY(!dialogs().alertVisible());
        QCOMPARE(settings().sources(playlist), (QList<GuideSource>{{address("a"), 1.5, true},
                                                                   {address("b"), -0.5, true},
                                                                   {address("d"), 0.5, false}}));
        QCOMPARE(settings().outcome(playlist, address("a")), QStringLiteral("12,345 programmes, 18 Dec 09:40"));
        // The keys are back on the pane's entry.
        QTRY_VERIFY(item("playlistEntry0")->hasActiveFocus());
    }

    // Cancel and Escape write nothing, whatever was changed.
    void cancelWritesNothing_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelWritesNothing() {
        QFETCH(bool, escape);
        setUpPlaylists();
        const QString before = storage().getCoreData(StorageKeys::guideSourcesPrefix + playlist);
        showPane();
        GuideSourcesController* dialog = openGuideDialog();
        QVERIFY(dialog);
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QTRY_VERIFY(item("guideRow2")->hasActiveFocus());
        press(Qt::Key_Delete);
        QTRY_VERIFY(item("guideInputHolder")->hasActiveFocus());
        typeText(address("d"));
        press(Qt::Key_Return);
        QCOMPARE(dialog->addresses(), (QStringList{address("a"), address("b"), address("d")}));
        if (escape) {
            press(Qt::Key_Escape);
        } else {
            press(Qt::Key_Tab);
            press(Qt::Key_Tab);
            QTRY_VERIFY(item("cancelButton")->hasActiveFocus());
            press(Qt::Key_Return);
        }
        QTRY_VERIFY(!dialogs().alertVisible());
        QCOMPARE(storage().getCoreData(StorageKeys::guideSourcesPrefix + playlist), before);
    }

    // Each refused address shows its reason, adds no row, and OK afterwards stores nothing new.
    void refusedAddressStoresNothing_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("reason");
        QTest::newRow("nothing") << "" << "guide_address_empty";
        QTest::newRow("other scheme") << "rtsp://127.0.0.1/x" << "guide_address_kind";
        QTest::newRow("no server") << "https://" << "guide_address_host";
        QTest::newRow("a list address") << address("b") << "guide_address_present";
        QTest::newRow("an added address") << address("c") << "guide_address_present";
        QTest::newRow("no such file") << "/nonexistent/guide.xml" << "guide_address_no_file";
    }
    void refusedAddressStoresNothing() {
        QFETCH(QString, typed);
        QFETCH(QString, reason);
        setUpPlaylists();
        const QList<GuideSource> before = settings().sources(playlist);
        showPane();
        GuideSourcesController* dialog = openGuideDialog();
        QVERIFY(dialog);
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Down);
        QTRY_VERIFY(item("guideInputHolder")->hasActiveFocus());
        typeText(typed);
        press(Qt::Key_Return);
        QCOMPARE(item("guideError")->property("text").toString(), qtTrId(qPrintable(reason)));
        QVERIFY(!item("guideError")->property("text").toString().startsWith(QLatin1String("guide_")));
        QCOMPARE(dialog->addresses().size(), 3);
        press(Qt::Key_Tab);
        QTRY_VERIFY(item("okButton")->hasActiveFocus());
        press(Qt::Key_Return);
        QTRY_VERIFY(!dialogs().alertVisible());
        QCOMPARE(settings().sources(playlist), before);
    }

    // Offsets stop at −12 and +14 hours however often the keys are pressed.
    void offsetStepsStopAtTheBounds() {
        setUpPlaylists();
        GuideSourcesController dialog;
        dialog.setAppShell(&m_root->app());
        dialog.setPlaylistId(playlist);
        QSignalSpy changed(&dialog, &GuideSourcesController::offsetsChanged);
        for (int i = 0; i < 40; ++i)
            dialog.later(1);
        QCOMPARE(dialog.offsets().at(1), 14.0);
        QCOMPARE(changed.size(), 26);
        for (int i = 0; i < 60; ++i)
            dialog.earlier(0);
        QCOMPARE(dialog.offsets().at(0), -12.0);
        dialog.later(7);
        dialog.remove(0);
        QCOMPARE(dialog.addresses().size(), 3);
        dialog.save();
        QCOMPARE(settings().sources(playlist).at(0).offsetHours, -12.0);
        QCOMPARE(settings().sources(playlist).at(1).offsetHours, 14.0);
    }
};

QTEST_MAIN(TestGuideSources)
#include "test_guide_sources.moc"
