#include "repositories/storage/storage_keys.h"
#include "repositories/storage/storage_repository.h"
#include "repositories/util/util_repository.h"
#include "shared/config/app_configuration.h"
#include "shared/session/device_session.h"
#include "shared/widgets/dialog_service.h"
#include "store/box_store.h"

#include <QCoroTask>
#include <QCryptographicHash>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTemporaryDir>
#include <QTest>

using Outcome = UtilRepository::UpdateOutcome;

namespace {

// A utility service over the test's store, with its own configuration, device and dialogs.
struct UtilUnderTest {
    UtilUnderTest(StorageRepository& storage, QHash<QString, QString> values)
        : configuration(std::move(values), QString()), device(configuration.appVersion(), QString()),
          util(storage, dialogs, configuration, device) {}

    AppConfiguration configuration;
    DeviceSession device;
    DialogService dialogs;
    UtilRepository util;
};

const QHash<QString, QString> runningVersion{{"APP_VERSION", "1.0.0"}};

} // namespace

class TestUtilRepository : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    BoxStore m_boxes;
    std::unique_ptr<StorageRepository> m_storage;
    std::unique_ptr<UtilUnderTest> m_under;
    QHttpServer m_server;
    quint16 m_port = 0;
    QByteArray m_installer;
    int m_installerStatus = 200;

    UtilRepository& util() { return m_under->util; }
    StorageRepository& storage() { return *m_storage; }
    void rebuild(const QHash<QString, QString>& configuration) {
        m_under = std::make_unique<UtilUnderTest>(*m_storage, configuration);
    }

    QString marker() const { return m_dir.filePath(QStringLiteral("installer-ran")); }

    // A shell script standing in for the installer: it leaves a marker file and exits with `code`.
    QByteArray installerScript(int code) const {
        return "#!/bin/sh\ntouch '" + marker().toUtf8() + "'\nexit " + QByteArray::number(code) + "\n";
    }

    void announceUpdate(const QByteArray& installer, const QString& link, const QString& sha256) {
        m_installer = installer;
        m_under->device.announceUpdate(QStringLiteral("1.1.0"), link, sha256);
    }

    QString installerUrl() const { return QStringLiteral("http://127.0.0.1:%1/installer").arg(m_port); }
    static QString sha256Of(const QByteArray& data) {
        return QString::fromLatin1(QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_storage = std::make_unique<StorageRepository>(m_boxes, m_dir.filePath(QStringLiteral("localData")));
        QCoro::waitFor(storage().initCoreStorage());
        m_server.route("/installer", [this] {
            return QHttpServerResponse("application/octet-stream", m_installer,
                                       static_cast<QHttpServerResponse::StatusCode>(m_installerStatus));
        });
        m_port = m_server.listen(QHostAddress::LocalHost, 0);
        QVERIFY(m_port != 0);
    }
    void init() { rebuild(runningVersion); }
    void cleanupTestCase() {
        m_under.reset();
        m_boxes.closeAll();
    }

    void timeFormats_data() {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<bool>("withDate");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("shown");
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
        storage().saveCoreData(StorageKeys::timeFormat, setting);
        QCOMPARE(util().getTimeFormat(withDate), pattern);
        const QDateTime time(QDate(2024, 1, 5), QTime(19, 5, 30));
        QCOMPARE(util().formatTime(time, withDate), shown);
        if (!withDate)
            QCOMPARE(util().getProgramTime(QString::number(time.toSecsSinceEpoch())),
                     std::optional<QString>(shown));
    }

    void malformedProgramTimeIsAnError() {
        QCOMPARE(util().getProgramTime(QStringLiteral("12a")), std::nullopt);
        QCOMPARE(util().getProgramTime(QString()), std::nullopt);
    }

    void timeStrFromSeconds_data() {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << qint64(0) << "00 : 00";
        QTest::newRow("59") << qint64(59) << "00 : 59";
        QTest::newRow("65") << qint64(65) << "01 : 05";
        QTest::newRow("3600") << qint64(3600) << "01 : 00 : 00";
        QTest::newRow("3725") << qint64(3725) << "01 : 02 : 05";
        QTest::newRow("over a day") << qint64(100000) << "27 : 46 : 40";
    }
    void timeStrFromSeconds() {
        QFETCH(qint64, seconds);
        QFETCH(QString, text);
        QCOMPARE(UtilRepository::getTimeStrFromSeconds(seconds), text);
    }

    void isAdult_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("adult");
        QTest::newRow("Adult Movies") << "Adult Movies" << true;
        QTest::newRow("XXX 18+") << "XXX 18+" << true;
        QTest::newRow("contained") << "Pornography docs" << true;
        QTest::newRow("inside a word") << "MaxXxXL" << true;
        QTest::newRow("news") << "News HD" << false;
        QTest::newRow("empty") << "" << false;
    }
    void isAdult() {
        QFETCH(QString, name);
        QFETCH(bool, adult);
        QCOMPARE(UtilRepository::isAdult(name), adult);
    }

    void isValidUrl_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("http") << "http://panel.example:8080/get.php?a=1" << true;
        QTest::newRow("https") << "https://x.y" << true;
        QTest::newRow("file with empty authority") << "file:///tmp/list.m3u" << true;
        QTest::newRow("no scheme") << "panel.example/list" << false;
        QTest::newRow("scheme without authority") << "mailto:a@b.c" << false;
        QTest::newRow("path") << "/tmp/list.m3u" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("space in host") << "http://a b/" << false;
    }
    void isValidUrl() {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(UtilRepository::isValidURL(text), valid);
    }

    void textHelpers() {
        QVERIFY(UtilRepository::isSvgFile("a/b/Logo.SVG"));
        QVERIFY(!UtilRepository::isSvgFile("logo.svg.png"));
        QCOMPARE(UtilRepository::decodeBase64("TmV3cyDDoCBsYSB1bmU="),
                 std::optional<QString>("News à la une"));
        QCOMPARE(UtilRepository::decodeBase64("@@not base64@@"), std::nullopt);
        QCOMPARE(UtilRepository::decodeBase64(QString::fromLatin1(QByteArray("\xff\xfe\xfd").toBase64())),
                 std::nullopt);
        QVERIFY(UtilRepository::isEqualLists({"a", "b", "b"}, {"b", "a"}));
        QVERIFY(UtilRepository::isEqualLists({}, {}));
        QVERIFY(!UtilRepository::isEqualLists({"a"}, {"a", "c"}));
        QVERIFY(!UtilRepository::isEqualLists({"a", "c"}, {"a"}));
        QVERIFY(UtilRepository::isFullScreen(QSizeF(1401, 1001)));
        QVERIFY(!UtilRepository::isFullScreen(QSizeF(1400, 1200)));
    }

    void lockCode() {
        storage().saveCoreData(StorageKeys::lockCode, QString());
        QCOMPARE(util().getLockCode(), QStringLiteral("9263"));
        rebuild({{"DEFAULT_LOCK_CODE", "1111"}});
        QCOMPARE(util().getLockCode(), QStringLiteral("1111"));
        storage().saveCoreData(StorageKeys::lockCode, QStringLiteral("4321"));
        QCOMPARE(util().getLockCode(), QStringLiteral("4321"));
    }

    void toastGeometry_data() {
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("bottomPadding");
        QTest::addColumn<QRectF>("rect");
        QTest::newRow("middle of 1000 high")
            << QSizeF(1300, 1000) << 300.0 << -1.0 << QRectF(500, 490, 300, 40);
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
        util().showToast(QStringLiteral("hello"));
        QVERIFY(dialogs.toastVisible());
        QCOMPARE(dialogs.toastText(), QStringLiteral("hello"));
        QCOMPARE(dialogs.toastRectIn(1300, 1000, 40).bottom(), 530.0);
        QTest::qWait(500);
        QVERIFY(dialogs.toastVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!dialogs.toastVisible(), 1500);
    }

    void yesNoDialogAnswers() {
        DialogService& dialogs = m_under->dialogs;
        QStringList events;
        const auto open = [&] {
            util().showYesNoAlertDialog(
                [&] { events << (dialogs.yesNoVisible() ? "yes-open" : "yes-closed"); }, "description",
                "title", 250, [&] { events << (dialogs.yesNoVisible() ? "no-open" : "no-closed"); });
        };
        open();
        QCOMPARE(dialogs.yesNoTitle(), QStringLiteral("title"));
        QCOMPARE(dialogs.yesNoHeight(), 250.0);
        dialogs.answerYes();
        open();
        dialogs.answerNo();
        open();
        dialogs.dismissYesNo();
        dialogs.answerYes();
        QCOMPARE(events, QStringList({"yes-closed", "no-open"}));
        QVERIFY(!dialogs.yesNoVisible());
    }

    void lockAlertRunsDoneOnlyWhenFinished() {
        DialogService& dialogs = m_under->dialogs;
        int done = 0;
        util().showLockAlert([&] { ++done; }, {});
        QVERIFY(dialogs.alertVisible());
        QCOMPARE(dialogs.alertWidth(), 400.0);
        QCOMPARE(dialogs.alertHeight(), 350.0);
        dialogs.dismissAlert();
        dialogs.finishAlert();
        QCOMPARE(done, 0);
        util().showLockAlert([&] { ++done; }, {});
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
        QTest::newRow("installed") << "1.1.0" << false << 0 << 200 << loopback << true
                                   << int(Outcome::Installed) << true;
        QTest::newRow("installer fails")
            << "1.1.0" << false << 3 << 200 << loopback << true << int(Outcome::Failed) << true;
        QTest::newRow("checksum mismatch")
            << "1.1.0" << false << 0 << 200 << loopback << false << int(Outcome::Failed) << false;
        QTest::newRow("not found") << "1.1.0" << false << 0 << 404 << loopback << true << int(Outcome::Failed)
                                   << false;
        QTest::newRow("plain http elsewhere") << "1.1.0" << false << 0 << 200 << "http://192.0.2.1/installer"
                                              << true << int(Outcome::Failed) << false;
        QTest::newRow("version leaving the directory")
            << "../../x" << false << 0 << 200 << loopback << true << int(Outcome::Failed) << false;
        QTest::newRow("version ending in a line break")
            << "1.1.0\n" << false << 0 << 200 << loopback << true << int(Outcome::Failed) << false;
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
        QFile::remove(marker());
        rebuild({{"APP_VERSION", "1.0.0"}, {"IS_BUILD_FOR_STORE", storeBuild ? "1" : "0"}});
        const QByteArray script = installerScript(exitCode);
        m_installer = script;
        m_under->device.announceUpdate(latest, link == "loopback" ? installerUrl() : link,
                                       sha256Of(rightChecksum ? script : QByteArray("other")));
        m_installerStatus = status;
        DialogService& dialogs = m_under->dialogs;
        QCOMPARE(int(QCoro::waitFor(util().installUpdate())), outcome);
        QCOMPARE(QFile::exists(marker()), ran);
        QVERIFY(!dialogs.progressVisible());
    }

    void failedUpdateShowsTheToast() {
        DialogService& dialogs = m_under->dialogs;
        announceUpdate(installerScript(0), installerUrl(), sha256Of("other"));
        QCoro::waitFor(util().updateApp());
        QCOMPARE(dialogs.toastText(), QStringLiteral("Faild to update the version"));
        m_under->device.announceUpdate(QStringLiteral("1.0.0"), installerUrl(), sha256Of("other"));
        QCoro::waitFor(util().updateApp());
        QCOMPARE(dialogs.toastText(), QStringLiteral("current_is_latest_version"));
        QCOMPARE(dialogs.toastBottomPadding(), 50.0);
    }
};

QTEST_MAIN(TestUtilRepository)
#include "test_util_repository.moc"
