/*
 * Starts a demo portal, lets a Node script make its client calls against it, and checks what the
 * script prints. initTestCase() finds node and installs the script's package when it is absent, so
 * it has to come before everyCall(), which reads the path left in m_node. Each data row starts its
 * own portal; run() turns the script's output, one JSON object a line, into a hash keyed
 * "serializer/method". everyCall() then looks up each pairing of a serializer with an expected
 * method there, and ends with a few checks on single fields.
 */
#include "support/portal_process.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

// An independent Xtream client, the npm package @iptv/xtream-api, against the demo panel as it
// is and with --quirks: every call it offers, in each of its serializers, must succeed with the
// catalogue's contents.
namespace {

// Built from a compile-time path, so the test finds the script from whatever directory it is
// started in.
const QString npmDir = QStringLiteral(VEXORA_SOURCE_DIR "/tests/npm");
// These names form the first half of run()'s keys: a name added here fails as "was not called"
// until the script prints lines for it.
const QStringList serializers{"none", "camelcase", "standardized", "jsonapi"};

struct Expected {
    // The second half of run()'s keys, so it must equal the method name the script prints.
    const char* method;
    // Records in the answer (its list, its "data" list or its listings); -1 to leave unchecked.
    int count;
    // Text the answer holds, "%1" standing for the panel's address.
    const char* holds;
};

// The demo catalogue's counts; the ids are those the script picks, the first of each list.
const QList<Expected> expectations{
    {"getProfile", -1, "\"demo\""},
    {"getServerInfo", -1, "1.5.5"},
    {"getChannelCategories", 6, "Sports"},
    {"getMovieCategories", 5, "Comedy"},
    {"getShowCategories", 4, "Sitcoms"},
    {"getChannels", 24, "News 24"},
    {"getChannelsPage", 2, "News 24"},
    {"getMovies", 30, "The Silent River"},
    {"getMoviesPage", 5, "1000006"},
    {"getMovie", -1, "The Silent River follows a stranger who arrives in town."},
    {"getShows", 12, "River Silent"},
    {"getShowsPage", 3, "River Silent"},
    {"getShow", -1, "River Silent - S01E01 - Chapter 1"},
    {"getShortEPG", 2, "ch1.vexora"},
    {"getShortEPGDefault", 4, "ch1.vexora"},
    {"getFullEPG", -1, "ch1.vexora"},
    {"channelUrl", -1, "\"%1live/demo/demo/1.ts\""},
    {"timeshiftUrl", -1, "\"%1timeshift/demo/demo/30/2025-01-02:03-04/1.ts\""},
    {"movieUrl", -1, "\"%1movie/demo/demo/1000001.mp4\""},
    {"episodeUrl", -1, "\"%1series/demo/demo/3000011.mp4\""},
};

// Takes a bare array's size, or else that of the first listed key that holds an array. A "data"
// that is a single object is passed over. Without a list the result is -1, which no checked count
// equals, so a missing list fails the comparison.
int recordCount(const QJsonValue& result) {
    if (result.isArray())
        return int(result.toArray().size());
    const QJsonObject object = result.toObject();
    for (const char* key : {"data", "epg_listings", "epgListings"}) {
        if (object.value(QLatin1String(key)).isArray())
            return int(object.value(QLatin1String(key)).toArray().size());
    }
    return -1;
}

} // namespace

class TestXtreamClient : public QObject {
    Q_OBJECT

private:
    QString m_node;

