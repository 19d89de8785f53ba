/*
 * Starts the player, command-line and portal programs as child processes and judges them by exit
 * code, printed text and the files they leave, while configuration parsing and window sizes are
 * checked in-process. Every child gets a fresh temporary home through playerEnvironment, so no
 * test meets another's store or log. The environment file named there does not exist, and several
 * tests rely on that absence. Exit codes tell the cases apart: 0 for an answered request or a
 * handover, 1 for missing configuration, 2 for a store held by another process.
 */
#include "app/app_startup.h"
#include "core/config/app_configuration.h"
#include "core/config/env_config.h"
#include "core/store/box.h"
#include "ui/controls/window_layout.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Starts from the test's own environment and overrides what would lead to the user's real folders;
// insert() replaces a variable that is already set. With home "/tmp/x" the store lands below
// "/tmp/x/data" and the log below "/tmp/x/state". The offscreen platform lets the player run
// without a display. envFile is just a path and need not exist.
QProcessEnvironment playerEnvironment(const QString& home, const QString& envFile) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_STATE_HOME", home + "/state");
    env.insert("VEXORA_ENV", envFile);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    return env;
}

} // namespace

class TestStartup : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Three of the six lines survive. The carriage return, the spaces around the equals sign, the
    // export prefix and the quotes must be gone from the result; the comment, the line without an
    // equals sign and the line whose key is a lone no-break space (C2 A0 in UTF-8) give no entry.
    void parsesConfigurationLines() {
        const auto values = EnvConfig::parse("# comment\n"
                                             "TMDB_KEY=abc\r\n"
                                             "APP_VERSION = 1.2.3\n"
                                             "export IS_BUILD_FOR_STORE=\"1\"\n"
                                             "BROKEN LINE\n"
                                             "\xc2\xa0=no-break space is no key\n");
        QVERIFY(!values.contains("API_URL"));
        QCOMPARE(values.value("TMDB_KEY"), QStringLiteral("abc"));
        QCOMPARE(values.value("APP_VERSION"), QStringLiteral("1.2.3"));
        QCOMPARE(values.value("IS_BUILD_FOR_STORE"), QStringLiteral("1"));
        // The count catches what the lookups cannot, such as an entry stored under an empty key.
        QCOMPARE(values.size(), 3);
    }

    void configurationWithoutApiUrlGivesEmptyText() {
        QTemporaryDir dir;
        const QString path = dir.filePath(".env");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("TMDB_KEY=k\nAPP_VERSION=1.0.0\n");
        f.close();
        qputenv("VEXORA_ENV", path.toUtf8());
        const auto values = EnvConfig::load();
        // Unset before the first check, because a failing QVERIFY returns at once and would leave
        // the variable set for the tests that follow.
        qunsetenv("VEXORA_ENV");
        QVERIFY(values);
        const AppConfiguration configuration(*values, dir.path());
        QVERIFY(configuration.apiUrl().isEmpty());
        QCOMPARE(configuration.appVersion(), QStringLiteral("1.0.0"));
        QCOMPARE(configuration.tmdbKey(), QStringLiteral("k"));
        // The file sets neither this value nor the next, so both have to be defaults.
        QCOMPARE(configuration.defaultLockCode(), QStringLiteral("9263"));
        QCOMPARE(configuration.tmdbApiUrl(), QStringLiteral("https://api.themoviedb.org"));
    }

    void windowSizeFollowsTheDisplay() {
        QCOMPARE(WindowLayout::normalSize(true), QSize(1590, 890));
        QCOMPARE(WindowLayout::normalSize(false), QSize(1300, 800));
    }

    void missingConfigurationStopsStartUp() {
        QTemporaryDir home;
        QProcess player;
        player.setProcessEnvironment(playerEnvironment(home.path(), home.filePath("absent.env")));
        player.start(VEXORA_PLAYER, {});
        QVERIFY(player.waitForFinished(30000));
        // An exit code means something only after a normal exit, so a crash is ruled out first.
        QCOMPARE(player.exitStatus(), QProcess::NormalExit);
        QCOMPARE(player.exitCode(), 1);
        QVERIFY(player.readAllStandardError().contains("configuration is not initialised"));
        // The store directory was created owner-only before the configuration was read.
        const QFileInfo localData(home.path() + "/data/vexora/localData");
        QVERIFY(localData.isDir());
        // The mask keeps just the read bits of group and others, and an empty remainder means
        // neither can list the folder.
        QCOMPARE(localData.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
    }

    // Help and version answer on a machine without a display, as a package check or a
    // terminal over ssh has; the programs all answer both.
    void helpAndVersionNeedNoDisplay_data() {
        // The column names and types must match the QFETCH lines of the test. The last column is a
        // piece of the expected output, not the whole of it.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<QString>("said");
        QTest::newRow("player version") << VEXORA_PLAYER << "--version"
                                        << "vexora-player 1.0.0";
        QTest::newRow("player help") << VEXORA_PLAYER << "--help"
                                     << "[playlist]";
        QTest::newRow("cli version") << VEXORA_CLI << "--version"
                                     << "vexora-cli 1.0.0";
        QTest::newRow("cli help") << VEXORA_CLI << "--help"
                                  << "vexora-cli COMMAND";
        QTest::newRow("portal version") << VEXORA_DEVPORTAL << "--version"
                                        << "vexora-devportal 1.0.0";
        QTest::newRow("portal help") << VEXORA_DEVPORTAL << "--help"
                                     << "--stream-fault";
    }

    void helpAndVersionNeedNoDisplay() {
        QFETCH(QString, program);
        QFETCH(QString, argument);
        QFETCH(QString, said);
        QTemporaryDir home;
        QProcessEnvironment env = playerEnvironment(home.path(), home.filePath("absent.env"));
        // Undoes the offscreen setting. With xcb and no display variables a GUI application cannot
        // come up, so a program passes only if it answers before it creates one.
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.remove("DISPLAY");
        env.remove("WAYLAND_DISPLAY");
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(program, {argument});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QVERIFY(process.readAllStandardOutput().contains(said.toUtf8()));
        // Nothing was made on the way: no store, no log.
        QVERIFY(!QFileInfo::exists(home.path() + "/data/vexora"));
        QVERIFY(!QFileInfo::exists(home.path() + "/state/vexora"));
    }

    // The run ends with code 1 for want of configuration, yet its log must hold the start line, so
    // logging has to be up before the configuration is given up on.
    void logGoesToTheStateFolder() {
        QTemporaryDir home;
        QProcess player;
        player.setProcessEnvironment(playerEnvironment(home.path(), home.filePath("absent.env")));
        player.start(VEXORA_PLAYER, {});
        QVERIFY(player.waitForFinished(30000));
        QCOMPARE(player.exitCode(), 1);
        QFile log(home.path() + "/state/vexora/vexora-player.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("vexora.shell: started version 1.0.0"));
    }

    // Opening a second list from the desktop while the player runs: the later start hands it over
    // and ends; the running player opens it. Started again without one, it only asks the window
    // to come forward.
    void laterStartHandsItsListOver() {
        QTemporaryDir home;
        QVERIFY(QDir(home.path()).mkpath("run"));
        // The runtime directory has to be open to its owner alone; Qt checks the permissions of
        // XDG_RUNTIME_DIR.
        QFile::setPermissions(home.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The channel count is what tells the lists apart later: the player reports "1 items" for
        // the first and "2 items" for the second. A failing QVERIFY in here leaves just the
        // lambda.
        const auto writeList = [&](const QString& name, int channels) {
            QFile list(home.filePath(name));
            QVERIFY(list.open(QIODevice::WriteOnly));
            list.write("#EXTM3U\n");
            for (int i = 0; i < channels; ++i)
                list.write("#EXTINF:-1,Channel\nhttp://127.0.0.1:9/" + QByteArray::number(i) + ".ts\n");
        };
        writeList("first.m3u", 1);
        writeList("second.m3u", 2);
        QProcessEnvironment env = playerEnvironment(home.path(), home.filePath("absent.env"));
        // All three processes get this same environment, so they share one store and one runtime
        // directory, without which the later ones could not meet the first.
        env.insert("XDG_RUNTIME_DIR", home.filePath("run"));

        QProcess running;
        running.setProcessEnvironment(env);
        running.setProcessChannelMode(QProcess::MergedChannels);
        QByteArray said;
        // Output arrives in pieces, so it is gathered before it is searched; a message may be
        // split over two reads.
        connect(&running, &QProcess::readyRead, this, [&] { said += running.readAll(); });
        running.start(VEXORA_PLAYER, {home.filePath("first.m3u")});
        // qWaitFor keeps the event loop turning, which readyRead needs. The second start must wait
        // for this point, or there might be no running player to take its list.
        QVERIFY(QTest::qWaitFor([&] { return said.contains("home screen shown"); }, 30000));
        QVERIFY(said.contains("load: playlist read 1 items"));

        QProcess later;
        later.setProcessEnvironment(env);
        later.start(VEXORA_PLAYER, {home.filePath("second.m3u")});
        QVERIFY(later.waitForFinished(30000));
        QCOMPARE(later.exitCode(), 0);
        QVERIFY(later.readAllStandardError().contains("handed over to the running player"));
        QVERIFY(QTest::qWaitFor([&] { return said.contains("load: playlist read 2 items"); }, 30000));
        QVERIFY(said.contains("start-up: playlist handed over"));

        QProcess again;
        again.setProcessEnvironment(env);
        // Alone, a start without a list ends with code 1 under this environment, as
        // missingConfigurationStopsStartUp shows. Code 0 here therefore comes from finding the
        // running player.
        again.start(VEXORA_PLAYER, {});
        QVERIFY(again.waitForFinished(30000));
        QCOMPARE(again.exitCode(), 0);
        QCOMPARE(running.state(), QProcess::Running);
        running.terminate();
        QVERIFY(running.waitForFinished(30000));
    }

    void secondInstanceIsRefused() {
        QTemporaryDir home;
        const QString localData = home.path() + "/data/vexora/localData";
        // Holds the store open in the test process; core has to live until the player has ended.
        // The configuration is missing as well, so code 2 instead of 1 shows that the store is
        // opened first.
        auto core = Box::open(localData, "hive-vexora-box");
        QProcess player;
        player.setProcessEnvironment(playerEnvironment(home.path(), home.filePath("absent.env")));
        player.start(VEXORA_PLAYER, {});
        QVERIFY(player.waitForFinished(30000));
        QCOMPARE(player.exitCode(), 2);
        QVERIFY(player.readAllStandardError().contains("already open in another process"));
    }
};

QTEST_GUILESS_MAIN(TestStartup)
#include "test_startup.moc"
