// A guide file that was cut, overwritten in places or is not a guide at all opens as no guide and
// never crashes a reader; a whole one gives back each channel's programmes.
#include "data/guide/guide_file.h"
#include "data/guide/guide_import.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>

namespace {

constexpr qint64 base = 1705348800; // 2024-01-15 20:00:00 UTC

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Truncating matters because one path is written again and again: a shorter content must not keep
// the tail of a longer one.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Reads everything a screen could ask for; a damaged file must let this finish.
qint64 readEverything(const GuideFile& guide) {
    // The key "absent" is in no file, so a failed lookup is also run against damaged tables.
    qint64 programmes = 0;
    for (const QString& key : {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three"), QStringLiteral("absent")}) {
        programmes += guide.programmes(key).size();
        guide.sourceOf(key);
    }
    return programmes;
}

} // namespace

class TestGuideFile : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QByteArray m_whole;
    qint64 m_tablesOffset = 0;

private Q_SLOTS:
    // Runs once, before the other tests and their data functions, which all take their bytes from
    // m_whole.
    void initTestCase() {
        QByteArray xml = "<tv><channel id=\"1\"/><channel id=\"2\"/><channel id=\"3\"/>";
        for (int i = 0; i < 6; ++i) {
            // Minutes after 20:00.
            const QByteArray start = QByteArray::number(20240115200000LL + i * 100);
            // The last two digits are seconds, so adding 100 adds one minute: i = 5 gives 20:05:00
            // to 20:06:00. That holds only while the minutes stay below 60.
            const QByteArray stop = QByteArray::number(20240115200000LL + i * 100 + 100);
            for (const char* channel : {"1", "2", "3"}) {
                xml += "<programme start=\"" + start + "\" stop=\"" + stop + "\" channel=\"" + channel +
                       "\"><title>T" + channel + QByteArray::number(i) + "</title><desc>Ünïcödé</desc></programme>";
            }
        }
        xml += "</tv>";
        const QString path = m_dir.filePath(QStringLiteral("whole.bin"));
        // The window runs from 0 to a day after the base, so all 6 programmes of the 3 channels
        // are kept, 18 in total.
        GuideImport guideImport({{"one", "1", {}, {}, 0}, {"two", "2", {}, {}, 0}, {"three", "3", {}, {}, 0}},
                                {base + 86400}, path);
        guideImport.beginSource(0);
        QVERIFY(guideImport.feed(xml));
        QVERIFY(guideImport.endSource());
        QVERIFY(guideImport.commit());
        m_whole = readAll(path);
        // Where the texts end and the checked tables begin (the header's fourth 64-bit field).
        std::memcpy(&m_tablesOffset, m_whole.constData() + 32, 8);
        // The garbling test divides the file at this offset, so it must lie after the 64-byte
        // header and inside the file.
        QVERIFY(m_tablesOffset > 64 && m_tablesOffset < m_whole.size());
    }

    void wholeFile() {
        const std::unique_ptr<GuideFile> guide = GuideFile::open(m_dir.filePath(QStringLiteral("whole.bin")));
        QVERIFY(guide);
        QCOMPARE(guide->channelCount(), 3);
        QCOMPARE(guide->programmeCount(), 18);
        const QList<GuideProgramme> two = guide->programmes(u"two");
        QCOMPARE(two.size(), 6);
        // "T25" is channel 2, round 5: it starts 300 seconds after the base and ends at 360. The
        // guide times carry no zone and are read as UTC.
        QCOMPARE(two[5], (GuideProgramme{base + 5 * 60, base + 6 * 60, "T25", {}, QStringLiteral("Ünïcödé")}));
        QCOMPARE(guide->programmes(u"absent"), QList<GuideProgramme>());
        QCOMPARE(guide->sourceOf(u"three"), 0);
        // Source numbers start at 0, so an unknown channel needs -1.
        QCOMPARE(guide->sourceOf(u"absent"), -1);
    }

    void notAGuide_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("text") << QByteArray("<tv></tv>");
        QByteArray noise(4096, Qt::Uninitialized);
        // The fixed seed gives the same noise in each run, so a failure can be repeated.
        QRandomGenerator generator(7);
        for (char& c : noise)
            c = char(generator.bounded(256));
        QTest::newRow("noise") << noise;
        // The first 8 bytes are those of a real file, so the noise is met by whatever is checked
        // after them.
        QTest::newRow("magic then noise") << m_whole.first(8) + noise;
        QTest::newRow("header only") << m_whole.first(64);
        // The whole content is intact here; the surplus byte alone must make the file be refused,
        // so its size has to fit exactly.
        QTest::newRow("grown by a byte") << m_whole + '\0';
    }
    void notAGuide() {
        QFETCH(QByteArray, bytes);
        const QString path = m_dir.filePath(QStringLiteral("not-a-guide.bin"));
        writeAll(path, bytes);
        QVERIFY(!GuideFile::open(path));
        QVERIFY(!GuideFile::open(m_dir.filePath(QStringLiteral("missing.bin"))));
    }

    void everyCutOpensAsNoGuide() {
        const QString path = m_dir.filePath(QStringLiteral("cut.bin"));
        // Runs through each length from 0 up to one byte short of the whole, so a cut at any
        // border between parts is included.
        for (qsizetype length = 0; length < m_whole.size(); ++length) {
            writeAll(path, m_whole.first(length));
            QVERIFY2(!GuideFile::open(path), qPrintable(QString::number(length)));
        }
    }

    void everyGarbledByteIsSafe() {
        const QString path = m_dir.filePath(QStringLiteral("garbled.bin"));
        for (qsizetype at = 0; at < m_whole.size(); ++at) {
            // One flip changes the lowest bit, a small change to a number or letter; the other
            // changes the highest, which makes a number jump or breaks UTF-8. XOR with a non-zero
            // value always changes the byte.
            for (const char flip : {char(0x01), char(0x80)}) {
                QByteArray bytes = m_whole;
                bytes[at] = char(bytes[at] ^ flip);
                writeAll(path, bytes);
                const std::unique_ptr<GuideFile> guide = GuideFile::open(path);
                // The header and tables are checked; a garbled text reads as other text, or is left out.
                const bool checked = at < 64 || at >= m_tablesOffset;
                // Between the header and the tables both outcomes pass, open or refused; outside
                // that range the file must not open.
                QVERIFY2(!checked || !guide, qPrintable(QString::number(at)));
                // Damage to a text may lose programmes but must not add to the 18 of the whole
                // file.
                if (guide)
                    QVERIFY(readEverything(*guide) <= 18);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestGuideFile)
#include "test_guide_file.moc"
