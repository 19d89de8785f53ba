// What a screen reader hears: every screen of the real program, brought up on real content from
// the demo portal in this process, walked through Qt's accessibility interface (the one AT-SPI
// and so Orca read) for controls without a name or a role, dialogs that do not present
// themselves, Tab orders that jump, and press actions that do nothing.
#include "data/content/content_repository.h"
#include "data/records/cast_model.h"
#include "data/records/channel_model.h"
#include "data/records/content_model.h"
#include "data/records/episode_model.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "media_fixtures.h"
#include "panel_api.h"
#include "panel_images.h"
#include "player/media_engine.h"
#include "portal_api.h"
#include "state/content/content_store.h"
#include "state/episodes/episode_store.h"
#include "state/playlist/playlist_store.h"
#include "state/preferences/parental_control.h"
#include "state/startup_flow.h"
#include "stream_routes.h"
#include "support/test_composition.h"
#include "tmdb_api.h"
#include "ui/controls/dialog_service.h"
#include "ui/home/home_menu.h"
#include "ui/home/home_screen_controller.h"
#include "ui/live/channels_screen_controller.h"
#include "ui/player_bar/player_control_bar_controller.h"
#include "ui/playlists/playlist_screen_controller.h"
#include "ui/settings/setting_screen_controller.h"

#include <QAccessible>
#include <QCoroTask>
#include <QMap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

#include <clocale>
#include <functional>

// The QML module is linked in as a static plugin, and this reference keeps it in the program;
// without it `import Vexora` in show() would not resolve.
Q_IMPORT_QML_PLUGIN(VexoraPlugin)

class TestAccessibility;
// What brings a screen up: its page in the window, then the steps a person takes to reach it.
using Opener = std::function<void(TestAccessibility&)>;
// QTest::addColumn and QFETCH need a metatype for a column's type. The forward declaration above
// is enough, since the signature takes the class by reference.
Q_DECLARE_METATYPE(Opener)

namespace {

// For waits on the in-process servers, the loaders and the video engine. The QTRY macros without a
// timeout keep Qt Test's shorter default and suit steps that work on data already there.
constexpr int kWaitMs = 30'000;

// File-wide because a Qt message handler is a plain function and cannot carry an object. init()
// empties it, and the three test functions require it to be empty at their end.
QStringList messages;
// The handler that was in place before collectMessages, saved by init(), called for the forwarding
// and put back by cleanup().
QtMessageHandler testHandler = nullptr;

// Warnings of the QML engine: a binding that breaks, a type that does not load. The players' own
// lines, the in-process servers' sockets and pictures a server does not have are not about what
// a screen reader hears. Everything still reaches the test's log.
void collectMessages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // The context's category pointer may be null, which the comparisons below could not take.
    const QByteArray category(context.category ? context.category : "");
    // A warning counts as QML's by its category or because its text names a resource file. The
    // second test catches lines logged under another category, and show() gives its scene a qrc:/
    // address, so warnings about the test's own wrapper match too.
    const bool fromQml = category == "qml" || category == "js" || category.startsWith("qt.qml") ||
                         text.contains(QLatin1String("qrc:/"));
    // Debug and info lines are ignored even when they come from QML, so console.log does not fail
    // a test. "Error transferring" is how a failed network reply words itself, as for a picture
    // the server does not have.
    if (type != QtDebugMsg && type != QtInfoMsg && fromQml &&
        !text.contains(QLatin1String("Error transferring")))
        messages << text;
    // Forwarded whether or not the line was collected, so the log stays complete.
    if (testHandler)
        testHandler(type, context, text);
}

// The roles a screen reader offers something to do with.
bool actsRole(QAccessible::Role role) {
    // List, PageTabList, PopupMenu, Canvas and Dialog are left out on purpose: they describe
    // containers, and an item reached with Tab that claims one of them is reported unless it has
    // the keys at that moment.
    static const QList<QAccessible::Role> roles{QAccessible::Button,         QAccessible::CheckBox,
                                                QAccessible::RadioButton,    QAccessible::ListItem,
                                                QAccessible::PageTab,        QAccessible::EditableText,
                                                QAccessible::Slider,         QAccessible::SpinBox,
                                                QAccessible::ComboBox,       QAccessible::MenuItem,
                                                QAccessible::Link,           QAccessible::ButtonMenu,
                                                QAccessible::ButtonDropDown, QAccessible::Dial,
                                                QAccessible::ColorChooser,   QAccessible::Cell};
    return roles.contains(role);
}
// An item that keeps the keys while its controller lights a part of it speaks as the list, the
// menu, the picture or the dialog it is.
bool holdsKeysRole(QAccessible::Role role) {
    // A superset of actsRole(). A Canvas that has the keys passes, while a Canvas that can merely
    // be reached with Tab is reported as "role Canvas".
    return actsRole(role) || role == QAccessible::List || role == QAccessible::PageTabList ||
           role == QAccessible::PopupMenu || role == QAccessible::Canvas || role == QAccessible::Dialog ||
           role == QAccessible::AlertMessage;
}

// "IconBtn" for "IconBtn_QMLTYPE_12", "TextInput" for "QQuickTextInput".
QString typeName(const QObject* object) {
    // The engine appends these suffixes with running numbers that change between runs. The outer +
    // strips several in a row, so "Foo_QMLTYPE_3_QML_7" becomes "Foo".
    static const QRegularExpression suffix(QStringLiteral("(_QMLTYPE_\\d+|_QML_\\d+)+$"));
    QString name = QString::fromLatin1(object->metaObject()->className()).remove(suffix);
    // Six characters is the length of "QQuick": "QQuickTextInput" becomes "TextInput".
    if (name.startsWith(QLatin1String("QQuick")))
        name.remove(0, 6);
    return name;
}

