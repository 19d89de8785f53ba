/*
 * Runs the lock code and the hidden-category lists against two servers on loopback: one takes
 * lock-code changes, the other supplies the categories. Each test gets a new program graph and a
 * new portal, while the panel server is shared by the whole run. Some tests drive the controllers
 * directly and read the outcome from the dialog service, the storage and the codes the portal
 * received. Others show the real QML in a window, send key presses and clicks, and also fail on
 * any warning logged meanwhile.
 */
#include "core/codec/data_encode_repository.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "dev_portal_server.h"
#include "panel_api.h"
#include "state/content/content_store.h"
#include "state/models/lock_category_list_model.h"
#include "state/preferences/parental_control.h"
#include "support/test_composition.h"
#include "ui/controls/dialog_service.h"
#include "ui/settings/lock_category_list_controller.h"
#include "ui/settings/setting_lock_controller.h"
#include "ui/settings/setting_screen_controller.h"

#include <QCoroTask>
#include <QHttpServer>
#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// Registers the statically linked QML module. Without it the linker may drop the plugin, and the
// QML built in showInWindow() would not find its import.
Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

// The portal's lock-code address on loopback: it records each code it is sent and answers with
// the status the test chose.
class PinPortal {
public:
    // The handler captures `this`, so the object must stay where it was built; the tests hold it
    // through a unique_ptr.
    PinPortal() {
        // The double slash is part of the route: apiUrl() ends in a slash, and a path that begins
        // with one is appended to it.
        http.route("/api//parent-control/update", QHttpServerRequest::Method::Post,
                   [this](const QHttpServerRequest& request) {
                       const QString data =
                           QJsonDocument::fromJson(request.body()).object().value("data").toString();
                       // A body that is not JSON or does not decode ends as an empty object, so an
                       // empty code is recorded and a comparison with the expected codes fails.
                       const QJsonObject payload =
                           DataEncodeRepository().customDecode(data).value_or(QJsonValue()).toObject();
                       // Recorded before the status is looked at, so a refused change is counted
                       // too.
                       codes.append(payload.value("parent_control").toString());
                       if (status != 200)
                           return QHttpServerResponse(QHttpServerResponse::StatusCode(status));
                       return QHttpServerResponse(QJsonObject{{"status", true}});
                   });
        // Port 0 lets the system pick a free port. listen() returns the port taken, or 0 on
        // failure, which init() checks.
        port = http.listen(QHostAddress::LocalHost, 0);
    }

    QString apiUrl() const { return QStringLiteral("http://127.0.0.1:%1/api/").arg(port); }

    QHttpServer http;
    quint16 port = 0;
    // Read at each request, so a test sets it before it starts the change.
    int status = 200;
    QStringList codes;
};

// Global because a Qt message handler is a plain function and cannot capture. Tests that install
// it clear the list first.
QStringList messages;

// Keeps warnings and worse, and drops debug and info output. The texts are not printed here; the
// tests print them when the list is not empty at the end.
void collectMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg)
        messages << text;
}

QStringList ids(const CategoryList& categories) {
    QStringList list;
    for (const auto& category : categories)
        list.append(category->id);
    return list;
}

// Reads through the model's role, as a view would, so the result is what is shown and in which
// order.
QStringList rowIds(const LockCategoryListModel& rows) {
    QStringList list;
    for (int row = 0; row < rows.rowCount(); ++row)
        list.append(rows.data(rows.index(row), LockCategoryListModel::IdRole).toString());
    return list;
}

// Items by name through the item tree, which reaches the delegates of repeaters as well.
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    // Returns the first match going depth first, the item itself included. A null item comes back
    // as null, so a caller may pass a failed cast.
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

// The lock code (PIN prompt and its change through the portal) and the hidden-category lists,
// over the program's own graph with the portal and the demo panel on loopback.
class TestParentalControl : public QObject {
    Q_OBJECT

private:
    // The panel lives for the whole run; the portal and the graph are replaced for every test. The
    // graph is declared last and so destroyed first, before the servers it talks to.
    std::unique_ptr<DevPortalServer> m_panel;
    std::unique_ptr<PinPortal> m_portal;
    std::unique_ptr<TestComposition> m_root;

