#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/localization/app_localizations.h"
#include "state/localization/localization_store.h"
#include "support/test_composition.h"
#include "ui/controls/dialog_service.h"
#include "ui/settings/setting_language_controller.h"
#include "ui/settings/setting_subtitle_controller.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickView>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

// A portal that takes requests and never answers: the window's start-up stays on its splash
// while the panels are used, with no dialog of its own in the way.
class SilentPortal {
public:
    SilentPortal() {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                socket->setParent(&server);
        });
    }
    QString apiUrl() const { return QStringLiteral("http://127.0.0.1:%1/api/").arg(server.serverPort()); }

    QTcpServer server;
};

QStringList messages;

void collectMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    // Qt names a family that cannot shape a script (Roboto and Devanagari) before it falls back
    // to one that can.
    if (type != QtDebugMsg && type != QtInfoMsg && !text.contains(QLatin1String("OpenType support missing")))
        messages << text;
}

// Items by name through the item tree (delegates of repeaters, popups in the overlay).
QQuickItem* findItem(QQuickItem* item, const QString& name) {
    if (!item || item->objectName() == name)
        return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findItem(child, name))
            return found;
    }
    return nullptr;
}

QPoint centreOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// Whether the item is laid out from the right, as its window's direction makes it.
bool mirrored(QQuickItem* item) {
    QQmlExpression expression(qmlContext(item), item, QStringLiteral("LayoutMirroring.enabled"));
    return expression.evaluate().toBool();
}

const QUrl languagePanel("qrc:/Vexora/SettingLanguageWidget.qml");
const QUrl subtitlePanel("qrc:/Vexora/SettingSubtitleWidget.qml");

} // namespace

// The language and subtitle panels of the settings, opened in the window's dialog host over the
// program's own graph, and what their OK and Cancel leave in the store and the window.
class TestSettingsPanels : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SilentPortal> m_portal;
    std::unique_ptr<TestComposition> m_root;

    AppServices services() { return m_root->services(); }
    StorageRepository& storage() { return services().storage; }
    DialogService& dialogs() { return services().dialogs; }

    // A window with the dialog host, as the settings pane sits in it.
    bool showHost(QQuickView& view) {
        view.engine()->addImportPath(QStringLiteral("qrc:/"));
        // As start-up does: the shell retranslates the engine it belongs to.
        QQmlEngine::setContextForObject(&m_root->app(), view.engine()->rootContext());
        QQmlComponent component(view.engine());
        component.setData("import QtQuick\nimport Vexora\n"
                          "Item { id: root; required property AppShell app; anchors.fill: parent\n"
                          "Text { objectName: 'probe'; text: qsTrId('settings') }\n"
                          "DialogHost { dialogs: root.app.dialogs } }",
                          QUrl("qrc:/test/Host.qml"));
        auto* host = qobject_cast<QQuickItem*>(component.createWithInitialProperties(
            {{"app", QVariant::fromValue(&m_root->app())}}, view.engine()->rootContext()));
        if (!host) {
            qWarning().noquote() << component.errorString();
            return false;
        }
        host->setParent(&view);
        host->setParentItem(view.contentItem());
        view.resize(1300, 800);
        view.show();
        view.requestActivate();
        return QTest::qWaitForWindowActive(&view);
    }

    // Opens a panel as its settings tile does; returns its content once laid out.
    QQuickItem* openPanel(QQuickWindow& window, const QUrl& panel, qreal height, qreal width) {
        DialogService::AlertOptions options;
        options.contentProperties = {{"appShell", QVariant::fromValue<QObject*>(&m_root->app())}};
        dialogs().showAlert(panel, QStringLiteral("Panel"), height, width, options);
        QQuickItem* content = nullptr;
        const bool shown = QTest::qWaitFor([&] {
            auto* loader = findItem(window.contentItem(), QStringLiteral("alertContent"));
            content = loader ? loader->property("item").value<QQuickItem*>() : nullptr;
            return content != nullptr && content->width() > 0;
        });
        // Rows and columns place their items when the frame is drawn.
        QSignalSpy drawn(&window, &QQuickWindow::frameSwapped);
        window.update();
        return shown && drawn.wait() ? content : nullptr;
    }