// Where a person reading the source finds the item: the file it is written in, its type and its
// objectName or id.
QString placeOf(const QQuickItem* item) {
    // An item made in C++ may have no QML context. Its file is then given as "?", and the fallback
    // to an id further down is skipped.
    const QQmlContext* context = qmlContext(item);
    const QString file = context ? context->baseUrl().fileName() : QStringLiteral("?");
    // Rows of one list are one place: "settingTile*" for settingTile0 to settingTile11.
    static const QRegularExpression number(QStringLiteral("\\d+$"));
    // Digits at the end alone are replaced: "settingTile11" becomes "settingTile*", while digits
    // inside a name stay. Since the result is part of the key in the map of findings, rows with
    // the same problem add up under one entry.
    QString name = item->objectName().replace(number, QStringLiteral("*"));
    // The objectName wins; the id is asked for when there is none. With neither, the text ends
    // after the type.
    if (name.isEmpty() && context)
        name = context->nameForObject(const_cast<QQuickItem*>(item));
    return file + QLatin1String(": ") + typeName(item) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

// Looks at the item's direct QObject children, because a pointer handler is no item and does not
// show up in childItems(). A disabled handler does not count, so a row that has switched its
// tapping off is not held to be a control on that ground.
bool hasTapHandler(const QQuickItem* item) {
    for (const QObject* child : item->children()) {
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
            return true;
    }
    return false;
}

// Whether a person can act on the item: reach it with Tab, press or drag it, type into it, or it
// says it is a control.
bool isInteractive(const QQuickItem* item, const QAccessibleInterface* face) {
    // The tests run from behaviour to claim, and one match is enough. `face` may be null and is
    // needed by the last test alone, so an item that reacts to a tap but offers no accessible
    // interface still counts and gets reported.
    if (item->activeFocusOnTab() || hasTapHandler(item))
        return true;
    if (item->inherits("QQuickAbstractButton") || item->inherits("QQuickSlider"))
        return true;
    // A popup's own background item is a control with a focus policy too, but nobody presses it.
    // Dialogs are judged apart, in everyControlSpeaks(), through their content item.
    if (item->inherits("QQuickControl") && !item->inherits("QQuickPopupItem") &&
        item->property("focusPolicy").toInt() != Qt::NoFocus)
        return true;
    // A read-only text field shows text and takes none, so it is not a control by this test. It
    // still is one when Tab stops on it.
    if ((item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")) &&
        !item->property("readOnly").toBool())
        return true;
    // Catches an item that declares a control's role but matched nothing above. Its role is then
    // fine by definition, so what can be found wrong with it is a missing name.
    return face && actsRole(face->role());
}

QString roleName(QAccessible::Role role) {
    // For a value the enum does not know, valueToKey() gives null and the text comes out empty.
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}

// Every shown item a person can act on that a screen reader cannot name or tell what it is.
void findSilentControls(QQuickItem* item, QQuickItem* keysHolder, QMap<QString, int>& found) {
    // Returning here skips the children as well: a hidden or fully transparent parent hides them
    // on screen too. An item at opacity 0.3 is still seen and therefore still checked.
    if (!item->isVisible() || item->opacity() == 0)
        return;
    // Null when Qt has no accessible interface for the item. For an interactive item that is a
    // finding of its own, the first one tested below.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(item);
    const bool holdsKeys = item == keysHolder;
    if (holdsKeys || isInteractive(item, face)) {
        // One problem per item, the gravest first: no interface, then no name, then a wrong role.
        // A name of nothing but spaces counts as none, since a screen reader would say nothing.
        QString problem;
        if (!face)
            problem = QStringLiteral("nothing for a screen reader");
        else if (face->text(QAccessible::Name).trimmed().isEmpty())
            problem = QStringLiteral("no name");
        else if (holdsKeys ? !holdsKeysRole(face->role()) : !actsRole(face->role()))
            problem = QStringLiteral("role ") + roleName(face->role());
        // A key new to the map starts at 0, so the first hit makes it 1. Twelve tiles named
        // settingTile0 to settingTile11 with the same problem end as one key with the count 12,
        // while the one holding the keys gets an entry of its own through the suffix.
        if (!problem.isEmpty())
            ++found[placeOf(item) + (holdsKeys ? QStringLiteral(" (has the keys)") : QString()) +
                    QStringLiteral(": ") + problem];
    }
    // The children are visited whether or not the parent was reported, so a button inside a row is
    // checked even when the row itself already failed.
    for (QQuickItem* child : item->childItems())
        findSilentControls(child, keysHolder, found);
}

QStringList lines(const QMap<QString, int>& found) {
    // The map hands its keys out sorted, so the list has the same order for the same findings. A
    // count of 12 adds " (12 of them)"; a count of 1 adds nothing.
    QStringList result;
    for (auto it = found.cbegin(); it != found.cend(); ++it)
        result << (it.value() > 1 ? QStringLiteral("%1 (%2 of them)").arg(it.key()).arg(it.value())
                                  : it.key());
    return result;
}

} // namespace

// Every control of every screen, each brought up with real content over the demo panel on
// loopback, as Qt's accessibility interface presents it to a screen reader: a name, a role that
// says what it is, and open dialogs that say they are dialogs and hold the keys.
class TestAccessibility : public QObject {
    Q_OBJECT

public:
    // Goes through m_root at each call because startSlowPortal() replaces the graph. A reference
    // taken from it before that call belongs to a graph that no longer exists.
    AppServices services() { return m_root->services(); }
    AppShell& app() { return m_root->app(); }
    QQuickView& view() { return *m_view; }
    // Null when there is no scene or its root is not an item, as qobject_cast accepts a null
    // pointer.
    QQuickItem* sceneItem() { return qobject_cast<QQuickItem*>(m_scene.get()); }

    // Searches the QObject tree, which is where the controllers are: they are no items, so item()
    // would not find them. Without a name it gives the first object of the type T.
    template <typename T> T* find(const QString& name = {}) {
        return m_scene ? m_scene->findChild<T*>(name) : nullptr;
    }
    // Items by name through the item tree, which reaches the delegates, the loaded pane and what
    // a page moved into the window.
    QQuickItem* item(const QString& name) { return findItem(m_view->contentItem(), name); }
    // Depth first, and the first match wins even when it is hidden, which is why callers that need
    // an item on screen also ask isVisible(). A null start gives null.
    static QQuickItem* findItem(QQuickItem* item, const QString& name) {
        if (!item || item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems()) {
            if (QQuickItem* found = findItem(child, name))
                return found;
        }
        return nullptr;
    }
    // A list that does not exist yet counts as empty, as does an item without a `count` property.
    // Callers can therefore poll it in a QTRY loop while the pane is still loading.
    int count(const QString& view) {
        QQuickItem* list = item(view);
        return list ? list->property("count").toInt() : 0;
    }

    // `body` in the window beside the dialog host, over the graph; `record` is the root's.
    void show(const QString& body, const QVariant& record = {}) {
        // Each test row brings up one view of this kind, and cleanup() takes it down again. The
        // checks below use QVERIFY, which leaves this function but not its caller, so callers that
        // go on working with the scene first ask QTest::currentTestFailed().
        m_view = std::make_unique<QQuickView>();
        // The module's QML files and its qmldir are compiled into the program, so the engine has
        // to look for them among the resources.
        m_view->engine()->addImportPath(QStringLiteral("qrc:/"));
        m_view->resize(1300, 800);
        QQmlComponent component(m_view->engine());
        // `body` becomes the root's first child, which the focus call at the end relies on.
        // DialogHost comes after it and so lies above it. The address is invented but matters:
        // placeOf() shows it as Screen.qml, and its qrc:/ lets collectMessages() recognise
        // warnings from this text.
        component.setData(("import QtQuick\nimport Vexora\n"
                           "Item { id: root; required property AppShell app; property var record\n"
                           "anchors.fill: parent\n" +
                           body + "\nDialogHost { dialogs: root.app.dialogs } }")
                              .toUtf8(),
                          QUrl(QStringLiteral("qrc:/test/Screen.qml")));
        // `app` is a required property, so it has to be there at creation; setting it afterwards
        // would be too late and the creation would fail. `record` is optional and stays undefined
        // for pages that take none.
        m_scene.reset(component.createWithInitialProperties(
            {{QStringLiteral("app"), QVariant::fromValue(&app())}, {QStringLiteral("record"), record}},
            m_view->engine()->rootContext()));
        // With a syntax error or an unknown type the scene is null, and the component's own text
        // says where.
        QVERIFY2(m_scene, qPrintable(component.errorString()));
        // This makes the scene visible in the window but does not hand it over: m_scene remains
        // its owner, so cleanup() can destroy it before the view.
        sceneItem()->setParentItem(m_view->contentItem());
        // The order counts: an item has active focus only in an active window, so the window is
        // shown, activated and waited for before the page gets the keys. Simulated keys and
        // activeFocusItem() depend on that.
        m_view->show();
        m_view->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_view.get()));
        // The window gives the keys to the page it shows.
        sceneItem()->childItems().constFirst()->forceActiveFocus();
    }

    // The home page on the menu entry `entry`, its pane up.
    void showHome(int entry) {
        // Fills the whole window with the home page. Should show() fail, the test below it stops
        // this function before it searches a scene that may be missing.
        show(QStringLiteral("HomeScreen { anchors.fill: parent; appShell: root.app }"));
        if (QTest::currentTestFailed())
            return;
        auto* home = find<HomeScreenController>();
        QVERIFY(home);
        // Calls the controller as the menu does, so the test does not depend on where the entry is
        // drawn.
        home->onClick(entry);
        // The account entry opens its dialog over the pane shown before.
        if (entry != HomeMenu::Account)
            QTRY_COMPARE(home->selectedIndex(), entry);
        // The pane's `item` is null until its content has been created. Waiting for it lets
        // callers look for controllers and lists of the pane right away.
        QQuickItem* pane = item(QStringLiteral("contentPane"));
        QVERIFY(pane);
        QTRY_VERIFY(pane->property("item").value<QQuickItem*>());
    }

    // The first record, or the first TMDB knows (whose page shows a cast).
    std::shared_ptr<ContentModel> firstOf(const ContentList& list, bool onTmdb) {
        // Gives null when no record fits, for instance when `onTmdb` is set and none carries a
        // TMDB id. Callers check for that before they use the record.
        for (const auto& record : list) {
            if (!onTmdb || !record->tmdb.isEmpty())
                return record;
        }
        return nullptr;
    }

    // The overlay of the picture that plays full screen, with its bars up.
    PlayerControlBarController* showBars() {
        // The live pane can hold a small preview with an overlay of its own, so previews are
        // passed over. Were there several others, the last one found would be taken.
        PlayerControlBarController* overlay = nullptr;
        for (auto* candidate : m_scene->findChildren<PlayerControlBarController*>()) {
            if (!candidate->isPreview())
                overlay = candidate;
        }
        if (!overlay)
            return nullptr;
        // Moving the pointer is what brings the bars up, and this stands in for it. Null covers
        // both failures, no full-screen overlay and bars that stay hidden, so callers need one
        // check.
        overlay->onHover();
        return QTest::qWaitFor([&] { return overlay->controlsVisible(); }, kWaitMs) ? overlay : nullptr;
    }

    // The full-screen player's bars, then its side panel.
    void openSidePanel() {
        PlayerControlBarController* overlay = showBars();
        QVERIFY(overlay);
        // The panel counts as open once its size slider is visible; that it exists would not be
        // enough, as it may be created before it is shown.
        overlay->setSidePanelOpen(true);
        QTRY_VERIFY(item(QStringLiteral("subtitleSizeSlider")) &&
                    item(QStringLiteral("subtitleSizeSlider"))->isVisible());
    }

    // The live TV pane with its first channel full screen.
    void playChannelFullScreen() {
        // Waits for the list to be filled, because selectChannel(0) needs a channel in row 0.
        showHome(HomeMenu::Live);
        if (QTest::currentTestFailed())
            return;
        auto* screen = find<ChannelsScreenController>();
        QVERIFY(screen);
        QTRY_VERIFY(count(QStringLiteral("channelList")) > 0);
        // Selecting a channel shows it in the small picture, and selecting the same one again
        // makes it full screen. The state is asked in between, so a channel that is already full
        // screen is not selected a second time.
        screen->selectChannel(0);
        if (!screen->isFullScreenPlayer())
            screen->selectChannel(0);
        QTRY_VERIFY(screen->isFullScreenPlayer());
    }

    // The first movie playing on its page under the control layer.
    void playMovie() {
        // Whether TMDB knows the movie does not matter for playing it, hence `false`. The record
        // reaches the page through the root's `record` property.
        const auto movie = firstOf(services().contentStore.movies(), false);
        QVERIFY(movie);
        show(QStringLiteral("PlayerScreen { anchors.fill: parent; appShell: root.app; pageToken: 1; "
                            "contentType: ContentsType.movie; content: root.record }"),
             QVariant::fromValue(movie));
    }

    // A settings tile pressed, its panel up.
    void openSettingsPanel(int tile) {
        showHome(HomeMenu::Settings);
        if (QTest::currentTestFailed())
            return;
        auto* settings = find<SettingScreenController>();
        QVERIFY(settings);
        // Presses the tile through the controller, then waits in two steps: first for the alert,
        // then for its content to hold the keys. The callers go on to send Tab or read
        // activeFocusItem(), and both would miss the panel if it came up without the focus yet.
        settings->onClick(tile);
        QTRY_VERIFY(services().dialogs.alertVisible());
        // Laid out, the panel puts the keys on one of its rows.
        QQuickItem* content = item(QStringLiteral("alertContent"));
        QVERIFY(content);
        QTRY_VERIFY(content->property("item").value<QQuickItem*>() &&
                    content->property("item").value<QQuickItem*>()->isAncestorOf(m_view->activeFocusItem()));
    }

    // A slower panel for the splash, so that its load is still running when the screen is read.
    void startSlowPortal() {
        // The low rate stretches the load of the lists. At full speed the load could be over
        // before the splash screen's cancel button is looked at.
        DevPortalOptions panelOptions;
        panelOptions.listRate = 4096;
        m_slowPanel = std::make_unique<DevPortalServer>(panelOptions);
        // Just the panel's API is installed: the splash shows no pictures and plays no streams, so
        // the other routes are not needed.
        PanelApi::install(*m_slowPanel);
        QVERIFY(m_slowPanel->listen() != 0);
        // Started after the panel listens, because the playlist it hands out carries the panel's
        // address. Its data folder is separate from the one of the portal shared by the other
        // rows.
        m_slowPortal = startPortal(*m_slowPanel, m_slowPortalData.path());
        QVERIFY(m_slowPortal);
        // Destroyed before the new one is built. A plain assignment would construct the second
        // graph first, and the two would exist side by side for a moment.
        m_root.reset();
        // Unlike init(), this leaves the startup flow of the new graph unrun, since the row that
        // uses it has to see the load under way. The language is set again because the new graph
        // starts without it.
        m_root = std::make_unique<TestComposition>(configuration(*m_slowPortal, *m_slowPanel));
        services().localeSwitcher.load(QStringLiteral("en"), nullptr);
    }