    // Returned by value, yet the accessors below may return references taken from it, because its
    // members are themselves references into the graph. They are fetched anew at each call since
    // init() replaces the graph.
    AppServices services() { return m_root->services(); }
    ParentalControl& parental() { return services().parental; }
    DialogService& dialogs() { return services().dialogs; }

    // OK in the change dialog, opened as its settings tile opens it.
    void changeLockCode(const QString& current, const QString& next, const QString& confirm,
                        SettingLockController& controller) {
        // Waits in a nested event loop. The portal runs on this same thread and can only answer
        // while that loop turns.
        QCoro::waitFor(controller.changeLockCode(current, next, confirm));
    }
    // The screen controller ends with this function, but the alert stays open in the dialog
    // service. The tests then act on a SettingLockController of their own in place of the one in
    // the dialog.
    void openChangeDialog() {
        SettingScreenController screen;
        screen.setAppShell(&m_root->app());
        screen.onClick(SettingScreenController::ParentalTile);
        QVERIFY(dialogs().alertVisible());
        QCOMPARE(dialogs().alertContent(), QUrl("qrc:/Vexora/SettingLockWidget.qml"));
    }

    // `body` beside the window's dialog host, in an active window, over the program's graph.
    std::unique_ptr<QObject> showInWindow(QQuickView& view, const QByteArray& body) {
        // The QML module lies in the resources, a place the engine must be told to search.
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        view.resize(1300, 800);
        // The scene is compiled from text. DialogHost is the last child, so it is stacked above
        // `body` and its dialogs cover what is tested.
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nimport Vexora\n"
                          "Item { id: root; required property AppShell app; anchors.fill: parent\n" +
                              body + "\nDialogHost { dialogs: root.app.dialogs } }",
                          QUrl("qrc:/test/Window.qml"));
        // `app` is a required property and must have its value during creation; setting it
        // afterwards would be too late.
        std::unique_ptr<QObject> object(component.createWithInitialProperties(
            {{"app", QVariant::fromValue(&m_root->app())}}, view.engine()->rootContext()));
        // The QML errors go to the log and the null object fails the caller's QVERIFY.
        if (!object) {
            qWarning().noquote() << component.errorString();
            return object;
        }
        // Gives the root item its place in the window, which anchors.fill needs. The unique_ptr
        // still owns it, so callers declare the view first: the object then goes before the view
        // and its engine.
        qobject_cast<QQuickItem*>(object.get())->setParentItem(view.contentItem());
        view.show();
        view.requestActivate();
        // Key focus needs an active window, so a window that never becomes active counts as a
        // failure as well.
        if (!QTest::qWaitForWindowActive(&view))
            return nullptr;
        return object;
    }