    // The script's lines by serializer and method.
    static QHash<QString, QJsonObject> run(const QString& node, const QString& base, QString* error) {
        QProcess script;
        script.setWorkingDirectory(npmDir);
        script.start(node, {npmDir + QStringLiteral("/xtream-client.mjs"), base, "demo", "demo"});
        // Waits up to two minutes with the event loop running, which QProcess needs to notice the
        // exit and collect output.
        const bool finished = QTest::qWaitFor([&] { return script.state() == QProcess::NotRunning; }, 120000);
        if (!finished) {
            script.kill();
            // Lets the killed process end before its error output is read and the QProcess is
            // destroyed.
            script.waitForFinished(5000);
        }
        // A timeout, a crash and a non-zero exit code share one path. The fixed prefix keeps the
        // error non-empty even when the script wrote nothing, and the caller tells failure by
        // that.
        if (!finished || script.exitStatus() != QProcess::NormalExit || script.exitCode() != 0) {
            *error = QStringLiteral("the client script failed: ") +
                     QString::fromUtf8(script.readAllStandardError());
            return {};
        }
        QHash<QString, QJsonObject> lines;
        // The piece after the last newline, and a line that is not a JSON object, parse to an
        // empty object and are skipped. A key printed twice keeps its later line.
        for (const QByteArray& line : script.readAllStandardOutput().split('\n')) {
            const QJsonObject call = QJsonDocument::fromJson(line).object();
            if (!call.isEmpty())
                lines.insert(call["serializer"].toString() + '/' + call["method"].toString(), call);
        }
        return lines;
    }

private Q_SLOTS:
    void initTestCase() {
        m_node = QStandardPaths::findExecutable(QStringLiteral("node"));
        const QString npm = QStandardPaths::findExecutable(QStringLiteral("npm"));
        if (m_node.isEmpty() || npm.isEmpty())
            QSKIP("node and npm are needed to run the npm Xtream client");
        // The file's presence alone counts as installed, so after a change of the locked packages
        // node_modules must be removed for them to be fetched.
        if (QFileInfo::exists(npmDir + QStringLiteral("/node_modules/@iptv/xtream-api/package.json")))
            return;
        QProcess install;
        // "ci" installs what the lock file lists and fails if package.json disagrees with it.
        install.start(npm, {"ci", "--prefix", npmDir, "--no-audit", "--no-fund"});
        QVERIFY(QTest::qWaitFor([&] { return install.state() == QProcess::NotRunning; }, 300000));
        QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
                 install.readAllStandardError().constData());
    }

    void everyCall_data() {
        QTest::addColumn<bool>("quirks");
        QTest::newRow("plain") << false;
        QTest::newRow("quirks") << true;
    }

    void everyCall() {
        QFETCH(bool, quirks);
        PortalProcess portal;
        QString error;
        // A line of three connections, so the account's limit is not the demo panel's default.
        QStringList arguments{"--max-connections", "3"};
        if (quirks)
            arguments << "--quirks";
        QVERIFY2(portal.start(arguments, &error), qPrintable(error));
        // run() writes to the error only on failure, so the next check relies on start() leaving
        // it empty on success.
        const QHash<QString, QJsonObject> calls = run(m_node, portal.base(), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        for (const QString& serializer : serializers) {
            for (const Expected& expected : expectations) {
                const QString name = serializer + '/' + QLatin1String(expected.method);
                // Checked first because value() gives an empty object for an unknown key, which
                // would read as a failed call without a message.
                QVERIFY2(calls.contains(name), qPrintable(name + QStringLiteral(" was not called")));
                const QJsonObject call = calls.value(name);
                QVERIFY2(call["ok"].toBool(), qPrintable(name + ": " + call["error"].toString()));
                const QJsonValue result = call["result"];
                if (expected.count >= 0)
                    QCOMPARE(recordCount(result), expected.count);
                // A JSON document holds an array or an object at its top, and the URL methods
                // answer with a plain string, so the result is wrapped in an array. The string
                // keeps its quotes in the text, which lets the quoted expectations match a whole
                // value.
                const QString text =
                    QString::fromUtf8(QJsonDocument(QJsonArray{result}).toJson(QJsonDocument::Compact));
                const QString holds =
                    QString::fromUtf8(expected.holds).replace(QStringLiteral("%1"), portal.base());
                QVERIFY2(text.contains(holds),
                         qPrintable(name + QStringLiteral(" lacks ") + holds + ": " + text.left(300)));
            }
            // The guide of an archive channel: at least the day ahead and three days back.
            QVERIFY(recordCount(calls.value(serializer + QStringLiteral("/getFullEPG"))["result"]) >= 4 * 48);
        }

        // The account's numbers reach the standardized forms as numbers, texts or not.
        const QJsonObject profile =
            calls.value(QStringLiteral("standardized/getProfile"))["result"].toObject();
        // toInt() gives 0 for a JSON string, so 3 comes out only if the value is a real number.
        QCOMPARE(profile["maxConnections"].toInt(), 3);
        QCOMPARE(profile["activeConnections"].toInt(), 0); // no stream is open
        const QJsonObject attributes = calls.value(QStringLiteral("jsonapi/getProfile"))["result"]
                                           .toObject()["data"]
                                           .toObject()["attributes"]
                                           .toObject();
        QCOMPARE(attributes["maxConnections"].toInt(), 3);
        // The base64 titles come out decoded.
        const QJsonArray guide = calls.value(QStringLiteral("standardized/getShortEPG"))["result"].toArray();
        // The loop above has held this list to 2 records, so first() has an element.
        QVERIFY(guide.first()["title"].toString().startsWith(QStringLiteral("News 24 at ")));
        QVERIFY(!guide.first()["start"].isNull());
        const QJsonObject server = calls.value(QStringLiteral("none/getServerInfo"))["result"].toObject();
        // The one expectation that differs between the two rows.
        QCOMPARE(server["timezone"].toString(), quirks ? QStringLiteral("UTC+3") : QStringLiteral("UTC"));
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it for the
// slots to be found.
QTEST_MAIN(TestXtreamClient)
#include "test_xtream_client.moc"
