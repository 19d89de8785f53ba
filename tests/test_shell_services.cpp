/*
 * Runs Qt Test cases against the services that screens share: time formatting, PIN gating, dialogs
 * and toasts, category order and the update installer. They work on real storage in a temporary
 * directory, and a loopback HTTP server plays the download host. Storage and server last for the
 * whole run, while init() builds new services before each test function and data row, so saved
 * settings outlive the services and tests that depend on one write it first. Table-driven tests
 * take their rows from the matching _data function.
 */
#include "core/codec/base64_text.h"
#include "core/codec/data_encode_repository.h"
#include "core/config/app_configuration.h"
#include "core/store/box_store.h"
#include "data/portal/playlist_repository.h"
#include "data/portal/update_installer.h"
#include "data/records/category_model.h"
#include "data/session/device_session.h"
#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/models/category_arrangement.h"
#include "state/preferences/parental_control.h"
#include "state/preferences/time_format.h"
#include "ui/controls/dialog_service.h"
#include "ui/controls/util_bridge.h"
#include "ui/controls/window_layout.h"

#include <QCoroTask>
#include <QCryptographicHash>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTemporaryDir>
#include <QTest>

using Outcome = UpdateInstaller::Outcome;

namespace {

// The small services the screens share, over the test's store, with their own configuration and
// device. The store page of a store build "opens" by being recorded.
struct ServicesUnderTest {
    // The callbacks capture this, so the object has to stay at one address; rebuild() keeps it on
    // the heap and never moves it.
    ServicesUnderTest(StorageRepository& storage, QHash<QString, QString> values)
        : configuration(std::move(values), QString()), device(configuration.appVersion(), QString()),
          timeFormat(storage), updates(configuration, device, [this](const QUrl& url) {
              // Returning true reports the page as opened without starting a browser, and update()
              // later checks what was recorded.
              openedPages.append(url);
              return true;
          }),
          playlists(storage, encoder, configuration, device),
          parental(configuration, storage, playlists, [this](std::function<void()> done, const QVariantMap& properties) {
              // The prompt lands in this object's own dialogs, where a test can finish or dismiss
              // it; done is handed on and not run here.
              dialogs.showPinPrompt(std::move(done), properties);
          }) {}

    // Members are initialised in this declaration order, whatever the initialiser list says.
    // device reads configuration.appVersion(), playlists takes encoder, and parental takes
    // playlists, so each has to stay below what it uses.
    AppConfiguration configuration;
    DeviceSession device;
    DialogService dialogs;
    TimeFormat timeFormat;
    QList<QUrl> openedPages;
    UpdateInstaller updates;
    DataEncodeRepository encoder;
    PlaylistRepository playlists;
    ParentalControl parental;
};

// Has no DEFAULT_LOCK_CODE entry, which the first check in lockCode() relies on.
const QHash<QString, QString> runningVersion{{"APP_VERSION", "1.0.0"}};

// Keeps the order and any repeats of ids. Only the id is filled in, which is what the ordering
// test compares.
CategoryList categories(const QStringList& ids) {
    CategoryList list;
    for (const QString& id : ids) {
        auto category = std::make_shared<CategoryModel>();
        category->id = id;
        list.append(category);
    }
    return list;
}

} // namespace

class TestShellServices : public QObject {
    Q_OBJECT

private:
    // Members are destroyed from last to first, so this order lets the services go before the
    // storage, the storage before the boxes, and the directory last.
    QTemporaryDir m_dir;
    BoxStore m_boxes;
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<ServicesUnderTest> m_under;
    QHttpServer m_server;
    // Stays 0 until initTestCase() has the server listening, so installerUrl() is usable only
    // after that.
    quint16 m_port = 0;
    // The /installer handler reads this body and the status below on each request, so a test
    // changes the reply by assigning them, without a new route.
    QByteArray m_installer;
    int m_installerStatus = 200;

    StorageRepository& storage() { return *m_storage; }
    // The new services work over the same storage, so saved values survive. References taken from
    // the old m_under, such as one to its dialogs, are dangling after this call.
    void rebuild(const QHash<QString, QString>& configuration) {
        m_under = std::make_unique<ServicesUnderTest>(*m_storage, configuration);
    }