private:
    // The order of these members is the reverse of their destruction: scene, view, graph, portals,
    // panels and last the folders the portals write to. cleanup() follows the same order for what
    // belongs to one row.
    QTemporaryDir m_portalData;
    QTemporaryDir m_slowPortalData;
    // This pair is started once and serves the whole class; the slow pair below exists for one row
    // at most.
    std::unique_ptr<DevPortalServer> m_panel;
    std::unique_ptr<DevPortalServer> m_portal;
    std::unique_ptr<DevPortalServer> m_slowPanel;
    std::unique_ptr<DevPortalServer> m_slowPortal;
    std::unique_ptr<TestComposition> m_root;
    std::unique_ptr<QQuickView> m_view;
    std::unique_ptr<QObject> m_scene;

    static QString mediaDir() {
        // The fallback is taken when the variable is not set at all. One that is set but empty is
        // used as it is.
        return qEnvironmentVariable("VEXORA_MEDIA_DIR", QStringLiteral(VEXORA_BINARY_DIR "/media"));
    }

    // The device portal handing every device the demo panel of `panel` as its playlist.
    static std::unique_ptr<DevPortalServer> startPortal(const DevPortalServer& panel, const QString& data) {
        DevPortalOptions options;
        options.dataDir = data;
        // The panel's base address ends in a slash, so the path is appended without one. This is
        // the one playlist a device gets, which the rows about playlists build on: entry 0 is this
        // playlist.
        options.playlists = {
            {QStringLiteral("Demo panel"),
             panel.baseUrl() +
                 QStringLiteral("get.php?username=demo&password=demo&type=m3u_plus&output=ts")}};
        auto portal = std::make_unique<DevPortalServer>(options);
        // listen() gives 0 on failure. Null then reaches the caller's QVERIFY, since a function
        // with a result cannot use that macro itself.
        if (!PortalApi::install(*portal) || portal->listen() == 0)
            return nullptr;
        return portal;
    }

    // The player's configuration: the device portal's API, and TMDB answered by the panel's stand-in.
    static QHash<QString, QString> configuration(const DevPortalServer& portal,
                                                 const DevPortalServer& panel) {
        // The base address ends in a slash, which the portal's API address needs and the two TMDB
        // addresses go without, so the last character is cut off here.
        const QString panelBase = panel.baseUrl().chopped(1);
        // The TMDB key is taken from the panel's options, so the player and the server that
        // answers it agree without the value being written twice.
        return {{QStringLiteral("API_URL"), portal.baseUrl() + QStringLiteral("api/")},
                {QStringLiteral("TMDB_API_URL"), panelBase},
                {QStringLiteral("TMDB_IMAGE_URL"), panelBase},
                {QStringLiteral("TMDB_KEY"), panel.options().tmdbKey}};
    }