private Q_SLOTS:
    void initTestCase() {
        DevPortalOptions options;
        m_panel = std::make_unique<DevPortalServer>(options);
        PanelApi::install(*m_panel);
        QVERIFY(m_panel->listen() != 0);
    }

    // The portal comes first because its port is part of the API_URL the graph is built with.
    void init() {
        m_portal = std::make_unique<PinPortal>();
        QVERIFY(m_portal->port != 0);
        m_root = std::make_unique<TestComposition>(QHash<QString, QString>{{"API_URL", m_portal->apiUrl()}});
        // With English loaded, qtTrId() in the comparisons gives the texts the program shows.
        // pinPromptByKeyboard() even compares with a literal English sentence.
        services().localeSwitcher.load(QStringLiteral("en"), nullptr);
        // Opens the storage of one playlist. Without this step hidden categories are not kept, as
        // withoutOpenPlaylistNothingIsHidden() shows.
        QCoro::waitFor(services().storage.initDataStorage(QStringLiteral("P1")));
    }

    // The graph goes before the portal, so it never outlives the server it was set up to use.
    void cleanup() {
        m_root.reset();
        m_portal.reset();
    }

    // The match must be exact: neither no input nor the right digits followed by one more may
    // pass.
    void defaultCodeUntilOneIsStored() {
        QVERIFY(parental().checkPin(QStringLiteral("9263")));
        QVERIFY(!parental().checkPin(QString()));
        QVERIFY(!parental().checkPin(QStringLiteral("92630")));
        // An empty stored text is no code.
        services().storage.saveCoreData(StorageKeys::lockCode, QString());
        QVERIFY(parental().checkPin(QStringLiteral("9263")));
        // The leading zeros must survive storing, since codes are compared as text. Once a code is
        // stored, the default one no longer works.
        services().storage.saveCoreData(StorageKeys::lockCode, QStringLiteral("0042"));
        QVERIFY(parental().checkPin(QStringLiteral("0042")));
        QVERIFY(!parental().checkPin(QStringLiteral("9263")));
    }

    // `asks` tells whether the prompt must appear. The rows show that case does not matter, that a
    // match inside a longer word counts, and that one matching name is enough, even if the
    // category beside it is plain.
    void adultNames_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("asks");
        QTest::newRow("plain") << QStringList{"News", "Sports"} << false;
        QTest::newRow("none") << QStringList{} << false;
        QTest::newRow("category") << QStringList{"Adult Movies"} << true;
        QTest::newRow("upper case") << QStringList{"XXX 18+"} << true;
        QTest::newRow("inside a word") << QStringList{"Sportsporn"} << true;
        QTest::newRow("item of a plain category") << QStringList{"Movies", "Late adult show"} << true;
    }
    void adultNames() {
        QFETCH(QStringList, names);
        QFETCH(bool, asks);
        int opened = 0;
        // Without a match the callback runs before openIfAllowed() returns, so the count can be
        // read straight away.
        parental().openIfAllowed(names, [&] { ++opened; });
        QCOMPARE(dialogs().alertVisible(), asks);
        QCOMPARE(opened, asks ? 0 : 1);
        if (asks) {
            QCOMPARE(dialogs().alertContent(), QUrl("qrc:/Vexora/PinCodeWidget.qml"));
            QCOMPARE(dialogs().alertProperties().value("parental").value<QObject*>(), &parental());
            // Closing the prompt without a code is a refusal; the callback must not run then
            // either.
            dialogs().dismissAlert();
            QCOMPARE(opened, 0);
        }
    }

    // `message` is a translation id. The checks run in order, current code, new code,
    // confirmation, and the first that fails decides the message: with all three fields empty only
    // the current code is reported.
    void changeIsChecked_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("currentValid");
        QTest::addColumn<bool>("newValid");
        QTest::addColumn<bool>("confirmValid");
        QTest::newRow("all empty") << ""
                                   << ""
                                   << ""
                                   << "current_password_is_required" << false << true << true;
        QTest::newRow("wrong current code") << "9236"
                                            << ""
                                            << ""
                                            << "current_password_does_not_match" << false << true << true;
        QTest::newRow("no new code") << "9263"
                                     << ""
                                     << "1234"
                                     << "new_password_is_required" << true << false << true;
        QTest::newRow("no confirmation") << "9263"
                                         << "1234"
                                         << ""
                                         << "password_confirm_is_required" << true << false << true;
        QTest::newRow("different confirmation") << "9263"
                                                << "1234"
                                                << "4321"
                                                << "password_not_match" << true << false << false;
    }
    void changeIsChecked() {
        QFETCH(QString, current);
        QFETCH(QString, next);
        QFETCH(QString, confirm);
        QFETCH(QString, message);
        QFETCH(bool, currentValid);
        QFETCH(bool, newValid);
        QFETCH(bool, confirmValid);
        openChangeDialog();
        SettingLockController controller;
        controller.setAppShell(&m_root->app());
        // A failure before this one must not leave its marks.
        changeLockCode("", "", "", controller);
        // The all-empty attempt above leaves the current code marked invalid. Rows that expect it
        // valid, such as "no new code", prove that each attempt starts with its marks reset.
        changeLockCode(current, next, confirm, controller);

        QCOMPARE(controller.currentValid(), currentValid);
        QCOMPARE(controller.newValid(), newValid);
        QCOMPARE(controller.confirmValid(), confirmValid);
        QVERIFY(dialogs().toastVisible());
        QCOMPARE(dialogs().toastText(), qtTrId(qPrintable(message)));
        QCOMPARE(dialogs().toastWidth(), 400.0);
        QCOMPARE(dialogs().toastBottomPadding(), 30.0);
        // The dialog stays open so that the user can correct the input. Nothing has reached the
        // portal, and the old code is still in force.
        QVERIFY(dialogs().alertVisible());
        QVERIFY(m_portal->codes.isEmpty());
        QVERIFY(parental().checkPin(QStringLiteral("9263")));
    }

    // `codeInForce` is the code the prompt must take afterwards: the new one only if the portal
    // accepted it, otherwise the old one.
    void changeGoesThroughThePortal_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("codeInForce");
        QTest::newRow("accepted") << 200 << "parent_pass_changed"
                                  << "4711";
        QTest::newRow("refused") << 500 << "parent_account_password_changed"
                                 << "9263";
    }
    void changeGoesThroughThePortal() {
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QString, codeInForce);
        m_portal->status = status;
        openChangeDialog();
        SettingLockController controller;
        controller.setAppShell(&m_root->app());
        // Set up before the change, because the progress display appears and disappears again
        // while changeLockCode() waits.
        QSignalSpy progress(&dialogs(), &DialogService::progressChanged);
        changeLockCode("9263", "4711", "4711", controller);

        QCOMPARE(m_portal->codes, QStringList{"4711"});
        // One change for showing the progress and one for hiding it.
        QCOMPARE(progress.size(), 2);
        QVERIFY(!dialogs().progressVisible());
        // Unlike after a failed check of the input, the dialog closes here whatever the portal
        // answered.
        QVERIFY(!dialogs().alertVisible());
        QVERIFY(!controller.busy());
        QCOMPARE(dialogs().toastText(), qtTrId(qPrintable(message)));
        QCOMPARE(dialogs().toastWidth(), 500.0);
        // The next prompt takes only the code in force.
        QVERIFY(parental().checkPin(codeInForce));
        // Both codes are tried against the one in force. In the accepted row the new code passes
        // and the default fails; in the refused row it is the other way round.
        QCOMPARE(parental().checkPin(QStringLiteral("4711")), codeInForce == QLatin1String("4711"));
        QCOMPARE(parental().checkPin(QStringLiteral("9263")), codeInForce == QLatin1String("9263"));
    }

    // Each kind has its own storage key and dialog title, so a mix-up between two kinds shows in
    // one of the rows.
    void hiddenCategories_data() {
        QTest::addColumn<ContentsType>("kind");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::newRow("live") << ContentsType::channel << StorageKeys::lockedChannels << "hide_live_category";
        QTest::newRow("movies") << ContentsType::movie << StorageKeys::lockedMovies << "hide_movie_category";
        QTest::newRow("series") << ContentsType::series << StorageKeys::lockedSeries
                                << "hide_series_category";
    }
    void hiddenCategories() {
        QFETCH(ContentsType, kind);
        QFETCH(QString, key);
        QFETCH(QString, title);
        services().panel.setAccount(
            {m_panel->baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
        QCoro::waitFor(services().contentStore.load());
        const QStringList offered = ids(services().contentStore.categories(kind));
        QVERIFY2(offered.contains("all") && offered.contains("favorites"), qPrintable(offered.join(',')));
        // Only categories that come from the panel can be hidden. The four lists excluded here,
        // such as "all" and "favorites", must not appear among the rows.
        QStringList real;
        for (const QString& id : offered) {
            if (id != "all" && id != "recent" && id != "continue-watching" && id != "favorites")
                real.append(id);
        }
        // The steps below use rows 0 to 2.
        QVERIFY(real.size() >= 3);

        SettingScreenController screen;
        screen.setAppShell(&m_root->app());
        screen.hideCategories(kind);
        QCOMPARE(dialogs().alertTitle(), qtTrId(qPrintable(title)));
        QCOMPARE(dialogs().alertHeight(), 530.0);
        QCOMPARE(dialogs().alertWidth(), 600.0);

        // Opens the list anew, as a reopened dialog does: a new controller holds no earlier clicks
        // and takes its checks from the storage. The kind is set before the shell here and after
        // it in hiddenCategoryRowsByKeyboard(), so the rows must fill in either order.
        auto open = [&] {
            auto list = std::make_unique<LockCategoryListController>();
            list->setKind(kind);
            list->setAppShell(&m_root->app());
            return list;
        };
        auto list = open();
        QCOMPARE(rowIds(*list->rows()), real);
        list->onClick(2);
        list->onClick(0);
        list->lock();
        // Stored as one comma-separated text in the order of the clicks: row 2 was clicked first,
        // then row 0.
        QCOMPARE(services().storage.getStringData(key), real[2] + "," + real[0]);
        QVERIFY(!dialogs().alertVisible());

        // Hidden ones keep their place; a newly hidden one goes last; the stored order is the
        // order in which they were hidden, not the rows' order.
        list = open();
        const int checkedRole = LockCategoryListModel::CheckedRole;
        QVERIFY(list->rows()->data(list->rows()->index(0), checkedRole).toBool());
        QVERIFY(!list->rows()->data(list->rows()->index(1), checkedRole).toBool());
        list->onClick(1);
        list->lock();
        // Row 1 was hidden last and is appended: the order is 2, 0, 1 although the rows read 0, 1,
        // 2.
        QCOMPARE(parental().lockedCategories(kind), (QStringList{real[2], real[0], real[1]}));

        // Cancel (a closed dialog) stores nothing.
        list = open();
        list->onClick(0);
        // Dropped without lock(), so the click on row 0 must leave the three stored ids alone.
        list.reset();
        QCOMPARE(parental().lockedCategories(kind).size(), 3);

        list = open();
        // All three rows are checked at this point, so each click takes one check away.
        for (int row : {0, 1, 2})
            list->onClick(row);
        list->lock();
        QCOMPARE(services().storage.getStringData(key), QString());
        // The emptied text must read back as no categories, not as one category with an empty id.
        QVERIFY(parental().lockedCategories(kind).isEmpty());
    }

    // handleKeyboard() takes the row that has the focus, the key and whether the key is being
    // held. It returns true when it has dealt with the key, which includes keys at the ends of the
    // list that move nothing.
    void hiddenCategoryRowsByKeyboard() {
        services().panel.setAccount(
            {m_panel->baseUrl().chopped(1), QStringLiteral("demo"), QStringLiteral("demo")});
        QCoro::waitFor(services().contentStore.load());
        LockCategoryListController list;
        list.setAppShell(&m_root->app());
        list.setKind(ContentsType::channel);
        const int last = list.rows()->count() - 1;
        QVERIFY(last > 0);
        const auto current = [&] { return list.selection()->currentIndex(); };
        const auto checked = [&](int row) {
            return list.rows()->data(list.rows()->index(row), LockCategoryListModel::CheckedRole).toBool();
        };

        // Focus follows the highlight as soon as the selection moved.
        QSignalSpy focusRequested(list.selection(), &ItemSelection::focusRequested);
        // Up on the first row stays there, and Down on the last row likewise: the list does not
        // wrap around.
        QVERIFY(list.handleKeyboard(0, Qt::Key_Up));
        QCOMPARE(current(), 0);
        QVERIFY(list.handleKeyboard(0, Qt::Key_Down));
        QCOMPARE(current(), 1);
        QVERIFY(list.handleKeyboard(last, Qt::Key_Down));
        QCOMPARE(current(), last);
        // A held key moves once.
        QVERIFY(list.handleKeyboard(last, Qt::Key_Up, true));
        QCOMPARE(current(), last);

        // Space and Return both toggle the row, so the second press undoes the first.
        QVERIFY(list.handleKeyboard(1, Qt::Key_Space));
        QVERIFY(checked(1));
        QVERIFY(list.handleKeyboard(1, Qt::Key_Return));
        QVERIFY(!checked(1));
        // Left is not handled, which leaves it to whatever lies around the list.
        QVERIFY(!list.handleKeyboard(1, Qt::Key_Left));
        // Checks live in the controller until lock() is called, and it never is here.
        QVERIFY(parental().lockedCategories(ContentsType::channel).isEmpty());

        QVERIFY(!focusRequested.isEmpty());
        // The second argument of the signal is the row. The last request is still the one for the
        // last row, so neither the held key nor the toggling asked for focus.
        QCOMPARE(focusRequested.last().at(1).toInt(), last);
    }

    // A separate graph whose storage was never opened: setting a category must pass without
    // effect.
    void withoutOpenPlaylistNothingIsHidden() {
        TestComposition fresh;
        ParentalControl& parental = fresh.services().parental;
        parental.setLockedCategories(ContentsType::channel, {"1"});
        QVERIFY(parental.lockedCategories(ContentsType::channel).isEmpty());
    }

    // The settings pane as the home page shows it: arrows and Enter, or the pointer, open the
    // dialogs; Escape closes them.
    void settingTiles() {
        messages.clear();
        qInstallMessageHandler(collectMessages);
        // Takes the handler out again on every way out, also when a QVERIFY returns early. Later
        // tests would otherwise log into the list unseen.
        auto restore = qScopeGuard([] { qInstallMessageHandler(nullptr); });
        QQuickView view;
        const auto object = showInWindow(
            view, "SettingScreen { anchors.fill: parent; home: HomeScreenController { appShell: root.app } }");
        QVERIFY(object);
        // Looks the tile up at each call. An index without a tile gives null.
        const auto tile = [&](int index) {
            return findItem(qobject_cast<QQuickItem*>(object.get()),
                            QStringLiteral("settingTile%1").arg(index));
        };
        QVERIFY(tile(0) && tile(3));
        QTRY_VERIFY(tile(0)->hasActiveFocus());
        QVERIFY(tile(0)->property("focused").toBool());

        // Up on the first tile must keep the focus there, for the Down that follows has to land on
        // the second tile.
        QTest::keyClick(&view, Qt::Key_Up);
        QTest::keyClick(&view, Qt::Key_Down);
        QTRY_VERIFY(tile(1)->hasActiveFocus());
        QTest::keyClick(&view, Qt::Key_Tab);
        QTRY_VERIFY(tile(2)->hasActiveFocus());
        QVERIFY(tile(2)->property("focused").toBool());
        // The highlight moves with the focus, so the tile left behind must lose it.
        QVERIFY(!tile(1)->property("focused").toBool());
        QTest::keyClick(&view, Qt::Key_Return);
        QVERIFY(dialogs().alertVisible());
        QCOMPARE(dialogs().alertTitle(), qtTrId("hide_live_category"));
        // The dialog's content must exist before Escape is sent, so that the key goes to the
        // dialog.
        QTRY_VERIFY(object->findChild<QQuickItem*>("categoryRows"));
        QTest::keyClick(&view, Qt::Key_Escape);
        QTRY_VERIFY(!dialogs().alertVisible());

        // Clicked without being focused first. The centre is mapped to scene coordinates, which
        // are those mouseClick() expects in this view.
        const QQuickItem* last = tile(3);
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          last->mapToScene(QPointF(last->width() / 2, last->height() / 2)).toPoint());
        QVERIFY(dialogs().alertVisible());
        QCOMPARE(dialogs().alertTitle(), qtTrId("hide_movie_category"));
        QTest::keyClick(&view, Qt::Key_Escape);
        QTRY_VERIFY(!dialogs().alertVisible());
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    // The real prompt in the real dialog host, typed at as a user would.
    void pinPromptByKeyboard_data() {
        // `keys` is split at spaces: words in angle brackets are single keys, others are typed
        // letter by letter. `wrongShown` means the red line was visible after some step, even if
        // the dialog has closed since; `open` is the state at the end.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("unlocks");
        QTest::addColumn<bool>("wrongShown");
        QTest::addColumn<bool>("open");
        QTest::newRow("wrong code") << "1111 <enter>" << 0 << true << true;
        QTest::newRow("wrong, then right") << "1111 <enter> 9263 <enter>" << 1 << true << false;
        QTest::newRow("right code by OK") << "9263 <tab> <enter>" << 1 << false << false;
        // From the input field the first Tab reaches OK and the second Cancel. A right code must
        // not unlock until it is confirmed.
        QTest::newRow("right code, then Cancel") << "9263 <tab> <tab> <space>" << 0 << false << false;
        QTest::newRow("right code, then Escape") << "9263 <escape>" << 0 << false << false;
        // The letter is dropped and the four digits left over match.
        QTest::newRow("letters are not typed") << "92a63 <enter>" << 1 << false << false;
        QTest::newRow("a fifth digit is not typed") << "92631 <enter>" << 1 << false << false;
    }
    void pinPromptByKeyboard() {
        QFETCH(QString, keys);
        QFETCH(int, unlocks);
        QFETCH(bool, wrongShown);
        QFETCH(bool, open);
        messages.clear();
        qInstallMessageHandler(collectMessages);
        auto restore = qScopeGuard([] { qInstallMessageHandler(nullptr); });

        QQuickView view;
        const auto object = showInWindow(view, "");
        QVERIFY(object);

        int unlocked = 0;
        // If the check in the callback fails, QVERIFY returns from the lambda alone, before the
        // count goes up, so the comparison of `unlocked` fails as well.
        parental().askPin([&] {
            // The dialog is gone before the unlocked screen opens.
            QVERIFY(!dialogs().alertVisible());
            ++unlocked;
        });
        QQuickItem* input = nullptr;
        // Retried until the prompt is loaded and its field has the focus; keys sent earlier could
        // miss it.
        QTRY_VERIFY((input = object->findChild<QQuickItem*>("lockInput")) && input->hasActiveFocus());
        // A guarded pointer, because the red line is destroyed with the dialog while the loop
        // below still asks for it. It turning null also tells the end of the test that the dialog
        // is gone.
        const QPointer<QQuickItem> error = object->findChild<QQuickItem*>("pinError");
        QVERIFY(error);
        // The dialog ends a short margin under its buttons, with or without the red line.
        const auto fitsItsButtons = [&] {
            // Some steps close the dialog, and then there is nothing to measure.
            if (!dialogs().alertVisible())
                return true;
            auto* frame = object->findChild<QQuickItem*>("alertFrame");
            auto* ok = object->findChild<QQuickItem*>("okButton");
            if (!frame || !ok)
                return false;
            // Distance from the lower edge of OK to that of the frame, in scene coordinates. A
            // frame ending at 500 and a button at 480 give 20, which fits; a negative value means
            // the button sticks out.
            const qreal gap = frame->mapToScene(QPointF(0, frame->height())).y() -
                              ok->mapToScene(QPointF(0, ok->height())).y();
            return gap >= 0 && gap <= 30;
        };
        QVERIFY(fitsItsButtons());

        bool wrongSeen = false;
        for (const QString& step : keys.split(' ')) {
            if (step == "<enter>")
                QTest::keyClick(&view, Qt::Key_Return);
            else if (step == "<tab>")
                QTest::keyClick(&view, Qt::Key_Tab);
            else if (step == "<space>")
                QTest::keyClick(&view, Qt::Key_Space);
            else if (step == "<escape>")
                QTest::keyClick(&view, Qt::Key_Escape);
            else
                for (const QChar key : step)
                    QTest::keyClick(&view, key.toLatin1());
            // Collected over all steps: in "wrong, then right" the line shows after the first
            // Return only, and later the dialog is gone.
            wrongSeen = wrongSeen || (error && error->isVisible());
            QVERIFY(fitsItsButtons());
        }
        // Waited for, since the dialog need not have closed by the time the last key returns.
        QTRY_COMPARE(dialogs().alertVisible(), open);
        QCOMPARE(unlocked, unlocks);
        QCOMPARE(wrongSeen, wrongShown);
        if (open) {
            // Refused: an empty field, still focused, under the red line; no lock-out.
            QCOMPARE(error->property("text").toString(), QStringLiteral("Please Introduce Correct PIN"));
            QCOMPARE(error->property("color").value<QColor>(), QColor(Qt::red));
            QCOMPARE(input->property("text").toString(), QString());
            QVERIFY(input->hasActiveFocus());
            // Closes the refused prompt too, so that the wait for the destroyed red line below
            // holds for every row.
            dialogs().dismissAlert();
        }
        QTRY_VERIFY(!error);
        // Counted again once the dialog is destroyed: closing it must not unlock anything.
        QCOMPARE(unlocked, unlocks);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }
};

// Creates a GUI application, which the windows of the QML tests need.
QTEST_MAIN(TestParentalControl)
#include "test_parental_control.moc"