    QString marker() const { return m_dir.filePath(QStringLiteral("installer-ran")); }

    // A shell script standing in for the installer: it leaves a marker file and exits with `code`.
    QByteArray installerScript(int code) const {
        // The marker is touched before the exit, so a script that ends with code 3 still proves
        // that it ran. The quotes hold a path with spaces together.
        return "#!/bin/sh\ntouch '" + marker().toUtf8() + "'\nexit " + QByteArray::number(code) + "\n";
    }

    QString installerUrl() const { return QStringLiteral("http://127.0.0.1:%1/installer").arg(m_port); }
    static QString sha256Of(const QByteArray& data) {
        return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        // Has to be ready before init() runs, because the services built there take a reference to
        // this storage.
        m_storage = std::make_unique<StorageRepository>(m_boxes, m_dir.filePath(QStringLiteral("localData")));
        QCoro::waitFor(storage().initCoreStorage());
        m_server.route("/installer", [this] {
            return QHttpServerResponse("application/octet-stream", m_installer,
                                       static_cast<QHttpServerResponse::StatusCode>(m_installerStatus));
        });
        // Port 0 lets the system choose a free one, so parallel runs don't collide. listen()
        // returns 0 on failure, hence the check below.
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_port != 0);
    }
    void init() { rebuild(runningVersion); }
    void cleanupTestCase() {
        // The services go first, so none of them is left over boxes that are already closed.
        m_under.reset();
        m_boxes.closeAll();
    }

    void timeFormats_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("withDate");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("shown");
        // A null setting is expected to behave like the 12-hour choice.
        QTest::newRow("unset") << QString() << false << "hh:mm AP"
                               << "07:05 PM";
        QTest::newRow("12-hour") << "12-hour" << false << "hh:mm AP"
                                 << "07:05 PM";
        QTest::newRow("12-hour with date") << "12-hour" << true << "MMM dd . hh:mm AP"
                                           << "Jan 05 . 07:05 PM";
        QTest::newRow("24-hour") << "24-hour" << false << "HH:mm"
                                 << "19:05";
        QTest::newRow("24-hour with date") << "24-hour" << true << "MMM dd . HH:mm"
                                           << "Jan 05 . 19:05";
    }
    void timeFormats() {
        QFETCH(QString, setting);
        QFETCH(bool, withDate);
        QFETCH(QString, pattern);
        QFETCH(QString, shown);
        // Saved after init() built the services, so the test also proves that TimeFormat picks up
        // a setting changed after its construction.
        storage().saveCoreData(StorageKeys::timeFormat, setting);
        QCOMPARE(m_under->timeFormat.pattern(withDate), pattern);
        // An evening hour tells the two clocks apart, 07:05 PM against 19:05. The 30 seconds
        // appear in no pattern and must not round the minute up.
        const QDateTime time(QDate(2024, 1, 5), QTime(19, 5, 30));
        QCOMPARE(m_under->timeFormat.format(time, withDate), shown);
        // programTime() takes no date flag, so only rows without a date can be compared. The
        // moment is in local time, so its conversion from epoch seconds must come back in the same
        // zone.
        if (!withDate)
            QCOMPARE(m_under->timeFormat.programTime(QString::number(time.toSecsSinceEpoch())),
                     std::optional<QString>(shown));
    }

    void malformedProgramTimeIsAnError() {
        // Leading digits are not enough: the whole text must be a number, and a bad one gives no
        // value instead of a time near the epoch.
        QCOMPARE(m_under->timeFormat.programTime(QStringLiteral("12a")), std::nullopt);
        QCOMPARE(m_under->timeFormat.programTime(QString()), std::nullopt);
    }

    void timeStrFromSeconds_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "00 : 00";
        QTest::newRow("59") << qint64(59) << "00 : 59";
        QTest::newRow("65") << qint64(65) << "01 : 05";
        // The hours part appears from 3600 seconds on; below that only minutes and seconds are
        // shown.
        QTest::newRow("3600") << qint64(3600) << "01 : 00 : 00";
        QTest::newRow("3725") << qint64(3725) << "01 : 02 : 05";
        // Hours don't wrap at 24: 27 * 3600 + 46 * 60 + 40 = 100000.
        QTest::newRow("over a day") << qint64(100000) << "27 : 46 : 40";
    }
    void timeStrFromSeconds() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(TimeFormat::durationText(seconds), text);
    }

    void isAdult_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("adult");
        QTest::newRow("Adult Movies") << "Adult Movies" << true;
        QTest::newRow("XXX 18+") << "XXX 18+" << true;
        QTest::newRow("contained") << "Pornography docs" << true;
        // The match ignores case and word boundaries, since "xXx" sits in the middle of this name.
        QTest::newRow("inside a word") << "MaxXxXL" << true;
        QTest::newRow("news") << "News HD" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isAdult() {
        QFETCH(QString, name);
        QFETCH(bool, adult);
        QCOMPARE(ParentalControl::isAdultName(name), adult);
    }

    void pinGate_data() {
        QTest::addColumn<QString>("openCategory");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("asks");
        QTest::newRow("plain item") << "News" << QStringList{"Evening news"} << false;
        QTest::newRow("adult item in a plain category") << "Movies" << QStringList{"XXX night"} << true;
        // One adult name in the list is enough to ask, even next to a plain one.
        QTest::newRow("adult category of the item") << "" << QStringList{"Adult", "Some film"} << true;
        // Being inside an adult category means the PIN was already given, so its items don't ask
        // again.
        QTest::newRow("inside an unlocked adult category") << "Adult 18+" << QStringList{"XXX night"} << false;
        QTest::newRow("nothing named") << "" << QStringList{} << false;
    }
    void pinGate() {
        QFETCH(QString, openCategory);
        QFETCH(QStringList, names);
        QFETCH(bool, asks);
        QCOMPARE(ParentalControl::needsPin(openCategory, names), asks);
        int opened = 0;
        // Without a prompt the action runs at once and opened is 1. With one it stays 0 until
        // finishAlert() runs the held action exactly once.
        m_under->parental.openIfAllowed(openCategory, names, [&] { ++opened; });
        QCOMPARE(m_under->dialogs.alertVisible(), asks);
        QCOMPARE(opened, asks ? 0 : 1);
        if (asks) {
            m_under->dialogs.finishAlert();
            QCOMPARE(opened, 1);
        }
    }

    void textHelpers() {
        QVERIFY(UtilBridge::isSvgFile("a/b/Logo.SVG"));
        // Only the last extension counts, and the line above shows that its case doesn't.
        QVERIFY(!UtilBridge::isSvgFile("logo.svg.png"));
        QCOMPARE(Base64Text::decode("TmV3cyDDoCBsYSB1bmU="), std::optional<QString>("News à la une"));
        QCOMPARE(Base64Text::decode("@@not base64@@"), std::nullopt);
        // These three bytes make well-formed Base64 but are not UTF-8, so decoding has to check
        // the resulting text as well.
        QCOMPARE(Base64Text::decode(QString::fromLatin1(QByteArray("\xff\xfe\xfd").toBase64())), std::nullopt);
        QVERIFY(WindowLayout::isLargeWindow(QSizeF(1401, 1001)));
        // A width of exactly 1400 is not large, and the extra height doesn't make up for it.
        QVERIFY(!WindowLayout::isLargeWindow(QSizeF(1400, 1200)));
    }

    // The stored order applies only while it names exactly the panel's categories.
    void storedCategoryOrder_data() {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("panel");
        QTest::addColumn<QStringList>("shown");
        // The ids are compared as a set, {a, b} on both sides, so the stored order applies and its
        // repeated "b" is kept.
        QTest::newRow("same ids, repeated") << QStringList{"b", "a", "b"} << QStringList{"a", "b"}
                                            << QStringList{"b", "a", "b"};
        QTest::newRow("none stored") << QStringList{} << QStringList{"a", "b"} << QStringList{"a", "b"};
        // The stored list doesn't know "c", so the whole stored order is dropped and the panel's
        // own is used.
        QTest::newRow("panel has more") << QStringList{"a"} << QStringList{"a", "c"} << QStringList{"a", "c"};
        QTest::newRow("panel has fewer") << QStringList{"c", "a"} << QStringList{"a"} << QStringList{"a"};
    }
    void storedCategoryOrder() {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, panel);
        QFETCH(QStringList, shown);
        const CategoryArrangement arrangement{stored, {}};
        QCOMPARE(arrangement.orderedIds(categories(panel)), shown);
    }

    void lockCode() {
        // Clears the stored code first, because it takes precedence: the checks go from the
        // built-in code to the configured default and then to a stored code that beats both.
        storage().saveCoreData(StorageKeys::lockCode, QString());
        QCOMPARE(m_under->parental.lockCode(), QStringLiteral("9263"));
        rebuild({{"DEFAULT_LOCK_CODE", "1111"}});
        QCOMPARE(m_under->parental.lockCode(), QStringLiteral("1111"));
        storage().saveCoreData(StorageKeys::lockCode, QStringLiteral("4321"));
        QCOMPARE(m_under->parental.lockCode(), QStringLiteral("4321"));
    }

    void toastGeometry_data() {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("bottomPadding");
        QTest::addColumn<QRectF>("rect");
        // Left edge is (1300 - 300) / 2 = 500. The padding of -1 selects the middle placement,
        // while 0 in the last row is a real padding.
        QTest::newRow("middle of 1000 high")
            << QSizeF(1300, 1000) << 300.0 << -1.0 << QRectF(500, 490, 300, 40);
        // Top edge is 800 - 50 - 40 = 710: window height less padding less toast height.
        QTest::newRow("explicit padding") << QSizeF(1300, 800) << 300.0 << 50.0 << QRectF(500, 710, 300, 40);
        QTest::newRow("wide toast") << QSizeF(1000, 800) << 600.0 << 0.0 << QRectF(200, 760, 600, 40);
    }
    void toastGeometry() {
        QFETCH(QSizeF, window);
        QFETCH(qreal, width);
        QFETCH(qreal, bottomPadding);
        QFETCH(QRectF, rect);
        QCOMPARE(DialogService::toastRect(window, width, bottomPadding, 40), rect);
    }

    void toastShowsForOneSecond() {
        DialogService& dialogs = m_under->dialogs;
        m_under->dialogs.showToast(QStringLiteral("hello"));
        QVERIFY(dialogs.toastVisible());
        QCOMPARE(dialogs.toastText(), QStringLiteral("hello"));
        // QRectF::bottom() is top plus height, so this is 490 + 40 from the first toastGeometry
        // row, reached here with the toast's default width and padding.
        QCOMPARE(dialogs.toastRectIn(1300, 1000, 40).bottom(), 530.0);
        QTest::qWait(500);
        QVERIFY(dialogs.toastVisible());
        // Polls while the event loop runs, so the toast must be gone about two seconds after it
        // was shown; the slack over one second allows for slow machines.
        QTRY_VERIFY_WITH_TIMEOUT(!dialogs.toastVisible(), 1500);
    }

    void yesNoDialogAnswers() {
        DialogService& dialogs = m_under->dialogs;
        QStringList events;
        // Each callback records whether the dialog was still visible when it ran, so events shows
        // both which answer fired and at what point. Yes is expected to close first and No to call
        // first.
        const auto open = [&] {
            dialogs.showYesNo(
                "title", "description", 250, [&] { events << (dialogs.yesNoVisible() ? "yes-open" : "yes-closed"); },
                [&] { events << (dialogs.yesNoVisible() ? "no-open" : "no-closed"); });
        };
        open();
        QCOMPARE(dialogs.yesNoTitle(), QStringLiteral("title"));
        QCOMPARE(dialogs.yesNoHeight(), 250.0);
        dialogs.answerYes();
        open();
        dialogs.answerNo();
        open();
        // Dismissing drops the callbacks, so the answerYes() after it must add no third event.
        dialogs.dismissYesNo();
        dialogs.answerYes();
        QCOMPARE(events, QStringList({"yes-closed", "no-open"}));
        QVERIFY(!dialogs.yesNoVisible());
    }

    void pinPromptRunsDoneOnlyWhenFinished() {
        DialogService& dialogs = m_under->dialogs;
        int done = 0;
        m_under->parental.askPin([&] { ++done; });
        QVERIFY(dialogs.alertVisible());
        QCOMPARE(dialogs.alertWidth(), 400.0);
        dialogs.dismissAlert();
        // Finishing after a dismissal must not run the dropped callback, or closing the prompt
        // would count as a correct PIN.
        dialogs.finishAlert();
        QCOMPARE(done, 0);
        m_under->parental.askPin([&] { ++done; });
        dialogs.finishAlert();
        QCOMPARE(done, 1);
        QVERIFY(!dialogs.alertVisible());
    }

    void update_data() {
        QTest::addColumn<QString>("latest");
        QTest::addColumn<bool>("storeBuild");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("rightChecksum");
        QTest::addColumn<int>("outcome");
        QTest::addColumn<bool>("ran");
        const QString loopback = QStringLiteral("loopback");
        QTest::newRow("same version in store edition")
            << "1.0.0" << true << 0 << 200 << loopback << true << int(Outcome::AlreadyLatest) << false;
        QTest::newRow("store edition opens its page")
            << "1.1.0" << true << 0 << 200 << loopback << true << int(Outcome::StoreOpened) << false;
        QTest::newRow("installed") << "1.1.0" << false << 0 << 200 << loopback << true
                                   << int(Outcome::Installed) << true;
        // The script runs and exits with 3, so the marker exists although the outcome is Failed.
        QTest::newRow("installer fails")
            << "1.1.0" << false << 3 << 200 << loopback << true << int(Outcome::Failed) << true;
        QTest::newRow("checksum mismatch")
            << "1.1.0" << false << 0 << 200 << loopback << false << int(Outcome::Refused) << false;
        // The body and checksum still match here, so the 404 status alone has to stop the
        // installer.
        QTest::newRow("not found") << "1.1.0" << false << 0 << 404 << loopback << true << int(Outcome::Failed)
                                   << false;
        // Plain http passes for loopback only. This host lies in a range reserved for
        // documentation, and the link is refused whatever its checksum.
        QTest::newRow("plain http elsewhere") << "1.1.0" << false << 0 << 200 << "http://192.0.2.1/installer"
                                              << true << int(Outcome::Refused) << false;
        QTest::newRow("version leaving the directory")
            << "../../x" << false << 0 << 200 << loopback << true << int(Outcome::Refused) << false;
        // In many regular expressions "$" also matches just before a final line break, so this row
        // needs a check of the whole text.
        QTest::newRow("version ending in a line break")
            << "1.1.0\n" << false << 0 << 200 << loopback << true << int(Outcome::Refused) << false;
    }
    void update() {
        QFETCH(QString, latest);
        QFETCH(bool, storeBuild);
        QFETCH(int, exitCode);
        QFETCH(int, status);
        QFETCH(QString, link);
        QFETCH(bool, rightChecksum);
        QFETCH(int, outcome);
        QFETCH(bool, ran);
        // A marker left by an earlier row would make this one look as if its installer had run.
        QFile::remove(marker());
        rebuild({{"APP_VERSION", "1.0.0"},
                 {"IS_BUILD_FOR_STORE", storeBuild ? "1" : "0"},
                 {"STORE_PAGE_URL", "https://store.invalid/vexora"}});
        const QByteArray script = installerScript(exitCode);
        m_installer = script;
        // The server always sends script, so announcing the checksum of "other" creates the
        // mismatch. The installer gets the announcement through device, which it shares with this
        // object.
        m_under->device.announceUpdate(latest, link == "loopback" ? installerUrl() : link,
                                       sha256Of(rightChecksum ? script : QByteArray("other")));
        m_installerStatus = status;
        QList<bool> downloading;
        // The server lives in this thread, so the wait has to keep the event loop running or the
        // download would never be answered.
        QCOMPARE(int(QCoro::waitFor(m_under->updates.install([&](bool on) { downloading.append(on); }))), outcome);
        QCOMPARE(QFile::exists(marker()), ran);
        // A download that started is always reported as ended.
        QVERIFY(downloading.isEmpty() || downloading == QList<bool>({true, false}));
        // A page may be recorded only for a store build with a differing version, which is the
        // StoreOpened row alone.
        QCOMPARE(m_under->openedPages.isEmpty(), !(storeBuild && latest != "1.0.0"));
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output has to be included below
// for the test to link.
QTEST_MAIN(TestShellServices)
#include "test_shell_services.moc"