private Q_SLOTS:
    void initTestCase() {
        // On Unix, QCoreApplication adopts the locale of the environment. Under one with a decimal
        // comma the C library would read "7.5" as 7, so number parsing is set back to the C
        // locale, after the application object exists.
        std::setlocale(LC_NUMERIC, "C");
        QString error;
        // Comes first because the panel below serves this folder. The script's own error text is
        // passed on when it fails.
        QVERIFY2(MediaFixtures::ensure(QStringLiteral(VEXORA_SOURCE_DIR "/scripts/make-media-fixtures"),
                                       mediaDir(), &error),
                 qPrintable(error));
        DevPortalOptions options;
        options.mediaDir = mediaDir();
        // The routes go in before listen(), so the first request already finds them. The panel
        // plays several servers at once: account and lists, pictures, streams and TMDB.
        m_panel = std::make_unique<DevPortalServer>(options);
        PanelApi::install(*m_panel);
        PanelImages::install(*m_panel);
        StreamRoutes::install(*m_panel);
        TmdbApi::install(*m_panel);
        QVERIFY(m_panel->listen() != 0);
        // Must follow the panel's listen(): the portal's playlist contains the panel's address and
        // port.
        m_portal = startPortal(*m_panel, m_portalData.path());
        QVERIFY(m_portal);
        // A screen reader asks for the controls' roles and names from here on.
        QAccessible::setActive(true);
    }

    // The program as it starts: device registered with the portal, the demo panel's playlist
    // chosen and its content loaded.
    void init() {
        // A new graph over a new temporary folder per row, so nothing a row stores or opens
        // reaches the next one.
        m_root = std::make_unique<TestComposition>(configuration(*m_portal, *m_panel));
        // A fixed language makes the controls' names independent of the machine's settings.
        services().localeSwitcher.load(QStringLiteral("en"), nullptr);
        // Set before run(), which would otherwise take the pause before going to the home stage.
        services().startupFlow.setHomePause(0);
        // run() may return before the flow has reached its end, so the stage is waited for as
        // well. The status is checked apart from it: reaching Home does not by itself say that
        // content was loaded, and an empty list would let rows pass or time out for the wrong
        // reason.
        QCoro::waitFor(services().startupFlow.run());
        QTRY_COMPARE_WITH_TIMEOUT(services().startupFlow.stage(), StartupFlow::Stage::Home, kWaitMs);
        QCOMPARE(services().contentStore.status(), ContentStore::Status::Loaded);
        // The live pane shows its first channel without playing it.
        services().storage.saveCoreData(StorageKeys::channelAutoPlay, QStringLiteral("0"));
        // Emptied after the startup and just before the handler goes in, so a row answers for what
        // its own screen logs and not for the load or the row before.
        messages.clear();
        testHandler = qInstallMessageHandler(collectMessages);
    }

    void cleanup() {
        // The scene goes before the view, whose engine it was created with, and both go before the
        // graph, because the QML bindings refer to `app`. The servers go last, as the graph may
        // still talk to them while it shuts down.
        m_scene.reset();
        m_view.reset();
        // Put back after the scene is gone, so warnings from its destruction still pass through
        // collectMessages(). They do not fail a row: init() empties the list before the next one.
        qInstallMessageHandler(testHandler);
        m_root.reset();
        m_slowPortal.reset();
        m_slowPanel.reset();
    }

    void everyControlSpeaks_data() {
        // The openers are stored here and run later in everyControlSpeaks(). Qt Test calls this
        // function before init(), when there is neither a graph nor a window, so nothing may be
        // opened at this point. Lambdas capture by value because their surroundings are gone by
        // then.
        QTest::addColumn<Opener>("open");
        // Builds the opener for a pane that needs no further steps. `filled` names the list that
        // must have rows before the check; an empty text means the pane itself is enough.
        const auto pane = [](int entry, const QString& filled) {
            return Opener([entry, filled](TestAccessibility& t) {
                t.showHome(entry);
                if (!filled.isEmpty() && !QTest::currentTestFailed())
                    QTRY_VERIFY_WITH_TIMEOUT(t.count(filled) > 0, kWaitMs);
            });
        };
        QTest::newRow("splash") << Opener([](TestAccessibility& t) {
            t.startSlowPortal();
            if (QTest::currentTestFailed())
                return;
            t.show(QStringLiteral("SplashScreen { anchors.fill: parent; appShell: root.app }"));
            // Two waits, since the flow may become cancellable before the button that offers it is
            // drawn.
            QTRY_VERIFY_WITH_TIMEOUT(t.services().startupFlow.isCancellable(), kWaitMs);
            QTRY_VERIFY(t.item(QStringLiteral("loadCancel")) &&
                        t.item(QStringLiteral("loadCancel"))->isVisible());
        });
        QTest::newRow("home: latest") << pane(HomeMenu::Latest, QStringLiteral("latestMovies"));
        QTest::newRow("home: search") << Opener([](TestAccessibility& t) {
            t.showHome(HomeMenu::Search);
            if (QTest::currentTestFailed())
                return;
            // The field must exist before the key is sent, and the key goes to whatever has the
            // focus. One letter is enough to match both movies and channels; both result lists are
            // awaited so that their delegates are checked too.
            QTRY_VERIFY(t.item(QStringLiteral("searchInput")));
            QTest::keyClick(&t.view(), 'e');
            QTRY_VERIFY_WITH_TIMEOUT(t.count(QStringLiteral("movieResults")) > 0, kWaitMs);
            QTRY_VERIFY(t.count(QStringLiteral("channelResults")) > 0);
        });
        QTest::newRow("home: live TV") << Opener([](TestAccessibility& t) {
            t.showHome(HomeMenu::Live);
            if (QTest::currentTestFailed())
                return;
            QTRY_VERIFY_WITH_TIMEOUT(t.count(QStringLiteral("channelList")) > 0, kWaitMs);
            auto* screen = t.find<ChannelsScreenController>();
            QVERIFY(screen);
            // One selection shows the channel beside the list. The check that it is not full
            // screen keeps this row on the pane; the full-screen rows cover the other state.
            screen->selectChannel(0);
            QTRY_VERIFY(screen->hasChannel());
            QVERIFY(!screen->isFullScreenPlayer());
        });
        QTest::newRow("home: movies") << pane(HomeMenu::Movies, QStringLiteral("posterGrid"));
        QTest::newRow("home: series") << pane(HomeMenu::Series, QStringLiteral("posterGrid"));
        QTest::newRow("home: catch-up") << Opener([](TestAccessibility& t) {
            t.showHome(HomeMenu::CatchUp);
            if (QTest::currentTestFailed())
                return;
            // Between the keys the next list must have filled, because a key sent too early would
            // find no row to move to.
            QTRY_VERIFY_WITH_TIMEOUT(t.count(QStringLiteral("catchUpCategories")) > 0, kWaitMs);
            // Into a category, its first channel, its days and the programmes of one.
            QTest::keyClick(&t.view(), Qt::Key_Right);
            QTRY_VERIFY_WITH_TIMEOUT(t.count(QStringLiteral("catchUpChannels")) > 0, kWaitMs);
            QTest::keyClick(&t.view(), Qt::Key_Right);
            QTRY_VERIFY_WITH_TIMEOUT(t.count(QStringLiteral("catchUpTiles")) > 0, kWaitMs);
        });
        // These two panes have no list to wait for, so they are read as soon as they are loaded.
        QTest::newRow("home: playlists") << pane(HomeMenu::Playlists, QString());
        QTest::newRow("home: settings") << pane(HomeMenu::Settings, QString());
        QTest::newRow("account dialog")
            << Opener([](TestAccessibility& t) { t.showHome(HomeMenu::Account); });
        QTest::newRow("exit question") << Opener([](TestAccessibility& t) {
            t.showHome(HomeMenu::Latest);
            // Asks to leave, which opens a question first; the row reads that question and never
            // answers it, so the program keeps running.
            t.app().onExit();
            QTRY_VERIFY(t.services().dialogs.yesNoVisible());
        });
        QTest::newRow("PIN prompt") << Opener([](TestAccessibility& t) {
            t.showHome(HomeMenu::Live);
            // The callback is what would follow a correct PIN. It does nothing, because the prompt
            // is only read.
            t.services().parental.askPin(std::function<void()>([] {}));
            QTRY_VERIFY(t.item(QStringLiteral("lockInput")) &&
                        t.item(QStringLiteral("lockInput"))->hasActiveFocus());
        });
        // Runs over the tiles as consecutive numbers, both ends included. A tile added between the
        // two enumerators gets its row by itself; one added outside them does not.
        for (int tile = SettingScreenController::ParentalTile;
             tile <= SettingScreenController::TimeFormatTile; ++tile)
            QTest::addRow("settings panel %d", tile)
                << Opener([tile](TestAccessibility& t) { t.openSettingsPanel(tile); });
        QTest::newRow("subtitle colour wheel") << Opener([](TestAccessibility& t) {
            t.openSettingsPanel(SettingScreenController::SubtitleTile);
            QQuickItem* swatch = t.item(QStringLiteral("subtitleColorSwatch"));
            QVERIFY(swatch);
            // From the switch past the size to the text colour.
            QTest::keyClick(&t.view(), Qt::Key_Tab);
            QTest::keyClick(&t.view(), Qt::Key_Tab);
            // Confirms that two Tabs led to the swatch. Otherwise Return would press another
            // control and the wait for the wheel would fail without saying why.
            QVERIFY(swatch->hasActiveFocus());
            QTest::keyClick(&t.view(), Qt::Key_Return);
            QTRY_VERIFY(t.item(QStringLiteral("colorWheel")) &&
                        t.item(QStringLiteral("colorWheel"))->isVisible());
        });
        QTest::newRow("playlist actions") << Opener([](TestAccessibility& t) {
            t.showHome(HomeMenu::Playlists);
            auto* playlists = t.find<PlaylistScreenController>();
            QVERIFY(playlists);
            // Entry 0 is the playlist the portal handed out, and running it opens its actions.
            playlists->runEntry(0);
            QTRY_VERIFY(t.item(QStringLiteral("playlistConnect")));
        });
        QTest::newRow("playlist form") << Opener([](TestAccessibility& t) {
            t.showHome(HomeMenu::Playlists);
            auto* playlists = t.find<PlaylistScreenController>();
            QVERIFY(playlists);
            // The entry behind the last playlist opens the form for a new one. With a single
            // playlist the entries are 0 for it and 1 for the form.
            playlists->runEntry(int(t.services().playlistStore.playlists().size()));
            QTRY_VERIFY(t.item(QStringLiteral("playlistNameInput")));
        });
        QTest::newRow("live TV full screen with its bars") << Opener([](TestAccessibility& t) {
            t.playChannelFullScreen();
            if (!QTest::currentTestFailed())
                QVERIFY(t.showBars());
        });
        QTest::newRow("live TV side panel") << Opener([](TestAccessibility& t) {
            t.playChannelFullScreen();
            if (!QTest::currentTestFailed())
                t.openSidePanel();
        });
        QTest::newRow("movie detail") << Opener([](TestAccessibility& t) {
            // Asks for a movie with a TMDB id, because the cast list awaited below comes from
            // there and would stay empty for another.
            const auto movie = t.firstOf(t.services().contentStore.movies(), true);
            QVERIFY(movie);
            t.show(QStringLiteral(
                       "ContentDetailScreen { anchors.fill: parent; appShell: root.app; pageToken: 1; "
                       "content: root.record }"),
                   QVariant::fromValue(movie));
            QTRY_VERIFY_WITH_TIMEOUT(t.count(QStringLiteral("castList")) > 0, kWaitMs);
        });
        QTest::newRow("series detail") << Opener([](TestAccessibility& t) {
            const auto series = t.firstOf(t.services().contentStore.series(), false);
            QVERIFY(series);
            t.show(
                QStringLiteral("SeriesDetailScreen { anchors.fill: parent; appShell: root.app; pageToken: 1; "
                               "content: root.record }"),
                QVariant::fromValue(series));
            // Episodes and seasons are two lists with delegates of their own, so both must have
            // rows before the controls are read.
            QTRY_VERIFY_WITH_TIMEOUT(t.count(QStringLiteral("episodeGrid")) > 0, kWaitMs);
            QTRY_VERIFY(t.count(QStringLiteral("seasonTabs")) > 0);
        });
        QTest::newRow("cast page") << Opener([](TestAccessibility& t) {
            const auto movie = t.firstOf(t.services().contentStore.movies(), true);
            QVERIFY(movie);
            // value(0) gives null for an empty answer, which the next check reports in place of a
            // crash.
            const auto cast = QCoro::waitFor(t.services().contents.getCasts(movie->tmdb)).value(0);
            QVERIFY(cast);
            t.show(
                QStringLiteral("CastMoviesScreen { anchors.fill: parent; appShell: root.app; pageToken: 1; "
                               "cast: root.record }"),
                QVariant::fromValue(cast));
            QTRY_VERIFY_WITH_TIMEOUT(t.count(QStringLiteral("movieList")) > 0, kWaitMs);
        });
        QTest::newRow("search page") << Opener([](TestAccessibility& t) {
            // Unlike the search pane of the home page, this is a page of its own that starts with
            // its text given, so no key is typed.
            t.show(QStringLiteral("SearchScreen { anchors.fill: parent; appShell: root.app; pageToken: 1; "
                                  "ownPage: true; initialText: 'e' }"));
            QTRY_VERIFY_WITH_TIMEOUT(t.count(QStringLiteral("movieResults")) > 0, kWaitMs);
        });
        QTest::newRow("guide page of a channel") << Opener([](TestAccessibility& t) {
            std::shared_ptr<ChannelModel> channel;
            // Keeps the first channel with an archive; a guide page without one would have no past
            // programmes to show as tiles.
            for (const auto& candidate : t.services().contentStore.channels()) {
                if (!channel && candidate->tvArchived)
                    channel = candidate;
            }
            QVERIFY(channel);
            t.show(QStringLiteral("CatchUpScreen { anchors.fill: parent; appShell: root.app; pageToken: 1; "
                                  "channel: root.record }"),
                   QVariant::fromValue(channel));
            QTRY_VERIFY_WITH_TIMEOUT(t.count(QStringLiteral("catchUpTiles")) > 0, kWaitMs);
        });
        QTest::newRow("episode strip") << Opener([](TestAccessibility& t) {
            const auto series = t.firstOf(t.services().contentStore.series(), false);
            QVERIFY(series);
            // The steps build on one another: the details hold the seasons, loadEpisodes() takes
            // them in, selectSeason(0) fills the list of episodes, and its first entry is then
            // played. The strip opened later shows this same store.
            const QJsonObject details =
                QCoro::waitFor(t.services().contents.getDetails(ContentsType::series, series->id));
            EpisodeStore& episodes = t.services().episodeStore;
            episodes.loadEpisodes(series, details);
            episodes.selectSeason(0);
            const auto episode = episodes.episodes().value(0);
            QVERIFY(episode);
            t.show(QStringLiteral("PlayerScreen { anchors.fill: parent; appShell: root.app; pageToken: 1; "
                                  "contentType: ContentsType.episode; content: root.record }"),
                   QVariant::fromValue(episode));
            PlayerControlBarController* overlay = t.showBars();
            QVERIFY(overlay);
            // Opened through the overlay, as its button would. The strip's open state and its rows
            // are awaited separately, since the delegates come after it opens.
            overlay->selectEpisode();
            QTRY_VERIFY(overlay->episodeStripOpen());
            QTRY_VERIFY_WITH_TIMEOUT(t.count(QStringLiteral("episodeStrip")) > 0, kWaitMs);
        });
        QTest::newRow("movie player with its bars") << Opener([](TestAccessibility& t) {
            t.playMovie();
            if (!QTest::currentTestFailed())
                QVERIFY(t.showBars());
        });
        QTest::newRow("movie player side panel") << Opener([](TestAccessibility& t) {
            t.playMovie();
            if (!QTest::currentTestFailed())
                t.openSidePanel();
        });
        QTest::newRow("track chooser") << Opener([](TestAccessibility& t) {
            t.playMovie();
            if (QTest::currentTestFailed())
                return;
            PlayerControlBarController* overlay = t.showBars();
            QVERIFY(overlay);
            // The engine may not exist yet when the bars are up, so the pointer is tested inside
            // the condition. Tracks become known once the file is open; asking for the chooser
            // earlier would leave it nothing to list.
            QTRY_VERIFY_WITH_TIMEOUT(overlay->engine() && overlay->engine()->playing(), kWaitMs);
            QTRY_VERIFY_WITH_TIMEOUT(!overlay->engine()->audioTracks().isEmpty(), kWaitMs);
            overlay->setAudioTrack();
            QTRY_VERIFY(overlay->trackDialogOpen());
        });
    }
    void everyControlSpeaks() {
        QFETCH(Opener, open);
        // A QVERIFY that fails inside the opener leaves only the opener, so the result has to be
        // asked for here before the window is used.
        open(*this);
        if (QTest::currentTestFailed())
            return;
        // Pictures and delegates settle; then the controls are told a screen reader listens, as
        // when one starts while the program runs.
        QTest::qWait(200);
        QAccessible::setActive(true);

        QMap<QString, int> found;
        // Starts at the window's content item and not at the scene, so that pages and popups
        // placed beside the scene are searched too.
        findSilentControls(m_view->contentItem(), m_view->activeFocusItem(), found);

        // An open dialog says what it is and what it asks; the keys are in one that takes them
        // (the one opened last, over the others).
        QQuickItem* keys = m_view->activeFocusItem();
        // Stays false when no open dialog asks for the focus, as on a plain page; the check on the
        // keys is then left out.
        bool keysWanted = false;
        bool keysInDialog = false;
        // Popups are QObjects and no items, so they are looked for in the object tree. Those that
        // are not modal, such as hints, block nothing and are passed over.
        for (QObject* popup : m_scene->findChildren<QObject*>()) {
            if (!popup->inherits("QQuickPopup") || !popup->property("visible").toBool() ||
                !popup->property("modal").toBool())
                continue;
            // The popup itself is invisible to a screen reader; its content item is what carries
            // the role and the name.
            auto* content = popup->property("contentItem").value<QQuickItem*>();
            QVERIFY(content);
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(content);
            const QString place = placeOf(content) + QStringLiteral(" (dialog)");
            if (!face || (face->role() != QAccessible::Dialog && face->role() != QAccessible::AlertMessage))
                ++found[place + QStringLiteral(": role ") +
                        (face ? roleName(face->role()) : QStringLiteral("none"))];
            else if (face->text(QAccessible::Name).trimmed().isEmpty())
                ++found[place + QStringLiteral(": no name")];
            // One dialog with the keys is enough. With a PIN prompt over another panel, both may
            // ask for the focus and just the upper one has it, so the flag is kept once it is
            // true.
            if (popup->property("focus").toBool()) {
                keysWanted = true;
                keysInDialog = keysInDialog || keys == content || content->isAncestorOf(keys);
            }
        }
        if (keysWanted && !keysInDialog)
            ++found[QStringLiteral("the keys are outside every open dialog, on ") +
                    (keys ? placeOf(keys) : QStringLiteral("nothing"))];

        // One line each, ahead of the failure, whose own text Qt Test shortens.
        for (const QString& line : lines(found))
            qInfo().noquote() << "silent:" << line;
        // The number counts places, not items: twelve rows of one list with the same problem are
        // one place. The lines logged above give the full list.
        QVERIFY2(found.isEmpty(),
                 qPrintable(QStringLiteral("%1 places a screen reader cannot present, first: %2")
                                .arg(found.size())
                                .arg(found.isEmpty() ? QString() : lines(found).first())));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    }

    // Tab walks a dialog's controls in the order they are read, top to bottom, and comes round
    // to the first again; no field is left out.
    void tabFollowsTheDialog_data() {
        // An order ends with the name it began with, which proves that Tab comes round. Four
        // controls make five names and so four presses of Tab.
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("playlist form") << Opener([](TestAccessibility& t) {
            t.showHome(HomeMenu::Playlists);
            auto* playlists = t.find<PlaylistScreenController>();
            QVERIFY(playlists);
            playlists->runEntry(int(t.services().playlistStore.playlists().size()));
        })
                                       << QStringList{"playlistNameInput", "playlistUrlInput", "okButton",
                                                      "cancelButton", "playlistNameInput"};
        QTest::newRow("lock code") << Opener([](TestAccessibility& t) {
            t.openSettingsPanel(SettingScreenController::ParentalTile);
        }) << QStringList{"currentCode", "newCode", "confirmCode", "okButton", "cancelButton", "currentCode"};
        QTest::newRow("subtitle settings")
            << Opener(
                   [](TestAccessibility& t) { t.openSettingsPanel(SettingScreenController::SubtitleTile); })
            << QStringList{
                   "subtitleSwitch", "subtitleSizeSlider", "subtitleColorSwatch", "subtitleBackgroundSwatch",
                   "okButton",       "cancelButton",       "subtitleSwitch"};
        QTest::newRow("PIN prompt") << Opener([](TestAccessibility& t) {
            t.showHome(HomeMenu::Settings);
            t.services().parental.askPin(std::function<void()>([] {}));
        }) << QStringList{"lockInput", "okButton", "cancelButton", "lockInput"};
    }
    // Stricter than finding the controls: it walks the dialog with real Tab keys and stops at the
    // first wrong step.
    void tabFollowsTheDialog() {
        QFETCH(Opener, open);
        QFETCH(QStringList, order);
        open(*this);
        if (QTest::currentTestFailed())
            return;
        // A named control may pass the focus to an item inside it, such as the text input of a
        // field, so a descendant with the keys counts as well.
        const auto holds = [this](const QString& name) {
            QQuickItem* named = item(name);
            QQuickItem* keys = m_view->activeFocusItem();
            return named && keys && (named == keys || named->isAncestorOf(keys));
        };
        // The dialog takes the focus some time after it opens, hence the wait for the first
        // control. The steps after it need none, because keyClick() is handled before it returns.
        QTRY_VERIFY2(holds(order.first()), qPrintable(order.first()));
        // With i at 1, one Tab must lead from order[0] to order[1], as from the playlist's name to
        // its address. The last turn must be back on order[0].
        for (qsizetype i = 1; i < order.size(); ++i) {
            QTest::keyClick(m_view.get(), Qt::Key_Tab);
            QVERIFY2(holds(order[i]),
                     qPrintable(QStringLiteral("Tab from %1 went to %2, not %3")
                                    .arg(order[i - 1], placeOf(m_view->activeFocusItem()), order[i])));
        }
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    }

    // A screen reader presses a control through its press action: that does what a click or
    // Enter does. A check row also says whether it is checked.
    void pressActionActs_data() {
        // SIGNAL() turns a signature into the coded text QSignalSpy expects, so it can be kept as
        // data. The bodies set the properties the component needs and no handlers, so the spy is
        // the one listener the test adds.
        QTest::addColumn<QString>("body");
        QTest::addColumn<QByteArray>("signal");
        QTest::addColumn<int>("checked"); // -1: not a toggle
        const auto row = [](const char* name, const QString& body, const char* signal, int checked = -1) {
            QTest::newRow(name) << body << QByteArray(signal) << checked;
        };
        row("IconBtn", "IconBtn { label: 'Playlists'; iconName: 'playlist.svg' }", SIGNAL(clicked()));
        row("HomeMenuBtn", "HomeMenuBtn { title: 'Live TV'; iconName: 'menu_live.svg' }", SIGNAL(clicked()));
        row("BackBtn", "BackBtn {}", SIGNAL(clicked()));
        row("NormalBtn", "NormalBtn { text: 'OK' }", SIGNAL(tapped()));
        row("CheckItem checked", "CheckItem { text: 'English'; checked: true }", SIGNAL(tapped()), 1);
        row("CheckItem unchecked", "CheckItem { text: 'Deutsch'; checked: false }", SIGNAL(tapped()), 0);
        row("CategoryItem",
            "CategoryItem { categoryId: '7'; title: 'News'; count: 12; parental: root.app.parental }",
            SIGNAL(chosen()));
        row("ContentItem",
            "ContentItem { isSeries: false; contentId: '7'; title: 'A Movie'; icon: ''; rating: '7.5'; "
            "liked: true; progress: 0.4 }",
            SIGNAL(clicked()));
        row("ChannelItem",
            "ChannelItem { width: 400; number: '12'; title: 'News 24'; logo: ''; liked: false; archived: "
            "true; "
            "isPlaying: false; showArchiveIcon: true }",
            SIGNAL(clicked()));
        row("EpisodeItem",
            "EpisodeItem { label: 'S1 E2'; title: 'Pilot'; overview: ''; picture: ''; poster: ''; minutes: "
            "45; "
            "progress: 0; watched: true }",
            SIGNAL(clicked()));
        row("CastItem", "CastItem { name: 'Ann Example'; icon: '' }", SIGNAL(clicked()));
        row("CastMovieItem", "CastMovieItem { title: 'A Film'; icon: '' }", SIGNAL(clicked()));
        row("LatestContentItem", "LatestContentItem { width: 195; height: 260; title: 'A Film'; icon: '' }",
            SIGNAL(clicked()));
        row("SearchItem", "SearchItem { title: 'A Film'; icon: ''; rating: '7.5'; liked: false }",
            SIGNAL(clicked()));
        row("SearchChannelItem", "SearchChannelItem { title: 'News 24'; icon: '' }", SIGNAL(clicked()));
        row("PlaylistItem", "PlaylistItem { name: 'Demo panel' }", SIGNAL(tapped()));
        row("CatchUpProgramItem",
            "CatchUpProgramItem { width: 300; height: 150; tile: ({title: 'Morning news', start: '10:00', "
            "stop: '11:00', duration: '1h', onAir: false}) }",
            SIGNAL(clicked()));
        row("PlayerEpisodeItem",
            "PlayerEpisodeItem { width: 200; height: 240; title: 'S01E01'; picture: ''; watched: false; "
            "progress: 0 }",
            SIGNAL(clicked()));
        row("ProgramItem",
            "ProgramItem { width: 400; time: '10:00 - 11:00'; title: 'Morning news'; isCurrent: true }",
            SIGNAL(tapped()));
    }
    // Checks a control alone in a window, by the same call a screen reader's request ends in,
    // without a pointer or a key.
    void pressActionActs() {
        QFETCH(QString, body);
        QFETCH(QByteArray, signal);
        QFETCH(int, checked);
        // The name is put in by replacing " {", so "BackBtn {}" becomes "BackBtn { objectName:
        // 'control';}". This hits every " {" in the body, so a body may contain just one:
        // CatchUpProgramItem writes its object as "({title" without a space for that reason to
        // hold. The Column is added after the replacement and keeps its own brace.
        show(QStringLiteral("Column { ") +
             body.replace(QLatin1String(" {"), QLatin1String(" { objectName: 'control';")) +
             QStringLiteral(" }"));
        if (QTest::currentTestFailed())
            return;
        QQuickItem* control = item(QStringLiteral("control"));
        QVERIFY(control);
        // Must exist before the action runs, as it records from its creation on. isValid() is
        // false when the control has no such signal, which would otherwise look like a press that
        // did nothing.
        QSignalSpy acted(control, signal.constData());
        QVERIFY(acted.isValid());
        QAccessible::setActive(true);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
        QVERIFY(face);
        QVERIFY2(!face->text(QAccessible::Name).isEmpty(), "no name");
        // Null for an item that offers no actions at all; the next check then asks for the press
        // action by name.
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions);
        QVERIFY2(actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 qPrintable(actions->actionNames().join(u',')));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Exactly one: 0 means the action is offered but does nothing, 2 would mean that it is
        // handled twice, and one press would act twice.
        QCOMPARE(acted.size(), 1);
        // Read after the press and compared with the value the row was created with: CheckItem
        // reports the tap and leaves changing `checked` to its user, so the row with 1 must still
        // say checked.
        if (checked >= 0) {
            QVERIFY(face->state().checkable);
            QCOMPARE(bool(face->state().checked), checked == 1);
        }
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join(u'\n')));
    }
};

// Creates the application object before the class is run, which initTestCase() counts on for the
// locale. The moc file is included after it because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
