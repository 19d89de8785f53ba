// The log file in the state folder: what it keeps of a message, what it leaves out, and how it
// makes room.
#include "core/log/log_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A file that is missing or can't be opened reads as empty, so a `!isEmpty()` check on the result
// also proves that the file exists.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestLogFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void masksWhatOpensAnAccount_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("kept");
        QTest::newRow("panel query") << "GET http://h/player_api.php?username=ann&password=s3cr3t&action=x"
                                     << "GET http://h/player_api.php?username=ann&password=***&action=x";
        // In a path there is no parameter name to go by: the segment after the user name is
        // masked, and the user name itself stays.
        QTest::newRow("stream path") << "open http://h:8080/live/ann/s3cr3t/12.ts"
                                     << "open http://h:8080/live/ann/***/12.ts";
        QTest::newRow("timeshift path") << "http://h/timeshift/ann/s3cr3t/60/2027-01-05:10-00/3.ts"
                                        << "http://h/timeshift/ann/***/60/2027-01-05:10-00/3.ts";
        QTest::newRow("api key") << "GET /3/movie/1/credits?api_key=abc123"
                                 << "GET /3/movie/1/credits?api_key=***";
        // The parameter name matches in any case and keeps its spelling; the value ends at the
        // next "&".
        QTest::newRow("token, any case") << "url?TOKEN=xyz&x=1"
                                         << "url?TOKEN=***&x=1";
        // Guards against a match on the bare ending "key=", which would also hide this text.
        QTest::newRow("device key text stays") << "device_key=AB12 shown"
                                               << "device_key=AB12 shown";
        QTest::newRow("plain line") << "vexora.shell: home screen shown"
                                    << "vexora.shell: home screen shown";
    }

    void masksWhatOpensAnAccount() {
        QFETCH(QString, line);
        QFETCH(QString, kept);
        QCOMPARE(LogFile::masked(line), kept);
    }

    // Each line takes at least 43 bytes: a 23-character time, a space, 18 characters of text and
    // the newline. So at most 6 lines fit in 300 bytes and 24 in the four files; of 40 lines the
    // first must be gone.
    void rotatesAndKeepsThreeOldFiles() {
        QTemporaryDir dir;
        const QString path = dir.filePath("player.log");
        {
            LogFile log(path, 300);
            QVERIFY(log.isOpen());
            for (int i = 0; i < 40; ++i)
                log.write(QStringLiteral("line %1 of the run").arg(i, 2, 10, QLatin1Char('0')));
        }
        const QByteArray current = contents(path);
        QVERIFY(!current.isEmpty());
        // The limit holds for the finished file, so room has to be made before a line that would
        // pass it is written.
        QVERIFY(current.size() <= 300);
        QVERIFY(current.contains("line 39 of the run"));
        // The newest old file holds the lines just before the current ones.
        QVERIFY(!contents(path + ".1").isEmpty());
        QVERIFY(!contents(path + ".3").isEmpty());
        QVERIFY(!QFile::exists(path + ".4"));
        const QByteArray oldest = contents(path + ".3");
        QVERIFY(!oldest.contains("line 00 of the run"));
        QVERIFY(QFile::permissions(path) & QFile::ReadOwner);
        QCOMPARE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());

        // A later run appends to what is there.
        LogFile(path).write("after");
        // Still finding the last line of the earlier run shows that opening the log does not
        // truncate it.
        QVERIFY(contents(path).contains("line 39 of the run"));
        QVERIFY(contents(path).endsWith(" after\n"));
    }

    void takesTheMessagesWhileInstalled() {
        QTemporaryDir dir;
        const QString path = dir.filePath("player.log");
        {
            LogFile log(path);
            log.install();
            qInfo("shown http://h/live/u/p4ss/1.ts");
        }
        // Sent after the block has destroyed the log, whose message handler must be gone by then,
        // or this call would reach a destroyed object.
        qInfo("after the log is gone");
        const QByteArray text = contents(path);
        QVERIFY(text.contains("shown http://h/live/u/***/1.ts"));
        QVERIFY(!text.contains("p4ss"));
        QVERIFY(!text.contains("after the log is gone"));
        // Each line begins with its time.
        QVERIFY(QDateTime::fromString(QString::fromUtf8(text.left(23)), Qt::ISODateWithMs).isValid());
    }
};

// Runs on a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestLogFile)
#include "test_log_file.moc"
