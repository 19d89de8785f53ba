#include "repositories/util/util_repository.h"
#include "shared/widgets/dialog_service.h"
#include "shared/widgets/track_choice_model.h"
#include "shared/widgets/util_bridge.h"
#include "support/test_composition.h"

#include <QAbstractItemModelTester>
#include <QCoroTask>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

QStringList& messages() {
    static QStringList list;
    return list;
}

void collectMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        messages() << text;
}

} // namespace

// Every shared control, page and the dialog host, each created in an offscreen view over the
// program's real object graph: any QML warning (unknown property, failed binding, missing
// picture) fails the test.
class TestQmlControls : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TestComposition> m_root;

    // Creates `body` inside an item that has the application as its `app` property.
    std::unique_ptr<QObject> create(QQuickView& view, const QString& body) {
        QQmlComponent component(view.engine());
        component.setData(("import QtQuick\nimport Vexora\nItem { id: root; required property MyApp app\n"
                           "anchors.fill: parent\n" +
                           body + "\n}")
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/test/Control.qml")));
        if (!component.isReady())
            qWarning().noquote() << component.errorString();
        return std::unique_ptr<QObject>(component.createWithInitialProperties(
            {{QStringLiteral("app"), QVariant::fromValue(&m_root->app())}}));
    }

private Q_SLOTS:
    void initTestCase() {
        m_root = std::make_unique<TestComposition>();
        qInstallMessageHandler(collectMessages);
    }
    void cleanupTestCase() {
        qInstallMessageHandler(nullptr);
        m_root.reset();
    }

    void loadsWithoutWarnings_data() {
        QTest::addColumn<QString>("body");
        QTest::newRow("NormalBtn")
            << "NormalBtn { text: 'a label much too long to fit into the box'; btnWidth: 60 }";
        QTest::newRow("NormalBtn parts")
            << "NormalBtn { text: 'ok'; leading: Component { Rectangle { width: 20; "
               "height: 20 } } color: '#3E3E3E' }";
        QTest::newRow("IconBtn") << "IconBtn { label: 'Playlists'; iconName: 'playlist.svg'; focused: true }";
        QTest::newRow("IconBtn vertical")
            << "IconBtn { label: 'Live'; iconName: 'menu_live.svg'; vertical: true; "
               "tint: 'red' }";
        QTest::newRow("CheckItem") << "CheckItem { text: 'English'; checked: true; width: 300 }";
        QTest::newRow("SetSubtitleWidget") << "SetSubtitleWidget { tracks: TrackChoiceModel {} }";
        QTest::newRow("NormalInputWidget")
            << "NormalInputWidget { label: 'Name'; hint: 'name'; valid: false; "
               "width: 300 }";
        QTest::newRow("CopyTextWidget")
            << "CopyTextWidget { text: '00:1a:2b'; gap: 20; toastText: 'copied' }";
        QTest::newRow("BackBtn") << "BackBtn {}";
        QTest::newRow("BackgroundWidget") << "BackgroundWidget { anchors.fill: parent; backdrop: ''; "
                                             "Text { text: 'page' } }";
        QTest::newRow("WindowButtons") << "WindowButtons { window: root.Window.window }";
        QTest::newRow("TimeCounter") << "TimeCounter { pattern: root.app.timeFormat(true) }";
        QTest::newRow("LoadingWidget") << "LoadingWidget {}";
        QTest::newRow("LoadingGifWidget") << "LoadingGifWidget {}";
        QTest::newRow("LiveMarkWidget") << "LiveMarkWidget {}";
        QTest::newRow("NosignalWidget") << "NosignalWidget { width: 320; height: 180 }";
        QTest::newRow("DefaultImageWidget")
            << "DefaultImageWidget { width: 100; height: 150; name: 'err_image.svg' }";
        QTest::newRow("ContentDefaultImage")
            << "ContentDefaultImage { width: 100; height: 150; padding: 10 }";
        QTest::newRow("NetworkPicture") << "NetworkPicture { width: 100; height: 150; source: '' }";
        QTest::newRow("LikedWatchdWidget") << "LikedWatchdWidget { rating: 'n/a'; liked: true }";
        QTest::newRow("MarqueeText") << "MarqueeText { width: 50; height: 20; text: 'scrolling text' }";
        QTest::newRow("DialogHost") << "DialogHost { dialogs: root.app.dialogs }";
        QTest::newRow("HeaderView") << "HeaderView { title: 'Settings'; leftInset: 40; topInset: 30 }";
        QTest::newRow("AppVersionWidget")
            << "AppVersionWidget { label: 'Version'; version: root.app.configuration.appVersion }";
        QTest::newRow("HomeMenuBtn")
            << "HomeMenuBtn { title: 'Live TV'; iconName: 'menu_live.svg'; selected: true; expanded: true }";
        QTest::newRow("HomeMenuBtn with notice")
            << "HomeMenuBtn { title: 'Settings'; iconName: 'menu_setting_with_noti.svg' }";
        QTest::newRow("HomeMenuView") << "HomeMenuView { height: 750; expanded: true; hasUpdate: true }";
        QTest::newRow("HomeMenuView low window") << "HomeMenuView { height: 500; selectedIndex: 9 }";
        QTest::newRow("NoConnectView") << "NoConnectView { visible: true }";
        QTest::newRow("AccountDialog")
            << "AccountDialog { visible: true; macAddress: '00:1a:2b:3c:4d:5e'; deviceKey: '482913'; "
               "expiryText: 'Unlimited' }";
        QTest::newRow("LockInputWidget") << "LockInputWidget { width: 300; valid: false; text: '12' }";
        QTest::newRow("OkCancelButtons") << "OkCancelButtons { width: 370 }";
        QTest::newRow("PinCodeWidget")
            << "PinCodeWidget { width: 370; height: 240; dialogs: root.app.dialogs; "
               "parental: root.app.parental }";
        QTest::newRow("SettingLockWidget") << "SettingLockWidget { width: 470; height: 390; "
                                              "dialogs: root.app.dialogs; myApp: root.app }";
        QTest::newRow("LockCategoryListWidget") << "LockCategoryListWidget { width: 570; height: 420; "
                                                   "dialogs: root.app.dialogs; myApp: root.app; "
                                                   "kind: ContentsType.channel }";
        for (const char* pane : {"LatestScreen", "SearchScreen", "ChannelsScreen", "ReplyScreen",
                                 "PlaylistScreen", "SettingScreen"})
            QTest::newRow(pane) << QString::fromLatin1(pane) +
                                       " { home: HomeScreenController { myApp: root.app } }";
        QTest::newRow("ContentsScreen") << "ContentsScreen { contentType: ContentsType.series; "
                                           "home: HomeScreenController { myApp: root.app } }";
        QTest::newRow("HomeScreen") << "HomeScreen { anchors.fill: parent; myApp: root.app }\n"
                                       "DialogHost { dialogs: root.app.dialogs }";
        QTest::newRow("SplashScreen") << "SplashScreen { anchors.fill: parent; myApp: root.app }";
    }
    void loadsWithoutWarnings() {
        QFETCH(QString, body);
        messages().clear();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(1300, 800);
        std::unique_ptr<QObject> object = create(view, body);
        QVERIFY2(object, qPrintable(messages().join('\n')));
        auto* item = qobject_cast<QQuickItem*>(object.get());
        item->setParentItem(view.contentItem());
        item->setSize(QSizeF(1300, 800));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(150);
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join('\n')));
    }

    void trackChooserRows() {
        TrackChoiceModel model;
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        MediaTrackList tracks{MediaTrack::no(),
                              MediaTrack::automatic(),
                              {"3", "Director's cut", "eng"},
                              {"4", "", "deu"},
                              {"5", "", ""}};
        for (int i = 6; i <= 12; ++i)
            tracks.append({QString::number(i), QString(), QStringLiteral("l%1").arg(i)});
        model.setTracks(tracks, 10);
        const auto label = [&](int row) { return model.data(model.index(row), TrackChoiceModel::LabelRole); };
        QCOMPARE(label(0).toString(), QStringLiteral("OFF"));
        QCOMPARE(label(1).toString(), QStringLiteral("AUTO"));
        QCOMPARE(label(2).toString(), QStringLiteral("DIRECTOR'S CUT"));
        QCOMPARE(label(3).toString(), QStringLiteral("DEU"));
        QCOMPARE(label(4).toString(), QStringLiteral("UNKNOWN"));
        QCOMPARE(model.initialTopIndex(), 7);
        QCOMPARE(model.chosenIndex(), 10);
        model.choose(2);
        model.choose(99);
        QCOMPARE(model.chosenIndex(), 2);
        QVERIFY(model.data(model.index(2), TrackChoiceModel::CheckedRole).toBool());
        QVERIFY(!model.data(model.index(10), TrackChoiceModel::CheckedRole).toBool());
        model.setTracks(tracks, 7);
        QCOMPARE(model.initialTopIndex(), 0);
    }

    void ratingText_data() {
        QTest::addColumn<QVariant>("rating");
        QTest::addColumn<QString>("text");
        QTest::newRow("text") << QVariant("7.46") << "7.5";
        QTest::newRow("number") << QVariant(8) << "8.0";
        QTest::newRow("not a number") << QVariant("n/a") << "0.0";
        QTest::newRow("empty") << QVariant() << "0.0";
    }
    void ratingText() {
        QFETCH(QVariant, rating);
        QFETCH(QString, text);
        QCOMPARE(UtilBridge::ratingText(rating), text);
    }

    void dialogHostShowsTheRequests() {
        messages().clear();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(1300, 1000);
        std::unique_ptr<QObject> object = create(view, "DialogHost { dialogs: root.app.dialogs }");
        QVERIFY(object);
        qobject_cast<QQuickItem*>(object.get())->setParentItem(view.contentItem());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        DialogService& dialogs = m_root->services().dialogs;
        UtilRepository& util = m_root->services().util;

        int yes = 0;
        util.showYesNoAlertDialog([&] { ++yes; }, "Do you want to exit?", "Exit", 250);
        util.showToast("saved");
        util.showProgressing();
        QTest::qWait(100);
        dialogs.answerYes();
        util.closeProgressing();
        QTest::qWait(100);
        QCOMPARE(yes, 1);
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join('\n')));
    }

    // The splash lines follow the device session: hidden until both values are known, then showing
    // them without any copy in between.
    void splashShowsTheSessionIdentity() {
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        std::unique_ptr<QObject> object =
            create(view, "SplashScreen { anchors.fill: parent; myApp: root.app }");
        QVERIFY(object);
        auto* identity = object->findChild<QQuickItem*>(QStringLiteral("identity"));
        QVERIFY(identity);
        DeviceSession& device = m_root->services().device;
        device.setIdentity(QString(), QString());
        QVERIFY(!identity->isVisible());
        device.setIdentity(QStringLiteral("0a:1b:2c:3d:4e:5f"), QStringLiteral("654321"));
        QVERIFY(identity->isVisible());
        QStringList lines;
        for (QQuickItem* line : identity->childItems())
            lines << line->property("text").toString();
        QVERIFY2(lines.join('\n').contains(QStringLiteral("0a:1b:2c:3d:4e:5f")),
                 qPrintable(lines.join('\n')));
        QVERIFY2(lines.join('\n').contains(QStringLiteral("654321")), qPrintable(lines.join('\n')));
        QTRY_VERIFY(!m_root->services().startupFlow.isRunning());
    }

    // A dialog whose content C++ names by address must exist and compile, or the dialog opens empty.
    void lockAlertContentLoads() {
        DialogService& dialogs = m_root->services().dialogs;
        m_root->services().util.showLockAlert([] {}, {});
        QVERIFY(dialogs.alertVisible());
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent content(&engine, dialogs.alertContent());
        QVERIFY2(content.isReady(),
                 qPrintable(dialogs.alertContent().toString() + ": " + content.errorString()));
        dialogs.dismissAlert();
    }
};

QTEST_MAIN(TestQmlControls)
#include "test_qml_controls.moc"
