/*
 * Pins the box's file format and its recovery from damaged files. Tests either write through Box
 * and inspect the bytes, or place hand-made frames on disk and check what opening them keeps, cuts
 * off or refuses. One test fixes the byte layout with literal offsets; the others build their
 * frames with BoxFrame and rely on that layout. Some run the command-line program as a second
 * process to check locking, names and output. The tests share one temporary folder, emptied after
 * each.
 */
#include "core/store/box.h"
#include "core/store/box_error.h"
#include "core/store/box_frame.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <zlib.h>

namespace {

// A file that cannot be opened reads as empty, just like an empty file.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& data) {
    QFile f(path);
    // A failed check returns from this helper alone, so the calling test goes on with the failure
    // recorded.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Computes the checksum with zlib directly, independent of the box's own code; the inner call
// supplies zlib's starting value.
quint32 zlibCrc(const QByteArray& data) {
    return quint32(crc32(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(data.constData()), uInt(data.size())));
}

QByteArray textFrame(const QString& key, const QString& value) {
    QByteArray out;
    // Uses the program's own encoder, so an encoding error would show up in
    // writesTheThirtyByteFrame() rather than in a comparison against this helper.
    BoxFrame::appendText(out, key, value.toUtf8());
    return out;
}

} // namespace

class TestBoxFormat : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString dir() const { return m_dir.path(); }

