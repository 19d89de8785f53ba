/*
 * Builds QML controls, pages and dialogs from small snippets inside a QQuickView, lets the event
 * loop run and fails when Qt reported a warning meanwhile; other tests drive the same items with
 * keys and clicks, or scan the QML sources as plain text. The handler puts messages in one shared
 * list, so a test that judges by the list clears it first and reads it last. Tests that go through
 * create() share the object graph in m_root, so dialog, lock and session state set by one is still
 * there for the next. The graph has to outlive each item made over it.
 */
#include "data/records/cast_model.h"
#include "data/records/content_model.h"
#include "state/preferences/parental_control.h"
#include "support/test_composition.h"
#include "ui/controls/dialog_service.h"
#include "ui/controls/track_choice_model.h"
#include "ui/controls/util_bridge.h"

#include <QAbstractItemModelTester>
#include <QCoroTask>
#include <QDirIterator>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// A statically linked QML plugin is dropped by the linker unless something refers to it. This
// reference keeps it in, and without it "import Vexora" in the snippets would find no types. The
// macro must stand at namespace scope.
Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

// The list is a function-local static because the Qt message handler is a plain function pointer
// and can't carry a pointer to the test object. Callers get a reference, so the same call serves
// to append, clear and read.
QStringList& messages() {
    static QStringList list;
    return list;
}

// Keeps warnings and anything more serious, and drops debug and info output. Nothing is passed on
// to an earlier handler, so a kept message shows up only where a test prints the list in its
// failure text.
void collectMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Qt names a family that cannot shape a script (Roboto and Devanagari) before it falls back
    // to one that can.
    if (type != QtDebugMsg && type != QtInfoMsg && !text.contains(QLatin1String("OpenType support missing")))
        messages() << text;
}

// The colour literals a QML file may hold only inside Theme.qml: "#rgb", "#argb", "#rrggbb",
// "#aarrggbb" and Qt.rgba(...). Returns the offending lines, numbered.
QStringList colourLiterals(const QString& qml) {
    // The quote has to stand directly before the hash and directly after the last digit. That is
    // why "#1 " (a space before the closing quote) and "logo.svg#fff1" (text before the hash)
    // don't match, while '#42ff2c07' with its eight digits does. Counts of five or seven digits
    // are not colours and are left alone.
    static const QRegularExpression literal(
        QStringLiteral("[\"']#([0-9A-Fa-f]{3,4}|[0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})[\"']|Qt\\.rgba\\s*\\("));
    QStringList found;
    const QStringList lines = qml.split(u'\n');
    // Matching line by line lets the result carry a line number, counted from 1 as editors do.
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (literal.match(lines[i]).hasMatch())
            found << QStringLiteral("%1: %2").arg(i + 1).arg(lines[i].trimmed());
    return found;
}

// Sizes given as a number other than a 0 or 1 pixel hairline, which belong in Theme.qml too.
// Returns the offending lines, numbered.
QStringList sizeLiterals(const QString& qml) {
    // The value must be a bare number: after it only spaces and then a semicolon, a line comment
    // or the end of the line may follow. So "width: 120" matches, but "height: width * 9 / 16"
    // doesn't, since no digit follows the colon. The minus sign is matched outside the second
    // group, so "-8" is captured as 8 and compared by its magnitude.
    static const QRegularExpression literal(QStringLiteral(
        "\\b(width|height|implicitWidth|implicitHeight|spacing|rowSpacing|columnSpacing|radius|pixelSize|"
        "pointSize|margins|[a-z]+Margin|padding|[a-z]+Padding|border\\.width)\\s*:\\s*-?(\\d+(\\.\\d+)?)\\s*("
        ";|//|$)"));
    QStringList found;
    const QStringList lines = qml.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // A line can set several sizes, so each match is looked at. In "padding: 0; spacing: 6"
        // the first match gives 0 and passes, and the second gives 6 and reports the line.
        for (QRegularExpressionMatchIterator it = literal.globalMatch(lines[i]); it.hasNext();) {
            // Group 2 is the number without its sign. 0 and 1 pass as hairlines, and so does a
            // fraction below 1, while 4.5 is reported.
            if (it.next().captured(2).toDouble() > 1) {
                found << QStringLiteral("%1: %2").arg(i + 1).arg(lines[i].trimmed());
                // One report per line is enough, because the text added is the whole line and a
                // second match would only repeat it.
                break;
            }
        }
    }
    return found;
}

} // namespace

// Every shared control, page and the dialog host, each created in an offscreen view over the
// program's real object graph: any QML warning (unknown property, failed binding, missing
// picture) fails the test.
class TestQmlControls : public QObject {
    Q_OBJECT

private:
    // Built once in initTestCase() and used by each test that calls create() or asks for a
    // service. A test that opens a dialog on it has to close it again, or the next test starts
    // with the dialog still open.
    std::unique_ptr<TestComposition> m_root;

