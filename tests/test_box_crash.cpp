// A writer process is killed with SIGKILL at random moments while it writes small, 1 MB and
// 20 MB values, removes, clears and compacts; after each kill the box must open and hold exactly the writes of
// some prefix of what the writer queued, at least up to its last finished flush.
#include "core/store/box.h"
#include "support/crash_workload.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {

constexpr int kKills = 200;
constexpr qint64 kBudgetMs = 200000;
const QString kName = QStringLiteral("crash");

struct WriterReport {
    bool ready = false;
    qint64 lastReturned = -1;
    qint64 lastFlushed = -1;
    int compactions = 0;
};

WriterReport parseReport(const QByteArray& output) {
    WriterReport report;
    const QList<QByteArray> lines = output.split('\n');
    for (const QByteArray& line : lines) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.value(0) == "R")
            report.ready = true;
        else if (parts.value(0) == "P" && parts.size() == 3) {
            report.lastReturned = parts.at(1).toLongLong();
            report.compactions = std::max(report.compactions, parts.at(2).toInt());
        } else if (parts.value(0) == "F" && parts.size() == 2)
            report.lastFlushed = parts.at(1).toLongLong();
    }
    return report;
}

using State = QMap<QString, qint64>; // key -> generation of its value

void apply(State& state, qint64 generation) {
    if (CrashWorkload::kindOf(generation) == CrashWorkload::Kind::Clear)
        state.clear();
    else if (CrashWorkload::kindOf(generation) == CrashWorkload::Kind::Removal)
        state.remove(CrashWorkload::keyOf(generation));
    else
        state.insert(CrashWorkload::keyOf(generation), generation);
}

} // namespace

class TestBoxCrash : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Torn frames are expected here and counted below rather than logged each time.
        QLoggingCategory::setFilterRules(QStringLiteral("vexora.store.box.warning=false"));
    }

    void everyKillLeavesAPrefixOfTheWrites() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString framePath = Box::filePath(dir.path(), kName, Box::frameExtension());
        const QString compactPath = Box::filePath(dir.path(), kName, Box::compactionExtension());

        const quint32 seed = qEnvironmentVariableIsSet("VEXORA_CRASH_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("VEXORA_CRASH_SEED"))
                                 : QRandomGenerator::system()->generate();
        qInfo("seed %u (set VEXORA_CRASH_SEED to repeat)", seed);
        QRandomGenerator random(seed);

        State stored;
        QHash<qint64, QByteArray> expected; // generation -> value, made once per generation
        qint64 next = 0;
        int kills = 0;
        int duringOpen = 0;
        int duringCompaction = 0;
        int tornTails = 0;
        int queuedLost = 0;
        int compactions = 0;
        QElapsedTimer budget;
        budget.start();
        while (kills < kKills && budget.elapsed() < kBudgetMs) {
            QProcess writer;
            writer.start(QStringLiteral(BOX_CRASH_WRITER), {dir.path(), kName, QString::number(next)});
            QVERIFY(writer.waitForStarted(20000));
            // Some kills land while the writer still opens the box. The others let it make a
            // random number of writes first, so the kill points spread over the workload however
            // fast the machine is, and then strike at a random moment of the next ones.
            QByteArray output;
            const auto waitFor = [&](const std::function<bool()>& done, qint64 limitMs) {
                QElapsedTimer clock;
                clock.start();
                while (!done() && writer.state() == QProcess::Running && clock.elapsed() < limitMs) {
                    writer.waitForReadyRead(int(std::clamp<qint64>(limitMs - clock.elapsed(), 1, 50)));
                    output += writer.readAllStandardOutput();
                }
            };
            const auto never = [] { return false; };
            if (random.bounded(10) == 0) {
                waitFor(never, random.bounded(40));
            } else {
                const qsizetype writes = random.bounded(60);
                waitFor([&] { return output.startsWith("R\n") && output.count("\nP ") >= writes; }, 20000);
                waitFor(never, random.bounded(30));
            }
            QVERIFY2(writer.state() == QProcess::Running, writer.readAllStandardError().constData());
            writer.kill();
            QVERIFY(writer.waitForFinished(20000));
            QCOMPARE(writer.exitStatus(), QProcess::CrashExit);
            ++kills;
            output += writer.readAllStandardOutput();

            const WriterReport report = parseReport(output);
            if (!report.ready)
                ++duringOpen;
            if (QFile::exists(compactPath))
                ++duringCompaction;
            compactions += report.compactions;
            const qint64 sizeAfterKill = QFileInfo(framePath).size();

            auto box = Box::open(dir.path(), kName);
            if (QFileInfo(framePath).size() < sizeAfterKill)
                ++tornTails;

            // The writer may have finished one write more than it reported: the one it was in.
            const qint64 firstAllowed = std::max(report.lastFlushed, next - 1);
            const qint64 lastAllowed = std::max(report.lastReturned, next - 1) + 1;
            State found;
            const QStringList keys = box->keys();
            for (const QString& key : keys) {
                const QByteArray value = box->getUtf8(key);
                const qint64 generation = CrashWorkload::generationOf(value);
                QVERIFY2(generation >= 0 && generation <= lastAllowed &&
                             CrashWorkload::keyOf(generation) == key,
                         qPrintable(QStringLiteral("%1 holds a value never written to it (kill %2)").arg(key).arg(kills)));
                if (!expected.contains(generation))
                    expected.insert(generation, CrashWorkload::valueOf(generation));
                QVERIFY2(value == expected.value(generation),
                         qPrintable(QStringLiteral("%1 holds damaged bytes of write %2").arg(key).arg(generation)));
                found.insert(key, generation);
            }

            State prefix = stored;
            qint64 matched = -2;
            for (qint64 through = next - 1; through <= lastAllowed; ++through) {
                if (through >= next)
                    apply(prefix, through);
                if (through >= firstAllowed && prefix == found) {
                    matched = through;
                    break;
                }
            }
            QVERIFY2(matched != -2, qPrintable(QStringLiteral("kill %1 (writes %2 to %3, flushed through %4): the box "
                                                              "holds no prefix of the writes")
                                                   .arg(kills)
                                                   .arg(next)
                                                   .arg(report.lastReturned)
                                                   .arg(report.lastFlushed)));
            if (matched < report.lastReturned)
                ++queuedLost;
            QVERIFY(!QFile::exists(compactPath));
            box->close();
            stored = found;
            // The values that can still be found are the stored ones and those written later.
            expected.removeIf([&](const auto& item) { return !found.values().contains(item.key()); });
            next = lastAllowed + 1;
        }
        qInfo("%d kills in %lld ms: %d while opening, %d during a compaction, %d left a torn frame, %d lost "
              "writes still queued; %d compactions finished, %lld writes",
              kills, budget.elapsed(), duringOpen, duringCompaction, tornTails, queuedLost, compactions, next);
        QVERIFY2(kills >= kKills, qPrintable(QStringLiteral("only %1 kills within the time budget").arg(kills)));
        QVERIFY(compactions > 0);
    }
};

QTEST_GUILESS_MAIN(TestBoxCrash)
#include "test_box_crash.moc"