private Q_SLOTS:
    void init() { QVERIFY(m_dir.isValid()); }
    void cleanup() {
        // The folder itself is put back after removal because m_dir is created once for the whole
        // run and init() does not recreate it.
        QDir d(dir());
        d.removeRecursively();
        QDir().mkpath(dir());
    }

    void writesTheThirtyByteFrame() {
        {
            auto box = Box::open(dir(), QStringLiteral("core"));
            box->put(QStringLiteral("language-code"), QStringLiteral("en"));
            box->close();
        }
        const QByteArray file = readFile(Box::filePath(dir(), "core", Box::frameExtension()));
        // The sum is 4 length + 1 key type + 1 key length + 13 key + 1 byte before the value + 4
        // value length + 2 value + 4 checksum = 30. The length field counts itself and the
        // checksum too.
        QCOMPARE(file.size(), 30);
        QCOMPARE(qFromLittleEndian<quint32>(file.constData()), 30u);
        QCOMPARE(quint8(file.at(4)), quint8(1));
        QCOMPARE(quint8(file.at(5)), quint8(13));
        QCOMPARE(file.mid(6, 13), QByteArray("language-code"));
        QCOMPARE(quint8(file.at(19)), quint8(4));
        QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 20), 2u);
        QCOMPARE(file.mid(24, 2), QByteArray("en"));
        // The checksum covers the 26 bytes before it, including the length field.
        QCOMPARE(qFromLittleEndian<quint32>(file.constData() + 26), zlibCrc(file.left(26)));
    }

    void replacementAndDeletionSurviveReopen() {
        {
            auto box = Box::open(dir(), QStringLiteral("b"));
            box->put("a", "1");
            box->put("b", QStringLiteral("zwei ü"));
            box->put("a", "3");
            box->remove("b");
            // An empty value is still an entry: after reopening, the key must be listed and get()
            // must return the empty text instead of the default, unlike the removed "b".
            box->put("c", "");
            QCOMPARE(box->get("a"), QStringLiteral("3"));
            QVERIFY(!box->contains("b"));
            box->close();
        }
        auto box = Box::open(dir(), QStringLiteral("b"));
        QCOMPARE(box->keys(), QStringList({"a", "c"}));
        QCOMPARE(box->get("a"), QStringLiteral("3"));
        QVERIFY(box->contains("c"));
        QCOMPARE(box->get("c", "default"), QString(""));
        QCOMPARE(box->get("b", "default"), QStringLiteral("default"));
    }

    void compactsAtTheSixtySecondWrite() {
        auto box = Box::open(dir(), QStringLiteral("c"));
        const QString path = box->framePath();
        // With a one-byte key and value this is 15 + 1 + 1 = 17 bytes, so 61 writes take 1037
        // bytes and compaction brings the file back to 17.
        const qint64 frameSize = textFrame("k", "v").size();
        for (int i = 0; i < 61; ++i)
            box->put("k", "v");
        // Flushing first makes the count and the file size reflect the queued writes.
        box->flush();
        QCOMPARE(box->compactionCount(), 0);
        QCOMPARE(QFileInfo(path).size(), 61 * frameSize);

        box->put("k", "v");
        box->flush();
        QCOMPARE(box->compactionCount(), 1);
        QCOMPARE(QFileInfo(path).size(), frameSize);
        QVERIFY(!QFile::exists(Box::filePath(dir(), "c", Box::compactionExtension())));

        // Writes after a compaction land behind the moved frames.
        box->put("z", "last");
        box->close();
        auto reopened = Box::open(dir(), QStringLiteral("c"));
        QCOMPARE(reopened->get("k"), QStringLiteral("v"));
        QCOMPARE(reopened->get("z"), QStringLiteral("last"));
    }

    void damagedTailIsCutOff_data() {
        QTest::addColumn<int>("damage");
        QTest::addColumn<QStringList>("expectedKeys");
        // Damage 0 and 1 hit the frame of "three", which is lost. The other cases add bytes behind
        // three whole frames, so all keys stay. Keys are expected in sorted order, not in the
        // order written.
        QTest::newRow("torn last frame") << 0 << QStringList{"one", "two"};
        QTest::newRow("bad crc in last frame") << 1 << QStringList{"one", "two"};
        QTest::newRow("garbage appended") << 2 << QStringList{"one", "three", "two"};
        QTest::newRow("impossible length") << 3 << QStringList{"one", "three", "two"};
        QTest::newRow("length below eight") << 4 << QStringList{"one", "three", "two"};
        QTest::newRow("three stray bytes") << 5 << QStringList{"one", "three", "two"};
    }

    void damagedTailIsCutOff() {
        QFETCH(int, damage);
        QFETCH(QStringList, expectedKeys);
        const QString path = Box::filePath(dir(), "d", Box::frameExtension());
        {
            auto box = Box::open(dir(), "d");
            box->put("one", "1");
            box->put("two", "2");
            box->put("three", "3");
            box->close();
        }
        QByteArray file = readFile(path);
        // The first two frames are 19 bytes each, so a cut after them leaves 38 of the 59 bytes.
        const qint64 goodTwo = textFrame("one", "1").size() + textFrame("two", "2").size();
        QByteArray length(4, '\0');
        switch (damage) {
        case 0:
            // Takes the four checksum bytes and the single value byte, leaving the frame shorter
            // than its length field says.
            file.chop(5);
            break;
        case 1:
            // Alters the checksum while the length stays right, so the size alone cannot reveal
            // the damage.
            file[file.size() - 1] = char(file.at(file.size() - 1) ^ 0x55);
            break;
        case 2:
            file.append("\x11\x22\x33\x44\x55\x66\x77\x88\x99", 9);
            break;
        case 3:
            // Close to the 32-bit limit and negative if read as signed, so a careless addition to
            // the offset could wrap around and seem to fit.
            qToLittleEndian<quint32>(0xFFFFFFF0u, length.data());
            file.append(length).append("xyz");
            break;
        case 4:
            // A frame needs at least eight bytes for its length and checksum. The four bytes added
            // behind this field make eight available, so it is the stated length that is wrong,
            // not a lack of data.
            qToLittleEndian<quint32>(4u, length.data());
            file.append(length).append("abcd");
            break;
        default:
            // Too few bytes even for a length field.
            file.append("\x01\x02\x03", 3);
        }
        // The damage is still in memory only, so the file read here has its full, undamaged size.
        const qint64 intactSize = damage <= 1 ? goodTwo : readFile(path).size();
        writeFile(path, file);

        // Has to be announced before the open that logs it; the test fails if the warning does not
        // come.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^box \"d\": dropped \\d+ damaged bytes")));
        auto box = Box::open(dir(), "d");
        QCOMPARE(box->keys(), expectedKeys);
        QCOMPARE(box->get("one"), QStringLiteral("1"));
        // The cut must reach the file itself, not just the entries in memory.
        QCOMPARE(QFileInfo(path).size(), intactSize);

        // New writes continue from the cut and survive the next open.
        box->put("four", "4");
        box->close();
        QCOMPARE(Box::open(dir(), "d")->get("four"), QStringLiteral("4"));
    }

    // A crash can leave any prefix of the last frame behind.
    void everyCutOfTheLastFrameKeepsTheOthers() {
        const QString path = Box::filePath(dir(), "cut", Box::frameExtension());
        const QByteArray intact = textFrame("one", "1") + textFrame("two", "2");
        const QByteArray last = textFrame("three", QStringLiteral("drei ü"));
        // Starts at 1 because a cut at 0 leaves no damage to warn about, and stops before the
        // whole frame. The last frame has 15 + 5 + 7 = 27 bytes, as "ü" takes two, which makes 26
        // cuts.
        for (qsizetype kept = 1; kept < last.size(); ++kept) {
            writeFile(path, intact + last.left(kept));
            // The space ending the pattern keeps a longer offset from matching by its first
            // digits.
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("dropped %1 damaged bytes at offset %2 ")
                                                        .arg(kept)
                                                        .arg(intact.size())));
            auto box = Box::open(dir(), "cut");
            QVERIFY2(box->keys() == QStringList({"one", "two"}), qPrintable(QString::number(kept)));
            box->close();
            QCOMPARE(readFile(path), intact);
        }
    }

    // Damage inside the file costs the frames behind it as well: the cut is reported, the
    // frames before it stay, and the box takes writes again.
    void flippedBitInAMiddleFrameCutsTheRest() {
        const QString path = Box::filePath(dir(), "flip", Box::frameExtension());
        const QByteArray first = textFrame("one", "1");
        const QByteArray middle = textFrame("two", "2");
        const QByteArray file = first + middle + textFrame("three", "3");
        // Covers all 19 * 8 = 152 bits of the middle frame. Bit 37, for instance, is bit 5 of its
        // byte 4, at file offset 19 + 4 = 23. Each flip must drop the same 40 bytes from offset
        // 19.
        for (qsizetype bit = 0; bit < middle.size() * 8; ++bit) {
            QByteArray damaged = file;
            const qsizetype at = first.size() + bit / 8;
            damaged[at] = char(damaged.at(at) ^ (1 << (bit % 8)));
            writeFile(path, damaged);
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("dropped %1 damaged bytes at offset %2 ")
                                                        .arg(file.size() - first.size())
                                                        .arg(first.size())));
            auto box = Box::open(dir(), "flip");
            QVERIFY2(box->keys() == QStringList({"one"}), qPrintable(QStringLiteral("bit %1").arg(bit)));
            box->put("four", "4");
            box->close();
            // The new frame directly follows the first one, so nothing of the dropped bytes may
            // remain between or behind them.
            QCOMPARE(readFile(path), first + textFrame("four", "4"));
        }
    }

    void unknownKeyTypeFailsTheOpen() {
        QByteArray frame = textFrame("key", "value");
        frame[4] = char(7);
        const qint64 crcAt = frame.size() - 4;
        // With a matching checksum the frame no longer counts as damaged, so the open has to judge
        // the key type. A flipped type bit with a stale checksum is cut off instead, as the test
        // above shows.
        qToLittleEndian<quint32>(zlibCrc(frame.left(crcAt)), frame.data() + crcAt);
        const QString path = Box::filePath(dir(), "bad", Box::frameExtension());
        writeFile(path, frame);
        QVERIFY_THROWS_EXCEPTION(BoxError, Box::open(dir(), "bad"));
        // A refused open must leave the bytes as they were, not cut them off like a damaged tail.
        QCOMPARE(readFile(path), frame);
        // The lock is released again: once the file is repaired the box opens.
        writeFile(path, textFrame("key", "value"));
        QCOMPARE(Box::open(dir(), "bad")->get("key"), QStringLiteral("value"));
    }

    // Such a frame stays in the file; showing it would offer a key that cannot be written back.
    void keyThatIsNotUtf8IsNoEntry() {
        QByteArray odd = textFrame("kk", "hidden");
        // The key starts at byte 6, behind the length, type and key length. Neither 0xff nor 0xfe
        // can occur in UTF-8, and the checksum is renewed below so that the key is the frame's one
        // oddity.
        odd[6] = char(0xff);
        odd[7] = char(0xfe);
        const qint64 crcAt = odd.size() - 4;
        qToLittleEndian<quint32>(zlibCrc(odd.left(crcAt)), odd.data() + crcAt);
        const QString path = Box::filePath(dir(), "odd", Box::frameExtension());
        writeFile(path, textFrame("a", "1") + odd + textFrame("b", "2"));
        {
            const auto box = Box::open(dir(), "odd");
            QCOMPARE(box->keys(), QStringList({"a", "b"}));
            // There is no close() here: leaving the scope has to write the entry and release the
            // box before the next open.
            box->put("c", "3");
        }
        QCOMPARE(Box::open(dir(), "odd")->keys(), QStringList({"a", "b", "c"}));
        QVERIFY(readFile(path).contains(odd));
    }

    void interruptedCompactionRecovers() {
        const QString framePath = Box::filePath(dir(), "ic", Box::frameExtension());
        const QString compactPath = Box::filePath(dir(), "ic", Box::compactionExtension());

        // Both files left behind: the frame file is the truth, the partial copy is dropped.
        writeFile(framePath, textFrame("a", "from-frame-file"));
        // Seven bytes are less than a frame, as if the copying had stopped midway.
        writeFile(compactPath, textFrame("a", "partial").left(7));
        {
            auto box = Box::open(dir(), "ic");
            QCOMPARE(box->get("a"), QStringLiteral("from-frame-file"));
            QVERIFY(!QFile::exists(compactPath));
            box->close();
        }

        // Only the compaction file: the rename was interrupted, so it becomes the frame file.
        QFile::remove(framePath);
        writeFile(compactPath, textFrame("a", "compacted"));
        auto box = Box::open(dir(), "ic");
        QCOMPARE(box->get("a"), QStringLiteral("compacted"));
        QVERIFY(QFile::exists(framePath));
        QVERIFY(!QFile::exists(compactPath));
    }

    void secondProcessIsRefused() {
        auto box = Box::open(dir(), "core");
        box->put("k", "v");
        box->flush();
        const QByteArray before = readFile(box->framePath());

        QProcess cli;
        // The upper-case name must meet the same lock as "core", or the second process could write
        // to the shared file.
        cli.start(VEXORA_CLI, {"box", "put", dir(), "CORE", "k", "other"});
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitCode(), 2);
        QVERIFY(cli.readAllStandardError().contains("already open in another process"));
        QCOMPARE(readFile(box->framePath()), before);
        box->close();

        // close() alone has to release the lock, since the box object still exists here. The value
        // read is the first one, as the refused write left no trace.
        cli.start(VEXORA_CLI, {"box", "get", dir(), "core", "k"});
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(cli.readAllStandardOutput(), QByteArray("v\n"));
    }

    void namesThatAreNoFileNameAreRefused_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << QStringLiteral("../outside");
        QTest::newRow("absolute") << QStringLiteral("/tmp/outside");
        QTest::newRow("sub folder") << QStringLiteral("a/b");
        QTest::newRow("empty") << QString();
        // The character is inserted separately to sit in the middle of the name, where a C string
        // would end.
        QTest::newRow("nul") << QStringLiteral("ab") + QChar(u'\0') + QStringLiteral("c");
    }

    void namesThatAreNoFileNameAreRefused() {
        QFETCH(QString, name);
        const QString inner = dir() + QStringLiteral("/inner");
        // The folder "a" exists so that "a/b" is refused for its name and not because its folder
        // is missing.
        QVERIFY(QDir().mkpath(inner + "/a"));
        QVERIFY_THROWS_EXCEPTION(BoxError, Box::open(inner, name));
        // A program argument ends at its first NUL, so this name cannot reach the command line and
        // is tried on Box::open() alone.
        if (!name.contains(QChar(u'\0'))) {
            QProcess cli;
            cli.start(VEXORA_CLI, {"box", "put", inner, name, "k", "v"});
            QVERIFY(cli.waitForFinished(20000));
            QCOMPARE(cli.exitCode(), 2);
            QVERIFY(cli.readAllStandardError().contains("cannot name a box"));
        }
        // "../outside" would land in this folder, one above the box folder. The checks that follow
        // look for files left in the box folder and in its subfolder.
        QCOMPARE(QDir(dir()).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(inner).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(inner + "/a").entryList(QDir::Files), QStringList());
    }

    void upperCaseNamesShareFiles() {
        // The trailing slash must not be doubled, and just the box name is lowered, since folder
        // names may depend on case.
        QCOMPARE(Box::filePath(dir() + "/", "ULO-Abc", Box::frameExtension()),
                 dir() + "/ulo-abc" + Box::frameExtension());
        {
            auto box = Box::open(dir(), "ULO-Abc");
            QCOMPARE(box->name(), QStringLiteral("ulo-abc"));
            box->put("x", "1");
            box->close();
        }
        QCOMPARE(Box::open(dir(), "ulo-abc")->get("x"), QStringLiteral("1"));
    }

    void cliDumpsEntriesInKeyOrder() {
        {
            auto box = Box::open(dir(), "dump");
            // Written in reverse key order, so sorted output cannot come from the order in the
            // file. The line break and the backslash test the escaping that keeps each entry on
            // one line: a single backslash prints as two.
            box->put("b-key", "line1\nline2");
            box->put("a-key", "back\\slash");
            box->close();
        }
        QProcess cli;
        cli.start(VEXORA_CLI, {"box", "dump", dir(), "dump"});
        QVERIFY(cli.waitForFinished(20000));
        QCOMPARE(cli.exitCode(), 0);
        QCOMPARE(cli.readAllStandardOutput(), QByteArray("a-key\tback\\\\slash\nb-key\tline1\\nline2\n"));

        cli.start(VEXORA_CLI, {"box", "get", dir(), "dump", "missing"});
        QVERIFY(cli.waitForFinished(20000));
        // A missing key exits with 1, apart from the 2 used above for a locked box or a refused
        // name.
        QCOMPARE(cli.exitCode(), 1);
    }
};

QTEST_GUILESS_MAIN(TestBoxFormat)
#include "test_box_format.moc"