    // Creates `body` inside an item that has the application as its `app` property.
    std::unique_ptr<QObject> create(QQuickView& view, const QString& body) {
        // The body is pasted into the source text, so it must be valid QML by itself, and it may
        // hold several sibling items or property declarations. It reaches the application as
        // root.app. The returned object has no parent and belongs to the caller, who must let it
        // go before the view whose engine made it; declaring the view first gives that order.
        QQmlComponent component(view.engine());
        // The URL names no real file. It is the address that errors in the snippet are reported
        // under and the base for relative addresses in it.
        component.setData(("import QtQuick\nimport Vexora\nItem { id: root; required property AppShell app\n"
                           "anchors.fill: parent\n" +
                           body + "\n}")
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/test/Control.qml")));
        // A snippet that doesn't compile is reported through qWarning(), so the reason lands in
        // messages() and the caller can print it along with the null result.
        if (!component.isReady()) {
            qWarning().noquote() << component.errorString();
            return nullptr;
        }
        // "app" is a required property, so it has to be given at creation; setting it afterwards
        // would be too late, and the creation would fail. It also means that bindings on root.app
        // see the application from their first evaluation.
        return std::unique_ptr<QObject>(component.createWithInitialProperties(
            {{QStringLiteral("app"), QVariant::fromValue(&m_root->app())}}));
    }

private Q_SLOTS:
    // Runs once before the first test. The graph is built before the handler goes in, so what its
    // construction prints is not collected.
    void initTestCase() {
        m_root = std::make_unique<TestComposition>();
        qInstallMessageHandler(collectMessages);
    }
    // Runs once after the last test. The handler is removed before the graph is destroyed, so
    // messages from the teardown go to Qt's default handling and not to a list that nobody reads
    // any more.
    void cleanupTestCase() {
        qInstallMessageHandler(nullptr);
        m_root.reset();
    }

    // Each row is one body for create(), and the row name is what a failure report shows. Many
    // rows feed a control awkward values on purpose: empty or huge texts, relative paths,
    // addresses that are none, ratings that aren't numbers. A control passes when it takes them
    // without a warning, and its looks are not compared. A new control needs a row here to be
    // covered.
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
        // The model is created in QML and holds no tracks that were set, so the row covers the
        // widget before any track list arrives.
        QTest::newRow("SetSubtitleWidget") << "SetSubtitleWidget { tracks: TrackChoiceModel {} }";
        QTest::newRow("NormalInputWidget")
            << "NormalInputWidget { label: 'Name'; hint: 'name'; valid: false; "
               "width: 300 }";
        QTest::newRow("CopyTextWidget")
            << "CopyTextWidget { text: '00:1a:2b'; gap: 20; toastText: 'copied'; dialogs: root.app.dialogs }";
        QTest::newRow("BackBtn") << "BackBtn {}";
        QTest::newRow("BackgroundWidget") << "BackgroundWidget { anchors.fill: parent; backdrop: ''; "
                                             "Text { text: 'page' } }";
        QTest::newRow("WindowButtons") << "WindowButtons { window: root.Window.window }";
        // The pattern comes from a call into the application object, so the row also fails if
        // timeFormat() can't be called from QML.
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
        QTest::newRow("LikedWatchedWidget") << "LikedWatchedWidget { rating: 'n/a'; liked: true }";
        QTest::newRow("PlayerEpisodeItem")
            << "PlayerEpisodeItem { width: 200; height: 240; title: 'S01E01'; picture: ''; watched: true; "
               "progress: 0.4; selected: true; current: true }";
        QTest::newRow("PlayerEpisodeList") << "PlayerEpisodeList { width: 1300; appShell: root.app }";
        // The player is opened with no content at all, so each binding that reads a field of the
        // content has to cope with undefined.
        QTest::newRow("PlayerScreen")
            << "PlayerScreen { anchors.fill: parent; appShell: root.app; pageToken: 1; contentType: 0; "
               "content: undefined }";
        // The parentheses make the braces an object literal. Without them QML would read the
        // braces as a block of statements.
        QTest::newRow("ContentFactsRow")
            << "ContentFactsRow { facts: ({ isEmpty: false, year: '2019', duration: '2hr 5min', "
               "languageCount: '2', codec: 'h264', ratingBadge: '7.3' }) }";
        // repeat() runs in QML, which keeps the table short: the title becomes 3000 characters and
        // the overview, built from a two-character piece, 6000. The poster is a relative path that
        // climbs out of its folder.
        QTest::newRow("EpisodeItem selected, watched, no pictures")
            << "EpisodeItem { width: 300; label: 'S1 E2'; title: 'x'.repeat(3000); overview: 'y "
               "'.repeat(3000); "
               "picture: ''; poster: '../../etc/poster.png'; minutes: 45; progress: 0.4; watched: true; "
               "selected: true }";
        // The other rows give progress as a fraction such as 0.4, so the 3 here is beyond a full
        // bar. Zero minutes and two empty texts cover the parts that have nothing to show.
        QTest::newRow("EpisodeItem focused, picture not an address")
            << "EpisodeItem { width: 300; label: 'S2 E7'; title: ''; overview: ''; picture: 'not a url'; "
               "poster: ''; minutes: 0; progress: 3; watched: false; focused: true }";
        QTest::newRow("MarqueeText") << "MarqueeText { width: 50; height: 20; text: 'scrolling text' }";
        QTest::newRow("DialogHost") << "DialogHost { dialogs: root.app.dialogs }";
        QTest::newRow("HeaderView") << "HeaderView { title: 'Settings'; leftInset: 40; topInset: 30 }";
        QTest::newRow("AppVersionWidget")
            << "AppVersionWidget { label: 'Version'; version: root.app.configuration.appVersion }";
        QTest::newRow("HomeMenuBtn")
            << "HomeMenuBtn { title: 'Live TV'; iconName: 'menu_live.svg'; selected: true; expanded: true }";
        QTest::newRow("HomeMenuBtn with notice")
            << "HomeMenuBtn { title: 'Settings'; iconName: 'menu_setting_with_noti.svg' }";
        QTest::newRow("HomeMenuView")
            << "HomeMenuView { height: 750; expanded: true; hasUpdate: true; menu: HomeMenu {} }";
        // The same menu in 500 pixels instead of 750, with a late entry selected, so the selected
        // entry may lie outside the part that fits.
        QTest::newRow("HomeMenuView low window")
            << "HomeMenuView { height: 500; selectedIndex: 9; menu: HomeMenu {} }";
        QTest::newRow("NoConnectView") << "NoConnectView { visible: true }";
        QTest::newRow("AccountDialog")
            << "AccountDialog { visible: true; macAddress: '00:1a:2b:3c:4d:5e'; deviceKey: '482913'; "
               "expiryText: 'Unlimited' }";
        QTest::newRow("CategoryItem")
            << "CategoryItem { width: 300; categoryId: '7'; title: 'News'; count: 12; "
               "parental: root.app.parental }";
        QTest::newRow("CategoryItem pseudo, selected")
            << "CategoryItem { width: 300; categoryId: 'continue-watching'; title: 'Resume'; count: 3; "
               "selected: true; parental: root.app.parental }";
        QTest::newRow("ContentScreen series")
            << "ContentScreen { anchors.fill: parent; appShell: root.app; contentType: 2 }";
        QTest::newRow("OrderByBtn") << "OrderByBtn { currentIndex: 3 }";
        QTest::newRow("ContentItem started, liked, selected")
            << "ContentItem { width: 200; height: 250; isSeries: false; contentId: '7'; title: "
               "'x'.repeat(500); "
               "icon: 'not a url'; rating: 'n/a'; liked: true; progress: 0.45; selected: true; large: true }";
        QTest::newRow("ContentItem series, no picture")
            << "ContentItem { width: 200; height: 250; isSeries: true; contentId: ''; title: ''; icon: ''; "
               "rating: '7.25'; liked: false; progress: 0.99 }";
        QTest::newRow("SearchView") << "SearchView { width: 300 }";
        QTest::newRow("SearchView icon at start")
            << "SearchView { width: 300; iconAtStart: true; text: 'news'; hint: 'Search channels' }";
        // The escapes are turned into Arabic letters by the C++ compiler, so QML sees the real
        // text: five characters repeated 2500 times, 12500 in all.
        QTest::newRow("ChannelItem playing, enormous right-to-left title, relative logo, long number")
            << "ChannelItem { width: 400; number: '12345'; title: '\u0642\u0646\u0627\u0629 '.repeat(2500); "
               "logo: '../../etc/logo.png'; liked: true; archived: true; isPlaying: true; "
               "showArchiveIcon: true }";
        // Two items are stacked in a Column so that one row covers both the empty title and the
        // CJK title without one item lying on the other.
        QTest::newRow("ChannelItem empty title, no logo, CJK, sub-channel number")
            << "Column { ChannelItem { width: 400; number: '10.1'; title: ''; logo: ''; liked: false; "
               "archived: false; isPlaying: false; showArchiveIcon: true }\n"
               "ChannelItem { width: 400; number: '2'; title: '\u65b0\u95fb\u53f0 \u7b2c\u4e00'; logo: 'not "
               "a "
               "url'; "
               "liked: true; archived: false; isPlaying: false; showArchiveIcon: false } }";
        QTest::newRow("ProgramItem") << "ProgramItem { width: 400; time: '10:00 AM - 11:00 AM'; "
                                        "title: 'x'.repeat(5000); isCurrent: true }";
        QTest::newRow("LockInputWidget") << "LockInputWidget { width: 300; valid: false; text: '12' }";
        QTest::newRow("OkCancelButtons") << "OkCancelButtons { width: 370 }";
        QTest::newRow("PinCodeWidget")
            << "PinCodeWidget { width: 370; height: 240; dialogs: root.app.dialogs; "
               "parental: root.app.parental }";
        QTest::newRow("SettingLockWidget") << "SettingLockWidget { width: 470; height: 390; "
                                              "dialogs: root.app.dialogs; appShell: root.app }";
        QTest::newRow("LockCategoryListWidget") << "LockCategoryListWidget { width: 570; height: 420; "
                                                   "dialogs: root.app.dialogs; appShell: root.app; "
                                                   "kind: ContentsType.channel }";
        QTest::newRow("SettingOptionWidget time")
            << "SettingOptionWidget { width: 420; height: 260; "
               "dialogs: root.app.dialogs; appShell: root.app; panel: 1 }";
        QTest::newRow("SettingOptionWidget history")
            << "SettingOptionWidget { width: 570; height: 300; "
               "dialogs: root.app.dialogs; appShell: root.app; panel: 4 }";
        QTest::newRow("PlaylistItem")
            << "Row { PlaylistItem { name: 'x'.repeat(3000); current: true; focused: true }\n"
               "PlaylistItem { name: ''; isAdd: true } }";
        QTest::newRow("EditPlaylistWidget")
            << "EditPlaylistWidget { width: 440; height: 330; dialogs: root.app.dialogs; appShell: root.app; "
               "playlistId: '12'; initialName: 'News'; initialAddress: 'http://127.0.0.1:9/news.m3u' }";
        QTest::newRow("PlaylistActionDialog")
            << "PlaylistActionDialog { width: 300; dialogs: root.app.dialogs; index: 0; "
               "controller: PlaylistScreenController { appShell: root.app } }";
        QTest::newRow("GuideSourcesWidget")
            << "GuideSourcesWidget { width: 800; height: 480; dialogs: root.app.dialogs; appShell: root.app; "
               "playlistId: '12' }";
        QTest::newRow("SettingLanguageWidget") << "SettingLanguageWidget { width: 570; height: 470; "
                                                  "dialogs: root.app.dialogs; appShell: root.app }";
        QTest::newRow("SettingSubtitleWidget") << "SettingSubtitleWidget { width: 470; height: 470; "
                                                  "dialogs: root.app.dialogs; appShell: root.app }";
        QTest::newRow("ColorWheel") << "ColorWheel { color: 'transparent'; brightness: 0.5 }";
        QTest::newRow("ColorWheelDialog") << "ColorWheelDialog { title: 'Colour' }";
        // These six panes need nothing but a home controller, so one body serves them all and the
        // type name is also the row name.
        for (const char* pane : {"LatestScreen", "SearchScreen", "ChannelsScreen", "CatchUpScreen",
                                 "PlaylistScreen", "SettingScreen"})
            QTest::newRow(pane) << QString::fromLatin1(pane) +
                                       " { home: HomeScreenController { appShell: root.app } }";
        QTest::newRow("ContentsScreen") << "ContentsScreen { contentType: ContentsType.series; "
                                           "home: HomeScreenController { appShell: root.app } }";
        // The dialog host is a sibling after the screen, so it is drawn above it.
        QTest::newRow("HomeScreen") << "HomeScreen { anchors.fill: parent; appShell: root.app }\n"
                                       "DialogHost { dialogs: root.app.dialogs }";
        QTest::newRow("SeriesDetailScreen without a series")
            << "SeriesDetailScreen { anchors.fill: parent; appShell: root.app; pageToken: 1; content: null }";
        QTest::newRow("SplashScreen") << "SplashScreen { anchors.fill: parent; appShell: root.app }";
        QTest::newRow("CastItem") << "Row { CastItem { name: 'A name long enough for two lines '.repeat(40); "
                                     "icon: ''; selected: true }\n"
                                     "CastItem { name: ''; icon: 'not a url'; large: true } }";
        QTest::newRow("CastMovieItem")
            << "Row { CastMovieItem { title: 'x'.repeat(3000); icon: ''; itemWidth: 150; itemHeight: 200; "
               "selected: true }\n"
               "CastMovieItem { title: 'Film'; icon: '../p.jpg'; large: true } }";
        // The rating is a text in the first item and a number in the second, so both kinds have to
        // be accepted by the same property.
        QTest::newRow("SearchItem") << "Row { SearchItem { title: 'x'.repeat(3000); icon: '../../etc/p.png'; "
                                       "rating: 'n/a'; liked: true; "
                                       "selected: true }\n"
                                       "SearchItem { title: ''; icon: ''; rating: 7.5; liked: false } }";
        QTest::newRow("SearchChannelItem")
            << "Row { SearchChannelItem { title: '\u0642\u0646\u0627\u0629 '.repeat(800); icon: '../x.png'; "
               "selected: true }\n"
               "SearchChannelItem { title: ''; icon: '' } }";
        QTest::newRow("LatestContentItem")
            << "Row { LatestContentItem { width: 195; height: 260; title: 'x'.repeat(3000); icon: 'not a "
               "url'; "
               "selected: true }\n"
               "LatestContentItem { width: 195; height: 260; title: ''; icon: '' } }";
        // The second tile is an empty object, so each field the item reads from it is undefined.
        QTest::newRow("CatchUpProgramItem")
            << "Row { CatchUpProgramItem { width: 300; height: 150; selected: true; tile: ({title: "
               "'x'.repeat(3000), start: '2026-01-01 10:00', stop: '2026-01-01 11:00', duration: '1h ', "
               "onAir: false}) }\n"
               "CatchUpProgramItem { width: 300; height: 150; tile: ({}) } }";
        QTest::newRow("CatchUpPlayer without a channel")
            << "CatchUpPlayer { anchors.fill: parent; appShell: root.app; pageToken: 1; channel: null; "
               "contentType: ContentsType.program }";
        QTest::newRow("SearchScreen own page")
            << "SearchScreen { anchors.fill: parent; appShell: root.app; ownPage: true; initialText: 'The' }";
    }
    // Clears the list, builds the body, shows it and lets it run for a moment, then expects the
    // list to be still empty. A row therefore fails for warnings at creation as well as for those
    // that come later.
    void loadsWithoutWarnings() {
        QFETCH(QString, body);
        messages().clear();
        QQuickView view;
        // The module lies in the resources under qrc:/Vexora, and the engine looks below its
        // import paths for a folder named after the module. Without this path the import in
        // create() fails.
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(1300, 800);
        std::unique_ptr<QObject> object = create(view, body);
        // Checked before anything else because create() returns null for a broken body. The
        // collected messages then hold the compile errors, which become the failure text.
        QVERIFY2(object, qPrintable(messages().join('\n')));
        auto* item = qobject_cast<QQuickItem*>(object.get());
        // A visual parent puts the item into the window but doesn't own it, so `object` still
        // destroys it. As it is declared after the view, it goes first.
        item->setParentItem(view.contentItem());
        item->setSize(QSizeF(1300, 800));
        view.show();
        // Items are only laid out and drawn in an exposed window, so warnings that depend on that
        // can't appear before this point.
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Pictures, loaders and timers report their trouble from the event loop, after creation
        // has returned. Shortening the wait could let such a warning slip past the check below.
        QTest::qWait(150);
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join('\n')));
    }

    // The pages that take a record, made as the window makes them, over a graph whose TMDB is a
    // closed loopback port: with a record, with a hostile one and with none.
    void recordPagesLoadWithoutWarnings_data() {
        // The record is a QVariant so that one column can carry a film, a person or nothing, and
        // the property column says which name the page takes it under.
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("record");
        // The records are shared pointers, and the QVariant in a row keeps its own copy of the
        // pointer. They stay alive for the test after this function has returned.
        auto movie = std::make_shared<ContentModel>();
        movie->id = QStringLiteral("7");
        movie->title = QStringLiteral("A Movie");
        movie->trailer = QStringLiteral("abc");
        movie->tmdb = QStringLiteral("550");
        movie->liked = true;
        // An id with path and query characters, a title of 2000 marked-up pieces and a relative
        // path as icon: each would do harm if it were pasted unchanged into an address or shown as
        // rich text.
        auto hostile = std::make_shared<ContentModel>();
        hostile->id = QStringLiteral("../8?x=1");
        hostile->title = QStringLiteral("<b>bold</b> ").repeated(2000);
        hostile->icon = QStringLiteral("../../etc/passwd");
        auto cast = std::make_shared<CastModel>();
        cast->id = QStringLiteral("11");
        cast->name = QStringLiteral("Ann Example");
        QTest::newRow("ContentDetailScreen") << "ContentDetailScreen"
                                             << "content" << QVariant::fromValue(movie);
        QTest::newRow("ContentDetailScreen hostile") << "ContentDetailScreen"
                                                     << "content" << QVariant::fromValue(hostile);
        // An empty QVariant stands for a page opened with no record.
        QTest::newRow("ContentDetailScreen without record") << "ContentDetailScreen"
                                                            << "content" << QVariant();
        QTest::newRow("CastMoviesScreen") << "CastMoviesScreen"
                                          << "cast" << QVariant::fromValue(cast);
        QTest::newRow("CastMoviesScreen without record") << "CastMoviesScreen"
                                                         << "cast" << QVariant();
    }
    void recordPagesLoadWithoutWarnings() {
        QFETCH(QString, page);
        QFETCH(QString, property);
        QFETCH(QVariant, record);
        // This test needs its own graph, because the addresses have to be in the settings when it
        // is built and m_root was made without them. It is declared first and so destroyed last,
        // after the page and the view that point to it.
        TestComposition root({{QStringLiteral("TMDB_API_URL"), QStringLiteral("http://127.0.0.1:9")},
                              {QStringLiteral("TMDB_IMAGE_URL"), QStringLiteral("http://127.0.0.1:9")}});
        // Cleared after the graph is built, so only messages from the page count.
        messages().clear();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(1300, 800);
        // The page is loaded from its own address rather than wrapped by create(), because it gets
        // its application, token and record directly as initial properties.
        QQmlComponent component(view.engine(), QUrl(QStringLiteral("qrc:/Vexora/") + page + ".qml"));
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{QStringLiteral("appShell"), QVariant::fromValue(&root.app())},
             {QStringLiteral("pageToken"), 1},
             {property, record}}));
        // Compile errors stay in the component here, as nothing prints them as create() does. They
        // are joined with the collected warnings to give the full reason.
        QVERIFY2(object, qPrintable(component.errorString() + messages().join('\n')));
        auto* item = qobject_cast<QQuickItem*>(object.get());
        item->setParentItem(view.contentItem());
        item->setSize(QSizeF(1300, 800));
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // Gives requests to the closed port time to be refused, so that the page's handling of the
        // failure is also run.
        QTest::qWait(300);
        // Destroyed before the check on purpose: bindings that break while the page is torn down
        // also give warnings, and these should count.
        object.reset();
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join('\n')));
    }

    void trackChooserRows() {
        TrackChoiceModel model;
        // Checks the model's rules for indexes and signals now and again at each change the model
        // announces. With QtTest reporting, a broken rule fails this test instead of only being
        // logged.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Five rows for the five ways a label comes about: off, automatic, a title that wins over
        // the language, a language alone, and neither. Labels are expected in capitals.
        MediaTrackList tracks{MediaTrack::no(),
                              MediaTrack::automatic(),
                              {"3", "Director's cut", "eng"},
                              {"4", "", "deu"},
                              {"5", "", ""}};
        // Seven more tracks bring the list to 12 rows, enough for the starting scroll position to
        // matter.
        for (int i = 6; i <= 12; ++i)
            tracks.append({QString::number(i), QString(), QStringLiteral("l%1").arg(i)});
        // The second argument is a row, not a track id: id "10" sits in row 9, yet chosenIndex()
        // below has to give 10.
        model.setTracks(tracks, 10);
        const auto label = [&](int row) { return model.data(model.index(row), TrackChoiceModel::LabelRole); };
        QCOMPARE(label(0).toString(), QStringLiteral("OFF"));
        QCOMPARE(label(1).toString(), QStringLiteral("AUTO"));
        QCOMPARE(label(2).toString(), QStringLiteral("DIRECTOR'S CUT"));
        QCOMPARE(label(3).toString(), QStringLiteral("DEU"));
        QCOMPARE(label(4).toString(), QStringLiteral("UNKNOWN"));
        // With row 10 chosen out of 12 the list starts at row 7, which brings the chosen row into
        // view. The last lines of this test choose row 7 of the same list and expect it to start
        // at 0.
        QCOMPARE(model.initialTopIndex(), 7);
        QCOMPARE(model.chosenIndex(), 10);
        model.choose(2);
        // A row past the end is ignored and the earlier choice of row 2 stays.
        model.choose(99);
        QCOMPARE(model.chosenIndex(), 2);
        QVERIFY(model.data(model.index(2), TrackChoiceModel::CheckedRole).toBool());
        // Only one row may be checked, so the row chosen first has to lose its mark when another
        // is chosen.
        QVERIFY(!model.data(model.index(10), TrackChoiceModel::CheckedRole).toBool());
        // Setting the tracks a second time replaces both the list and the choice, and the starting
        // position is worked out afresh.
        model.setTracks(tracks, 7);
        QCOMPARE(model.initialTopIndex(), 0);
    }

    // Ratings reach the function as text or as a number and always leave with one decimal: "7.46"
    // is rounded to 7.5 and 8 becomes 8.0. Text that is no number and an empty value both give
    // 0.0.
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

    // Puts a question, a toast and the progress display up at the same time and closes two of them
    // again, so the host has to draw them together and take them down without a warning.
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
        // The host in the snippet is bound to root.app.dialogs, and requests are made here on the
        // service of the same graph. That is how C++ calls reach the QML side.
        DialogService& dialogs = m_root->services().dialogs;

        int yes = 0;
        // The callback holds a reference to a local variable, so the question has to be answered
        // before this function returns.
        dialogs.showYesNo("Exit", "Do you want to exit?", 250, [&] { ++yes; });
        dialogs.showToast("saved");
        dialogs.showProgressing();
        // The service takes the requests at once, but the host shows them from the event loop.
        // Without the wait they would be closed before they had been drawn.
        QTest::qWait(100);
        dialogs.answerYes();
        dialogs.closeProgressing();
        QTest::qWait(100);
        // Exactly one: the answer has to run the callback, and closing the progress display must
        // not run it again.
        QCOMPARE(yes, 1);
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join('\n')));
    }

    // A dialog opened over a screen takes the keys while it is open (the screen sees none of them,
    // not even the one that answers it) and gives them back to the item that had them.
    void dialogTakesTheKeysAndGivesThemBack_data() {
        // The three numbers are how often each callback should have run. An empty key list means
        // that the test types the lock code itself, as the code is only known at run time.
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("yes");
        QTest::addColumn<int>("no");
        QTest::addColumn<int>("unlocked");
        QTest::newRow("question: Enter takes yes") << "question" << QList<int>{Qt::Key_Return} << 1 << 0 << 0;
        QTest::newRow("question: keypad Enter") << "question" << QList<int>{Qt::Key_Enter} << 1 << 0 << 0;
        // A question opens with yes picked, so Right moves to no and Enter then answers no. The
        // next row goes back with Left to show that the move works both ways.
        QTest::newRow("question: Right then Enter says no")
            << "question" << QList<int>{Qt::Key_Right, Qt::Key_Return} << 0 << 1 << 0;
        QTest::newRow("question: Right, Left, Enter says yes")
            << "question" << QList<int>{Qt::Key_Right, Qt::Key_Left, Qt::Key_Return} << 1 << 0 << 0;
        QTest::newRow("question: Escape says no") << "question" << QList<int>{Qt::Key_Escape} << 0 << 1 << 0;
        // Escape only closes the prompt. The yes and no counters belong to the question, so all
        // three stay at 0.
        QTest::newRow("PIN prompt: Escape") << "pin" << QList<int>{Qt::Key_Escape} << 0 << 0 << 0;
        QTest::newRow("PIN prompt: the right code") << "pin" << QList<int>{} << 0 << 0 << 1;
    }
    void dialogTakesTheKeysAndGivesThemBack() {
        QFETCH(QString, dialog);
        QFETCH(QList<int>, keys);
        QFETCH(int, yes);
        QFETCH(int, no);
        QFETCH(int, unlocked);
        messages().clear();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(1300, 1000);
        std::unique_ptr<QObject> object =
            create(view, "property int screenKeys: 0\n"
                         "FocusScope { anchors.fill: parent; focus: true; Keys.onPressed: root.screenKeys++\n"
                         "  Item { objectName: 'previous'; focus: true } }\n"
                         "DialogHost { dialogs: root.app.dialogs }");
        QVERIFY(object);
        qobject_cast<QQuickItem*>(object.get())->setParentItem(view.contentItem());
        view.show();
        view.requestActivate();
        // An item has active focus only in an active window, so being exposed is not enough here.
        // Without this wait the focus checks below would fail whatever the dialog does.
        QVERIFY(QTest::qWaitForWindowActive(&view));
        auto* previous = object->findChild<QQuickItem*>("previous");
        QVERIFY(previous);
        previous->forceActiveFocus();
        QVERIFY(previous->hasActiveFocus());
        DialogService& dialogs = m_root->services().dialogs;
        ParentalControl& parental = m_root->services().parental;

        int answeredYes = 0;
        int answeredNo = 0;
        int unlocks = 0;
        if (dialog == "question") {
            dialogs.showYesNo(
                "Exit", "Do you want to exit?", 250, [&] { ++answeredYes; }, [&] { ++answeredNo; });
        } else {
            parental.askPin(std::function<void()>([&] { ++unlocks; }));
            if (keys.isEmpty()) {
                // The prompt puts the keys into its field once laid out.
                QTRY_VERIFY(view.activeFocusItem() && view.activeFocusItem()->objectName() == "lockInput");
                // The code is read from the lock itself, so the test doesn't depend on which code
                // the shared graph holds. The keys go to the window, which hands them to the field
                // that has the focus.
                for (const QChar digit : parental.lockCode())
                    QTest::keyClick(&view, digit.toLatin1());
                // The confirming Enter is left to the common loop below, so both kinds of dialog
                // are closed by the same code.
                keys = {Qt::Key_Return};
            }
        }
        // The question and the PIN prompt are separate states of the service: the first shows in
        // yesNoVisible(), the second in alertVisible().
        QVERIFY(dialogs.yesNoVisible() || dialogs.alertVisible());
        QVERIFY(!previous->hasActiveFocus());
        for (const int key : keys)
            QTest::keyClick(&view, Qt::Key(key));
        // Checked right after the last key with no wait, so the service must be done with the
        // request by the time the key event returns.
        QVERIFY(!dialogs.yesNoVisible() && !dialogs.alertVisible());
        QCOMPARE(answeredYes, yes);
        QCOMPARE(answeredNo, no);
        QCOMPARE(unlocks, unlocked);
        // Still 0 although a key has just closed the dialog: that key must not go on to the screen
        // once the dialog is gone.
        QCOMPARE(object->property("screenKeys").toInt(), 0);
        QVERIFY(previous->hasActiveFocus());
        // A counter that never counts would also have given 0 above. One more key, now that the
        // focus is back, has to bring it to exactly 1.
        QTest::keyClick(&view, Qt::Key_Down);
        QCOMPARE(object->property("screenKeys").toInt(), 1);
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join('\n')));
    }

    // The splash lines follow the device session: hidden until both values are known, then showing
    // them without any copy in between.
    void splashShowsTheSessionIdentity() {
        // The view serves only for its engine and is never shown. isVisible() combines an item's
        // own flag with those of its parents, so it can be asked without a window.
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        std::unique_ptr<QObject> object =
            create(view, "SplashScreen { anchors.fill: parent; appShell: root.app }");
        QVERIFY(object);
        auto* identity = object->findChild<QQuickItem*>(QStringLiteral("identity"));
        QVERIFY(identity);
        DeviceSession& device = m_root->services().device;
        // The session is shared with the other tests, so it is emptied first to start from a known
        // state.
        device.setIdentity(QString(), QString());
        QVERIFY(!identity->isVisible());
        // Nothing on the screen is touched here. The lines have to appear through their bindings
        // as soon as the session changes.
        device.setIdentity(QStringLiteral("0a:1b:2c:3d:4e:5f"), QStringLiteral("654321"));
        QVERIFY(identity->isVisible());
        QStringList lines;
        // Which line holds which value is left open. A child without a text property adds an empty
        // line and does no harm.
        for (QQuickItem* line : identity->childItems())
            lines << line->property("text").toString();
        QVERIFY2(lines.join('\n').contains(QStringLiteral("0a:1b:2c:3d:4e:5f")),
                 qPrintable(lines.join('\n')));
        QVERIFY2(lines.join('\n').contains(QStringLiteral("654321")), qPrintable(lines.join('\n')));
        // Waits for the startup flow on the shared graph to finish, so that it doesn't run on
        // after the screen is gone or into the next test.
        QTRY_VERIFY(!m_root->services().startupFlow.isRunning());
    }

    // Names as panels send them, shown on one line inside the row whatever they hold.
    void hostileCategoryTitles_data() {
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << "";
        QTest::newRow("10 000 characters") << QString(10000, QLatin1Char('x'));
        QTest::newRow("right to left") << QStringLiteral("قنوات إخبارية عربية");
        QTest::newRow("CJK") << QStringLiteral("新闻频道 ニュース 뉴스");
        QTest::newRow("line break") << QStringLiteral("line one\nline two");
        // If the title were taken as rich text, the picture in it would be asked for from a closed
        // port. Shown as plain text, it is just a long line.
        QTest::newRow("markup") << QStringLiteral("<b>bold</b><img src=\"http://127.0.0.1:9/x.png\">");
    }
    // Puts one title into a plain and a selected row and checks that neither grows: the row keeps
    // its size, and each visible text in it stays on one line.
    void hostileCategoryTitles() {
        QFETCH(QString, title);
        messages().clear();
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(400, 200);
        std::unique_ptr<QObject> object = create(
            view, "property string title\n"
                  "Column { CategoryItem { objectName: 'plain'; width: 300; categoryId: '5'; "
                  "title: root.title; count: 10000; parental: root.app.parental }\n"
                  "CategoryItem { objectName: 'selected'; width: 300; categoryId: '5'; title: root.title; "
                  "count: 1; selected: true; parental: root.app.parental } }");
        QVERIFY(object);
        // Set as a property and not pasted into the snippet, because quotes or line breaks in a
        // title would break the QML source itself.
        object->setProperty("title", title);
        qobject_cast<QQuickItem*>(object.get())->setParentItem(view.contentItem());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QTest::qWait(100);
        for (const char* name : {"plain", "selected"}) {
            auto* row = object->findChild<QQuickItem*>(name);
            QVERIFY(row);
            QCOMPARE(row->width(), 300.0);
            // The height is a fixed 50 pixels whatever the title holds. A wrapped title would show
            // up here or in the line count below.
            QCOMPARE(row->height(), 50.0);
            for (QQuickItem* text : row->findChildren<QQuickItem*>()) {
                // Only text items have a lineCount property, so asking for it picks them out
                // without naming their types. An empty text may have no line, which is why the
                // limit is "at most one".
                if (text->isVisible() && text->property("lineCount").isValid())
                    QVERIFY2(text->property("lineCount").toInt() <= 1, name);
            }
        }
        QVERIFY2(messages().isEmpty(), qPrintable(messages().join('\n')));
    }

    void categoryRowTap_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("adult");
        QTest::newRow("plain") << "News" << false;
        QTest::newRow("adult in any case") << "ADULT Channels" << true;
        // The marking part sits in the middle of a word, so the check must not look for whole
        // words only.
        QTest::newRow("inside a word") << "Sexxxy Hits" << true;
    }
    // An ordinary category is chosen by the tap itself. One with an adult title opens the PIN
    // prompt instead, and the choice is only reported once that prompt is finished.
    void categoryRowTap() {
        QFETCH(QString, title);
        QFETCH(bool, adult);
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(600, 500);
        std::unique_ptr<QObject> object =
            create(view, "property string title\nDialogHost { dialogs: root.app.dialogs }\n"
                         "CategoryItem { objectName: 'row'; width: 300; categoryId: '3'; title: root.title; "
                         "count: 4; parental: root.app.parental }");
        QVERIFY(object);
        object->setProperty("title", title);
        qobject_cast<QQuickItem*>(object.get())->setParentItem(view.contentItem());
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        auto* row = object->findChild<QQuickItem*>("row");
        QVERIFY(row);
        QCOMPARE(row->findChild<QQuickItem*>("selectedBar")->isVisible(), false);
        // The row is a type written in QML, so there is no C++ signal to point to and the signal
        // has to be given by name.
        QSignalSpy chosen(row, SIGNAL(chosen()));
        DialogService& dialogs = m_root->services().dialogs;

        // The point lies at half the height of the 50-pixel row. It is mapped to the scene because
        // the click is sent to the window, not to the item.
        QTest::mouseClick(&view, Qt::LeftButton, {}, row->mapToScene(QPointF(100, 25)).toPoint());
        QCOMPARE(dialogs.alertVisible(), adult);
        // For an adult title the signal must not have been sent yet, or the category would open
        // behind the prompt.
        QCOMPARE(chosen.size(), adult ? 0 : 1);
        if (adult) {
            QCOMPARE(dialogs.alertContent(), QUrl("qrc:/Vexora/PinCodeWidget.qml"));
            // What the prompt does on the right code.
            dialogs.finishAlert();
            // Both paths have now reported exactly one choice, which is what the last check of
            // this test builds on.
            QCOMPARE(chosen.size(), 1);
        }
        // Enter is the owning screen's.
        row->forceActiveFocus();
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
    }

    void searchBox() {
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(600, 300);
        std::unique_ptr<QObject> object = create(
            view, "Column { SearchView { id: box; objectName: 'search'; width: 300; text: 'news'; "
                  "KeyNavigation.down: below }\n"
                  "Item { id: below; objectName: 'below'; width: 10; height: 10; activeFocusOnTab: true } }");
        QVERIFY(object);
        qobject_cast<QQuickItem*>(object.get())->setParentItem(view.contentItem());
        view.show();
        view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        auto* search = object->findChild<QQuickItem*>("search");
        auto* clear = object->findChild<QQuickItem*>("clearIcon");
        auto* input = object->findChild<QQuickItem*>("searchInput");
        auto* below = object->findChild<QQuickItem*>("below");
        QVERIFY(search && clear && input && below);
        QSignalSpy searched(search, SIGNAL(searched(QString)));

        QVERIFY(clear->isVisible());
        const QPointF clearCentre = clear->mapToScene(QPointF(clear->width() / 2, clear->height() / 2));
        QTest::mouseClick(&view, Qt::LeftButton, {}, clearCentre.toPoint());
        // Clearing counts as a search: it is reported once, with an empty text, so the owner can
        // show its full list again.
        QCOMPARE(searched.size(), 1);
        QCOMPARE(searched.last().first().toString(), QString());
        QCOMPARE(search->property("text").toString(), QString());
        QVERIFY(!clear->isVisible());

        // Every typed change is reported; Down leaves for the owner's neighbour.
        input->forceActiveFocus();
        for (const char key : {'a', 'b'})
            QTest::keyClick(&view, key);
        // One report from clearing and one for each of the two letters. Each carries the whole
        // text so far, so the last one is "ab" and not "b".
        QCOMPARE(searched.size(), 3);
        QCOMPARE(searched.last().first().toString(), QStringLiteral("ab"));
        QTest::keyClick(&view, Qt::Key_Down);
        QVERIFY(below->hasActiveFocus());
        // Enter leaves the box.
        input->forceActiveFocus();
        QTest::keyClick(&view, Qt::Key_Return);
        QVERIFY(!input->hasActiveFocus());
        // Enter only gives up the focus. The count stays at 3, so the text is not reported a
        // second time.
        QCOMPARE(searched.size(), 3);
    }

    // A remote alone can try the portal again or leave: Left and Right pick, Enter presses.
    void noConnectionWithTheKeys() {
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(1300, 800);
        std::unique_ptr<QObject> object = create(view, "NoConnectView { objectName: 'noConnect' }");
        QVERIFY(object);
        qobject_cast<QQuickItem*>(object.get())->setParentItem(view.contentItem());
        view.show();
        view.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        // A popup is not a QQuickItem, so it is looked up as a plain QObject.
        auto* popup = object->findChild<QObject*>("noConnect");
        QVERIFY(popup);
        QSignalSpy reload(popup, SIGNAL(reloadRequested()));
        QSignalSpy leave(popup, SIGNAL(exitRequested()));

        QMetaObject::invokeMethod(popup, "open");
        // "opened" turns true only when the popup has finished opening. Keys sent earlier could
        // miss it.
        QTRY_VERIFY(popup->property("opened").toBool());
        QTest::keyClick(&view, Qt::Key_Right);
        QTest::keyClick(&view, Qt::Key_Return);
        // The request to leave doesn't close the popup: the keys that follow still reach it, and a
        // later check waits for it to close after trying again.
        QCOMPARE(leave.size(), 1);
        QCOMPARE(reload.size(), 0);
        QTest::keyClick(&view, Qt::Key_Left);
        QTest::keyClick(&view, Qt::Key_Enter);
        // The choice is made with the keypad Enter here and with Return elsewhere in this test, so
        // both keys have to press the picked button.
        QCOMPARE(reload.size(), 1);
        QTRY_VERIFY(!popup->property("visible").toBool());
        // Opened again, it offers to try again first.
        QMetaObject::invokeMethod(popup, "open");
        QTRY_VERIFY(popup->property("opened").toBool());
        QTest::keyClick(&view, Qt::Key_Return);
        // No arrow key was pressed this time, so the button picked on opening is the one that
        // tries again.
        QCOMPARE(reload.size(), 2);
    }

    // A dialog whose content C++ names by address must exist and compile, or the dialog opens empty.
    void lockAlertContentLoads() {
        DialogService& dialogs = m_root->services().dialogs;
        // Both callbacks do nothing, since the test only wants the address that the prompt puts
        // into alertContent().
        dialogs.showPinPrompt([] {}, {});
        QVERIFY(dialogs.alertVisible());
        // A fresh engine is enough, because the content is only compiled and never created, so it
        // needs no application object. Resource addresses load at once, which is why isReady() can
        // be asked straight away.
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        QQmlComponent content(&engine, dialogs.alertContent());
        QVERIFY2(content.isReady(),
                 qPrintable(dialogs.alertContent().toString() + ": " + content.errorString()));
        // The service is shared, so the prompt is closed again for the tests that follow.
        dialogs.dismissAlert();
    }

    // The check below finds every form of colour literal, and no text that only contains a hash.
    void colourLiteralsAreFound_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("literal");
        QTest::newRow("rgb") << "color: \"#fff\"" << true;
        QTest::newRow("argb") << "color: \"#8fff\"" << true;
        QTest::newRow("rrggbb") << "color: \"#E2231A\"" << true;
        QTest::newRow("aarrggbb") << "border.color: '#42ff2c07'" << true;
        QTest::newRow("rgba") << "color: hovered ? Qt.rgba(1, 1, 1, 0.1) : Theme.surface" << true;
        QTest::newRow("theme name") << "color: Theme.accent" << false;
        // Here a space stands between the digit and the closing quote, and in the next row the
        // hash doesn't follow the opening quote. The pattern refuses both, so ordinary texts and
        // picture names don't fail the scan.
        QTest::newRow("text with a hash") << "text: \"#1 \" + title" << false;
        QTest::newRow("picture name") << "source: \"logo.svg#fff1\"" << false;
    }
    void colourLiteralsAreFound() {
        QFETCH(QString, line);
        QFETCH(bool, literal);
        QCOMPARE(!colourLiterals(line).isEmpty(), literal);
    }

    // Sizes written as numbers are found, hairlines and sizes computed from the Theme are not.
    void sizeLiteralsAreFound_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("literal");
        QTest::newRow("width") << "width: 120" << true;
        QTest::newRow("font size") << "font.pixelSize: 14" << true;
        QTest::newRow("margin") << "anchors.leftMargin: 24 // beside the logo" << true;
        QTest::newRow("fraction") << "radius: 4.5" << true;
        QTest::newRow("negative") << "anchors.topMargin: -8" << true;
        QTest::newRow("one of several") << "padding: 0; spacing: 6" << true;
        QTest::newRow("hairline") << "border.width: 1" << false;
        QTest::newRow("nothing") << "anchors.margins: 0" << false;
        QTest::newRow("theme") << "width: Theme.iconSize" << false;
        QTest::newRow("computed") << "height: width * 9 / 16" << false;
        QTest::newRow("not a size") << "opacity: 0.5" << false;
    }
    void sizeLiteralsAreFound() {
        QFETCH(QString, line);
        QFETCH(bool, literal);
        QCOMPARE(!sizeLiterals(line).isEmpty(), literal);
    }

    // Every colour and size a screen shows is one of the Theme's, so a literal outside Theme.qml is
    // one the theme does not know about.
    void qmlLooksComeFromTheTheme() {
        // Offences from all files are gathered before the test fails, so one run shows the full
        // list.
        QStringList offences;
        int files = 0;
        // Reads the files from the source tree and not from the resources. VEXORA_SOURCE_DIR has
        // to be defined by the build as a string literal, because it is joined with "/src" at
        // compile time.
        QDirIterator it(QStringLiteral(VEXORA_SOURCE_DIR "/src"), {QStringLiteral("*.qml")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (it.fileName() == QLatin1String("Theme.qml"))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            ++files;
            const QString qml = QString::fromUtf8(file.readAll());
            // The helpers return "12: width: 120", and the file name in front makes it
            // "Name.qml:12: width: 120".
            for (const QString& line : colourLiterals(qml) + sizeLiterals(qml))
                offences << it.fileName() + QLatin1Char(':') + line;
        }
        // With a wrong source folder the loop would find nothing and the test would pass without
        // checking anything. At least one file must have been read.
        QVERIFY(files > 0);
        QVERIFY2(offences.isEmpty(), qPrintable(offences.join(u'\n')));
    }
};

// Supplies main() with the application object that the windows need, and runs the private slots as
// tests. The moc file is included after it because a class with Q_OBJECT declared in a source file
// needs its generated code in that same file.
QTEST_MAIN(TestQmlControls)
#include "test_qml_controls.moc"