private Q_SLOTS:
    void init() {
        m_portal = std::make_unique<SilentPortal>();
        m_root = std::make_unique<TestComposition>(QHash<QString, QString>{{"API_URL", m_portal->apiUrl()}});
        services().localeSwitcher.load(QStringLiteral("en"), nullptr);
        messages.clear();
        qInstallMessageHandler(collectMessages);
    }

    void cleanup() {
        qInstallMessageHandler(nullptr);
        m_root.reset();
        m_portal.reset();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    }

    // The stored code marks its row whatever its letter case, the list starts there with the row
    // in sight, and OK with no row chosen does nothing.
    void languageRows_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QString>("name");
        QTest::newRow("Brazil, stored lower-case") << "pt_br" << 2 << "Brasil";
        QTest::newRow("Brazil, upper-case") << "PT_BR" << 2 << "Brasil";
        QTest::newRow("English, near the top") << "en" << 5 << "English";
        QTest::newRow("Chinese, the last row") << "zh" << 24 << "中文";
        QTest::newRow("unknown code") << "xx" << -1 << "";
    }
    void languageRows() {
        QFETCH(QString, stored);
        QFETCH(int, chosen);
        QFETCH(QString, name);
        storage().saveCoreData(StorageKeys::languageCode, stored);
        QQuickView view;
        QVERIFY(showHost(view));
        QQuickItem* panel = openPanel(view, languagePanel, 600, 600);
        QVERIFY(panel);
        auto* controller = panel->findChild<SettingLanguageController*>();
        QVERIFY(controller);
        QCOMPARE(controller->names().size(), 25);
        QCOMPARE(controller->chosenIndex(), chosen);

        int checked = 0;
        for (int row = 0; row < 25; ++row) {
            QQuickItem* item = findItem(panel, QStringLiteral("languageRow%1").arg(row));
            QVERIFY(item);
            auto* check = item->childItems().last();
            if (check->property("checked").toBool()) {
                ++checked;
                QCOMPARE(row, chosen);
                QCOMPARE(check->property("text").toString(), name);
            }
        }
        QCOMPARE(checked, chosen >= 0 ? 1 : 0);

        if (chosen < 0) {
            controller->selectLanguage();
            QVERIFY(dialogs().alertVisible());
            QCOMPARE(storage().getCoreData(StorageKeys::languageCode), stored);
            QVERIFY(messages.isEmpty());
            return;
        }
        // The keyboard starts on the chosen row, and the list shows it.
        QQuickItem* row = findItem(panel, QStringLiteral("languageRow%1").arg(chosen));
        QTRY_VERIFY(row->hasActiveFocus());
        auto* list = findItem(panel, QStringLiteral("languageRows"));
        QTRY_VERIFY(row->y() >= list->property("contentY").toReal());
        QTRY_VERIFY(row->y() + row->height() <= list->property("contentY").toReal() + list->height());

        // Up, then Enter, chooses the row above; only it is checked. OK switches the texts before
        // it returns.
        QTest::keyClick(&view, Qt::Key_Up);
        QQuickItem* above = findItem(panel, QStringLiteral("languageRow%1").arg(chosen - 1));
        QTRY_VERIFY(above->hasActiveFocus());
        QTest::keyClick(&view, Qt::Key_Return);
        QCOMPARE(controller->chosenIndex(), chosen - 1);
        QVERIFY(above->childItems().last()->property("checked").toBool());
        QVERIFY(!row->childItems().last()->property("checked").toBool());
        QQuickItem* probe = findItem(view.contentItem(), QStringLiteral("probe"));
        QCOMPARE(probe->property("text").toString(), QStringLiteral("Settings"));
        controller->selectLanguage();
        const QString code = AppLocalizations::selectableLanguageCodes().value(chosen - 1);
        QCOMPARE(storage().getCoreData(StorageKeys::languageCode), code.toLower());
        QCOMPARE(probe->property("text").toString(),
                 AppLocalizations::lookupAppLocalizations(code)->text("settings"));
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    // OK with Arabic stores "ar" and turns the real window round; English turns it back.
    void languageMirrorsWindow() {
        QQmlApplicationEngine engine;
        engine.addImportPath(QStringLiteral("qrc:/"));
        engine.setInitialProperties({{"app", QVariant::fromValue(&m_root->app())}});
        engine.load(QUrl(QStringLiteral("qrc:/Vexora/Main.qml")));
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(window);
        window->resize(1300, 800);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QQuickItem* pages = findItem(window->contentItem(), QStringLiteral("pages"));
        QVERIFY(pages);
        QVERIFY(!mirrored(pages));

        const auto choose = [&](const QString& code) {
            QQuickItem* panel = openPanel(*window, languagePanel, 600, 600);
            QVERIFY(panel);
            auto* controller = panel->findChild<SettingLanguageController*>();
            const int row = int(AppLocalizations::selectableLanguageCodes().indexOf(code));
            QTest::mouseClick(window, Qt::LeftButton, {},
                              centreOf(findItem(panel, QStringLiteral("languageRow%1").arg(row))));
            QCOMPARE(controller->chosenIndex(), row);
            QTest::mouseClick(window, Qt::LeftButton, {}, centreOf(findItem(panel, QStringLiteral("okButton"))));
            QTRY_VERIFY(!dialogs().alertVisible());
        };
        choose(QStringLiteral("ar"));
        QCOMPARE(storage().getCoreData(StorageKeys::languageCode), QStringLiteral("ar"));
        QCOMPARE(services().localization.selectedCode(), QStringLiteral("ar"));
        QVERIFY(mirrored(pages));
        QCOMPARE(qtTrId("settings"), services().localeSwitcher.current()->text("settings"));
        QVERIFY(qtTrId("settings") != QStringLiteral("Settings"));

        choose(QStringLiteral("en"));
        QCOMPARE(storage().getCoreData(StorageKeys::languageCode), QStringLiteral("en"));
        QVERIFY(!mirrored(pages));
        QCOMPARE(qtTrId("settings"), QStringLiteral("Settings"));
    }

    // The panel starts from what the players read; OK stores the four values in their forms,
    // Cancel stores nothing.
    void subtitleStore_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void subtitleStore() {
        QFETCH(bool, ok);
        storage().saveCoreData(StorageKeys::subtitleSize, QStringLiteral("10.0"));
        storage().saveCoreData(StorageKeys::subtitleColor, QString::number(0xFFFFFF00u));
        QQuickView view;
        QVERIFY(showHost(view));
        QQuickItem* panel = openPanel(view, subtitlePanel, 600, 500);
        QVERIFY(panel);
        auto* controller = panel->findChild<SettingSubtitleController*>();
        QQuickItem* slider = findItem(panel, QStringLiteral("subtitleSizeSlider"));
        QQuickItem* toggle = findItem(panel, QStringLiteral("subtitleSwitch"));
        QVERIFY(controller && slider && toggle);
        // A size below the range, stored by the player's overlay, shows as the smallest one.
        QCOMPARE(slider->property("value").toReal(), 20.0);
        QVERIFY(toggle->property("checked").toBool());
        QCOMPARE(findItem(panel, QStringLiteral("subtitleColorSwatch"))->property("color").value<QColor>(),
                 QColor(Qt::yellow));

        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(toggle));
        QTRY_VERIFY(!controller->enabled());
        QTest::keyClick(&view, Qt::Key_Down);
        QTRY_VERIFY(slider->hasActiveFocus());
        for (int step = 0; step < 4; ++step)
            QTest::keyClick(&view, Qt::Key_Right);
        QCOMPARE(controller->size(), 60);
        controller->setBackgroundColor(QColor::fromRgba(0x80112233));

        QQuickItem* button = findItem(panel, ok ? QStringLiteral("okButton") : QStringLiteral("cancelButton"));
        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(button));
        QTRY_VERIFY(!dialogs().alertVisible());
        if (ok) {
            QCOMPARE(storage().getCoreData(StorageKeys::subtitleEnabled), QStringLiteral("0"));
            QCOMPARE(storage().getCoreData(StorageKeys::subtitleSize), QStringLiteral("60.0"));
            QCOMPARE(storage().getCoreData(StorageKeys::subtitleColor), QStringLiteral("4294967040"));
            QCOMPARE(storage().getCoreData(StorageKeys::subtitleBackgroundColor), QStringLiteral("2148606515"));
            QCOMPARE(services().player.getSubtitleColor(true), QColor::fromRgba(0x80112233));
        } else {
            QCOMPARE(storage().getCoreData(StorageKeys::subtitleEnabled), QString());
            QCOMPARE(storage().getCoreData(StorageKeys::subtitleSize), QStringLiteral("10.0"));
            QCOMPARE(storage().getCoreData(StorageKeys::subtitleColor), QString::number(0xFFFFFF00u));
            QCOMPARE(storage().getCoreData(StorageKeys::subtitleBackgroundColor), QString());
        }
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }

    // A colour picked in the wheel is the preview's at once and stays after the wheel closes;
    // the wheel opens on the current colour.
    void wheelPickReachesPreview() {
        QQuickView view;
        QVERIFY(showHost(view));
        QQuickItem* panel = openPanel(view, subtitlePanel, 600, 500);
        QVERIFY(panel);
        auto* controller = panel->findChild<SettingSubtitleController*>();
        QQuickItem* swatch = findItem(panel, QStringLiteral("subtitleColorSwatch"));
        QQuickItem* preview = findItem(panel, QStringLiteral("subtitlePreviewText"));
        QCOMPARE(preview->property("color").value<QColor>(), QColor(Qt::white));

        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(swatch));
        QQuickItem* wheel = nullptr;
        QTRY_VERIFY((wheel = findItem(view.contentItem(), QStringLiteral("colorWheel"))) && wheel->isVisible());
        QQuickItem* marker = findItem(wheel, QStringLiteral("colorWheelMarker"));
        // White sits at the centre.
        QTRY_COMPARE(centreOf(marker), centreOf(wheel));

        // Half-way out towards the left: cyan at half saturation.
        const qreal radius = wheel->width() / 2;
        QTest::mouseClick(&view, Qt::LeftButton, {},
                          wheel->mapToScene(QPointF(radius - radius / 2, radius)).toPoint());
        const QColor picked = controller->color();
        QCOMPARE(picked.hsvHue(), 180);
        QVERIFY(qAbs(picked.hsvSaturationF() - 0.5) < 0.02);
        QCOMPARE(preview->property("color").value<QColor>().rgba(), picked.rgba());
        QCOMPARE(swatch->property("color").value<QColor>().rgba(), picked.rgba());

        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(findItem(view.contentItem(), QStringLiteral("colorClose"))));
        QTRY_VERIFY(!wheel->isVisible());
        QVERIFY(dialogs().alertVisible());
        QCOMPARE(controller->color(), picked);
        QCOMPARE(storage().getCoreData(StorageKeys::subtitleColor), QString());

        // Opened again, the wheel is on the picked colour.
        QTest::mouseClick(&view, Qt::LeftButton, {}, centreOf(swatch));
        QTRY_VERIFY(wheel->isVisible());
        QTRY_VERIFY((centreOf(marker) - wheel->mapToScene(QPointF(radius / 2, radius)).toPoint()).manhattanLength() <= 2);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
    }
};

QTEST_MAIN(TestSettingsPanels)
#include "test_settings_panels.moc"
