#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/service_registry.h"
#include "shared/utils/app_globals.h"
#include "shared/widgets/dialog_service.h"
#include "shared/widgets/track_choice_model.h"
#include "shared/widgets/util_bridge.h"
#include "store/box_store.h"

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

// Every shared control and the dialog host, each created in an offscreen view: any QML
// warning (unknown property, failed binding, missing picture) fails the test.
class TestQmlControls : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        AppGlobals::localDataPath = m_dir.filePath(QStringLiteral("localData"));
        ServiceRegistry::instance().registerLazySingleton<StorageRepository>();
        ServiceRegistry::instance().registerLazySingleton<UtilRepository>();
        QCoro::waitFor(locate<StorageRepository>().initCoreStorage());
        qInstallMessageHandler(collectMessages);
    }
    void cleanupTestCase() {
        qInstallMessageHandler(nullptr);
        ServiceRegistry::instance().reset();
        BoxStore::instance().closeAll();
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
        QTest::newRow("TimeCounter") << "TimeCounter {}";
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
        QTest::newRow("DialogHost") << "DialogHost {}";
        QTest::newRow("HeaderView") << "HeaderView { title: 'Settings'; leftInset: 40; topInset: 30 }";
        QTest::newRow("AppVersionWidget") << "AppVersionWidget { label: 'Version' }";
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
        for (const char* pane : {"LatestScreen", "SearchScreen", "ChannelsScreen", "ReplyScreen",
                                 "PlaylistScreen", "SettingScreen"})
            QTest::newRow(pane) << QString::fromLatin1(pane) + " { home: HomeScreenController {} }";
        QTest::newRow("ContentsScreen")
            << "ContentsScreen { contentType: ContentsType.series; home: HomeScreenController {} }";
        QTest::newRow("HomeScreen") << "HomeScreen { anchors.fill: parent; myApp: MyApp {} }\nDialogHost {}";
    }
    void loadsWithoutWarnings() {
        QFETCH(QString, body);
        messages().clear();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(1300, 800);
        QQmlComponent component(view.engine());
        component.setData(
            ("import QtQuick\nimport Vexora\nItem { id: root; anchors.fill: parent\n" + body + "\n}")
                .toUtf8(),
            QUrl(QStringLiteral("qrc:/test/Control.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY(object);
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
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nimport Vexora\nDialogHost {}",
                          QUrl(QStringLiteral("qrc:/test/Host.qml")));
        std::unique_ptr<QObject> object(component.create());
        QVERIFY(object);
        qobject_cast<QQuickItem*>(object.get())->setParentItem(view.contentItem());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        DialogService* dialogs = DialogService::active();
        QVERIFY(dialogs);

        int yes = 0;
        locate<UtilRepository>().showYesNoAlertDialog([&] { ++yes; }, "Do you want to exit?", "Exit", 250);
        locate<UtilRepository>().showToast("saved");
        locate<UtilRepository>().showProgressing();
        QTest::qWait(100);
        dialogs->answerYes();
        locate<UtilRepository>().closeProgressing();
        QTest::qWait(100);
        QCOMPARE(yes, 1);
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join('\n')));
    }
};

QTEST_MAIN(TestQmlControls)
#include "test_qml_controls.moc"
