// Reading guides: times in every shape guides write, compressed streams whole, cut and damaged,
// and the XML reader over what real guides contain, fed in pieces of any size.
#include "data/guide/guide_stream_decoder.h"
#include "data/guide/xmltv_reader.h"
#include "data/guide/xmltv_time.h"

#include <QTest>

#include <lzma.h>
#include <zlib.h>

namespace {

constexpr qint64 base = 1705348800; // 2024-01-15 20:00:00 UTC

// Compresses in a single deflate call, which works because deflateBound gives room for the whole
// result before it starts. The result is one complete gzip member, so the table can join several
// of them or cut one.
QByteArray gzipped(const QByteArray& text) {
    z_stream stream{};
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own
    // zlib wrapper.
    deflateInit2(&stream, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&stream, uLong(text.size()))), Qt::Uninitialized);
    // Without ZLIB_CONST, next_in is a pointer to non-const, hence the cast; deflate only reads
    // the input.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    deflate(&stream, Z_FINISH);
    // The bound is an upper limit. The unused tail must go, or it would look like garbage after
    // the gzip data.
    out.resize(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return out;
}

QByteArray xzed(const QByteArray& text) {
    QByteArray out(int(lzma_stream_buffer_bound(size_t(text.size()))), Qt::Uninitialized);
    // The encoder uses this as the position to write at and moves it forward, so it has to start
    // at 0 and ends as the compressed size.
    size_t written = 0;
    lzma_easy_buffer_encode(6, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const uint8_t*>(text.data()),
                            size_t(text.size()), reinterpret_cast<uint8_t*>(out.data()), &written, size_t(out.size()));
    out.resize(qsizetype(written));
    return out;
}

struct Decoded {
    QByteArray text;
    bool ok = false;
    QString error;
    GuideStreamDecoder::Format format = GuideStreamDecoder::Format::Unknown;
};

// Feeds the bytes in pieces of pieceSize, the last one shorter: 10 bytes by 7 go in as 7 and 3.
// pieceSize must be above zero, or the loop would never advance. Text delivered before a failure
// stays in the result, so a test can compare it even when ok is false.
Decoded decode(const QByteArray& bytes, qsizetype pieceSize) {
    Decoded result;
    // The callback appends to result by reference, so result is declared before the decoder and
    // outlives it.
    GuideStreamDecoder decoder([&result](QByteArrayView xml) {
        result.text.append(xml);
        return true;
    });
    bool ok = true;
    for (qsizetype at = 0; ok && at < bytes.size(); at += pieceSize)
        ok = decoder.feed(QByteArrayView(bytes).sliced(at, std::min(pieceSize, bytes.size() - at)));
    // finish() runs only if each feed succeeded. It is needed because a stream that merely stops
    // early can be told from a whole one only at the end of the input.
    result.ok = ok && decoder.finish();
    result.error = decoder.error();
    result.format = decoder.format();
    return result;
}

// Everything a reader reports, as text, so a table can say what it expects.
class Recorder final : public XmltvReader::Handler {
public:
    void channel(const XmltvReader::Channel& channel) override {
        lines << QStringLiteral("channel %1 [%2]").arg(QString::fromUtf8(channel.id),
                                                       QString::fromUtf8(channel.displayNames.join('|')));
    }
    // Declines programmes of the channel "skipped"; the row for that channel expects no line from
    // programme() afterwards.
    bool programmeStarts(const XmltvReader::Programme& programme) override {
        return programme.channel != "skipped";
    }
    void programme(const XmltvReader::Programme& programme) override {
        // All seven values go into one arg() call, which replaces the markers in a single pass, so
        // a title that itself contains "%1" is not expanded again. A programme without a stop
        // reads like "programme c 3-(none) [Erst||Eins]", the empty middle field being its missing
        // sub-title.
        lines << QStringLiteral("programme %1 %2-%3%4 [%5|%6|%7]")
                     .arg(QString::fromUtf8(programme.channel), QString::fromUtf8(programme.start),
                          QString::fromUtf8(programme.stop), programme.hasStop ? QString() : QStringLiteral("(none)"),
                          QString::fromUtf8(programme.title), QString::fromUtf8(programme.subTitle),
                          QString::fromUtf8(programme.description));
    }
    QStringList lines;
};

struct Read {
    QStringList lines;
    bool ok;
    QString error;
};

// Same feeding loop as decode(), for the XML reader. Empty input skips the loop and goes straight
// to finish(), which then has to report the error.
Read read(const QByteArray& xml, qsizetype pieceSize) {
    Recorder recorder;
    XmltvReader reader(recorder);
    bool ok = true;
    for (qsizetype at = 0; ok && at < xml.size(); at += pieceSize)
        ok = reader.feed(QByteArrayView(xml).sliced(at, std::min(pieceSize, xml.size() - at)));
    ok = ok && reader.finish();
    // The recorded lines are returned on failure too, since the broken and cut rows check what was
    // reported before the error.
    return {recorder.lines, ok, reader.error()};
}

} // namespace

// Qt Test pairs each slot with the one of the same name plus "_data" and runs it once per row
// added there, so the two must be renamed together. QFETCH looks columns up by name and type, so
// those must match as well.
class TestGuideReading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void times_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<qint64>("epoch"); // -1: not a time
        QTest::newRow("14 digits, no zone") << QByteArray("20240115200000") << base;
        QTest::newRow("12 digits") << QByteArray("202401152000") << base;
        QTest::newRow("seconds") << QByteArray("20240115200030 +0000") << base + 30;
        // The offset is how far local time is ahead of UTC, so it is subtracted: 20:00 at +0300 is
        // 17:00 UTC, base - 10800.
        QTest::newRow("+0300") << QByteArray("20240115200000 +0300") << base - 3 * 3600;
        QTest::newRow("+0300 no space") << QByteArray("20240115200000+0300") << base - 3 * 3600;
        QTest::newRow("12 digits +0200 no space") << QByteArray("202401152000+0200") << base - 2 * 3600;
        QTest::newRow("-0500") << QByteArray("20240115200000 -0500") << base + 5 * 3600;
        QTest::newRow("+05:30") << QByteArray("20240115200000 +05:30") << base - 19800;
        QTest::newRow("+5:30") << QByteArray("20240115200000 +5:30") << base - 19800;
        // With three digits the last two are minutes: 5 * 3600 + 30 * 60 = 19800, the same as
        // +05:30. Two digits, as in the next row, are hours alone.
        QTest::newRow("+530") << QByteArray("20240115200000 +530") << base - 19800;
        QTest::newRow("+05") << QByteArray("20240115200000 +05") << base - 5 * 3600;
        QTest::newRow("Z") << QByteArray("20240115200000 Z") << base;
        QTest::newRow("ISO with space") << QByteArray("2024-01-15 20:00:00 +0100") << base - 3600;
        QTest::newRow("ISO T colon offset") << QByteArray("2024-01-15T20:00:00+01:00") << base - 3600;
        QTest::newRow("ISO Z") << QByteArray("2024-01-15T20:00:00Z") << base;
        QTest::newRow("ISO minutes") << QByteArray("2024-01-15T20:00") << base;
        QTest::newRow("surrounding blanks") << QByteArray("  20240115200000 +0000 ") << base;
        // 2000 is a leap year although it is divisible by 100, because it is also divisible by
        // 400.
        QTest::newRow("leap day") << QByteArray("20000229235900") << qint64(951868740);
        // Minutes ahead of UTC, negative to the west: EST is -300, so its row expects base +
        // 18000. Lower case counts the same as upper, and an unknown name such as XYZ is read as
        // UTC.
        const QList<QPair<const char*, int>> zones{
            {"UTC", 0},     {"GMT", 0},     {"BST", 60},    {"CET", 60},    {"CEST", 120}, {"EET", 120},
            {"EEST", 180},  {"WET", 0},     {"WEST", 60},   {"EST", -300},  {"EDT", -240}, {"CST", -360},
            {"CDT", -300},  {"MST", -420},  {"MDT", -360},  {"PST", -480},  {"PDT", -420}, {"MSK", 180},
            {"cet", 60},    {"XYZ", 0}};
        for (const auto& [name, minutes] : zones) {
            QTest::addRow("zone %s", name) << QByteArray("20240115200000 ") + name << base - qint64(minutes) * 60;
        }
        // Each entry breaks one rule: too few digits, 13 digits, month 13, hour 25, an offset of
        // 25 hours, a sign without digits, a one-digit minute after the colon, a date without a
        // time, or a wrong separator.
        for (const char* bad : {"", "2024", "2024011520", "2024011520000", "20241315200000", "20240115250000",
                                "20240115200000 +2500", "20240115200000 +", "20240115200000 +03:0", "garbage",
                                "2024-01-15", "20240115200000 +03x0", "2024-01-15X20:00"}) {
            QTest::addRow("bad '%s'", bad) << QByteArray(bad) << qint64(-1);
        }
    }
    void times() {
        QFETCH(QByteArray, text);
        QFETCH(qint64, epoch);
        const std::optional<qint64> parsed = XmltvTime::parse(text);
        // A negative epoch marks a row that must not parse, so this table can't expect times
        // before 1970.
        if (epoch < 0)
            QVERIFY2(!parsed, qPrintable(QString::number(parsed.value_or(0))));
        else
            QCOMPARE(parsed.value_or(-1), epoch);
    }

    void decoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("format");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("error"); // part of the reason; empty when it decodes whole
        QByteArray text;
        // Makes over 200,000 bytes of text, so even the 4096-byte pieces split the plain input
        // many times. The changing numbers keep the lines from being identical.
        for (int i = 0; i < 4000; ++i)
            text += "<programme start=\"" + QByteArray::number(i) + "\"><title>Film " + QByteArray::number(i * 7) +
                    "</title></programme>\n";
        const QByteArray gz = gzipped(text);
        const QByteArray xz = xzed(text);
        const auto plain = int(GuideStreamDecoder::Format::Plain);
        const auto gzip = int(GuideStreamDecoder::Format::Gzip);
        const auto xzFormat = int(GuideStreamDecoder::Format::Xz);
        QTest::newRow("plain") << text << plain << text << QString();
        QTest::newRow("short plain") << QByteArray("<tv/>") << plain << QByteArray("<tv/>") << QString();
        QTest::newRow("gzip") << gz << gzip << text << QString();
        // A gzip file may hold several members one after another; their texts must come out
        // joined, in order.
        QTest::newRow("gzip members") << gz + gzipped("<more/>") + gzipped("!") << gzip << text + "<more/>!"
                                      << QString();
        QTest::newRow("gzip cut") << gz.first(gz.size() / 2) << gzip << QByteArray() << "truncated";
        // The gzip trailer is 8 bytes, checksum and length. Without its last 3 the compressed text
        // is all there, yet the stream must still count as truncated.
        QTest::newRow("gzip cut in trailer") << gz.first(gz.size() - 3) << gzip << QByteArray() << "truncated";
        QByteArray damaged = gz;
        // Starting at byte 20 leaves the 10-byte gzip header intact, so the format is still
        // recognised and the damage falls in the compressed data. XOR with a nonzero value changes
        // each byte it touches.
        for (qsizetype i = 20; i < 60; ++i)
            damaged[i] = char(damaged[i] ^ 0x5a);
        QTest::newRow("gzip corrupt") << damaged << gzip << QByteArray() << "corrupt gzip";
        // Fails, but expects the text as well: what came before the garbage must have been
        // delivered correctly.
        QTest::newRow("gzip then garbage") << gz + "garbage" << gzip << text << "after the gzip data";
        QTest::newRow("xz") << xz << xzFormat << text << QString();
        QTest::newRow("xz cut") << xz.first(xz.size() / 2) << xzFormat << QByteArray() << "truncated";
        QByteArray damagedXz = xz;
        // The xz stream header takes 12 bytes, so damage from byte 40 on leaves the format
        // recognisable.
        for (qsizetype i = 40; i < 80; ++i)
            damagedXz[i] = char(damagedXz[i] ^ 0x5a);
        QTest::newRow("xz corrupt") << damagedXz << xzFormat << QByteArray() << "corrupt xz";
        // Named like a compressed file, but the bytes say plain text.
        QTest::newRow("gzip magic not at start") << QByteArray(" ") + gz.first(10) << plain
                                                 << QByteArray(" ") + gz.first(10) << QString();
    }
    void decoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, format);
        QFETCH(QByteArray, text);
        QFETCH(QString, error);
        // One-byte pieces split even the leading bytes that identify the format; the last size
        // hands over everything in one feed.
        for (const qsizetype pieceSize : {qsizetype(1), qsizetype(7), qsizetype(4096), bytes.size() + 1}) {
            const Decoded decoded = decode(bytes, pieceSize);
            QCOMPARE(int(decoded.format), format);
            QCOMPARE(decoded.ok, error.isEmpty());
            QVERIFY2(decoded.error.contains(error), qPrintable(decoded.error));
            // Compares only the part both texts have, since a failing stream may stop early.
            // Failing rows with no expected text skip this. For rows that succeed, the size check
            // below turns the matching prefix into full equality.
            if (error.isEmpty() || !text.isEmpty())
                QCOMPARE(decoded.text.first(std::min(decoded.text.size(), text.size())),
                         text.first(std::min(decoded.text.size(), text.size())));
            if (error.isEmpty())
                QCOMPARE(decoded.text.size(), text.size());
        }
    }

    void reading_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("error"); // part of the reason; empty when read whole
        // The entity value and its declaration each contain a ">" before the one that ends the
        // DOCTYPE. Stopping at the first would leave the rest as text outside the root element.
        const QByteArray prologue = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                    "<!DOCTYPE tv SYSTEM \"xmltv.dtd\" [ <!ENTITY x \"<y>\"> ]>\n";
        // Covers named, decimal and hexadecimal references, in an attribute as well as in text.
        // Markup inside the CDATA stays literal, and the text after it joins the same description.
        QTest::newRow("entities and CDATA")
            << prologue + "<tv><programme start=\"1\" stop=\"2\" channel=\"a&amp;b\">"
                          "<title lang=\"en\">Tom &amp; Jerry &lt;3&gt; caf&#233; d&#xE9;j&#x00E0; &quot;q&apos;</title>"
                          "<desc><![CDATA[<b>bold</b> & raw]]> and &amp; more</desc></programme></tv>"
            << QStringList{QStringLiteral("programme a&b 1-2 [Tom & Jerry <3> café déjà \"q'||<b>bold</b> & raw and & more]")}
            << QString();
        // Lines are expected in document order, so the programme comes before the channel it
        // belongs to.
        QTest::newRow("attributes in any order and quote")
            << QByteArray("<tv><programme channel='c' stop = \"9\" start='8'><title>T</title></programme>"
                          "<channel id='c'><display-name>One</display-name><icon src=\"x\"/>"
                          "<display-name lang=\"fr\">Un</display-name></channel></tv>")
            << QStringList{QStringLiteral("programme c 8-9 [T||]"), QStringLiteral("channel c [One|Un]")} << QString();
        // Only direct children of the programme count: the title inside credits is ignored, as is
        // the programme inside the unknown element. The first title and description win whatever
        // their language, and blanks around "Eins" are trimmed.
        QTest::newRow("comments, unknown elements, first language kept")
            << QByteArray("<tv><!-- a <programme> in a comment --><unknown><programme start=\"0\" channel=\"z\"/></unknown>"
                          "<programme start=\"3\" channel=\"c\"><title lang=\"de\">Erst</title><title lang=\"en\">First</title>"
                          "<sub-title/><desc lang=\"de\">  Eins  </desc><desc>One</desc><credits><title>no</title></credits>"
                          "<category>x</category><?pi data?></programme></tv>")
            << QStringList{QStringLiteral("programme c 3-(none) [Erst||Eins]")} << QString();
        QTest::newRow("skipped programme keeps no texts")
            << QByteArray("<tv><programme start=\"1\" channel=\"skipped\"><title>A</title></programme></tv>")
            << QStringList() << QString();
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf<tv></tv>") << QStringList() << QString();
        QTest::newRow("broken midway")
            << QByteArray("<tv>\n<programme start=\"1\" channel=\"c\"><title>Kept</title></programme>\n"
                          "<programme start=\"2\" channel=\"c\"><title>Lost</desc></programme></tv>")
            << QStringList{QStringLiteral("programme c 1-(none) [Kept||]")} << QStringLiteral("line 3, byte 114");
        QTest::newRow("cut short")
            << QByteArray("<tv><programme start=\"1\" channel=\"c\"><title>Kept</title></programme><programme start")
            << QStringList{QStringLiteral("programme c 1-(none) [Kept||]")} << QStringLiteral("truncated");
        // The channel is complete and is reported; the missing root end tag can be noticed only
        // when the input ends.
        QTest::newRow("unclosed root") << QByteArray("<tv><channel id=\"c\"></channel>")
                                       << QStringList{QStringLiteral("channel c []")} << QStringLiteral("truncated");
        QTest::newRow("not a guide") << QByteArray("<html><body>Not found</body></html>") << QStringList()
                                     << QStringLiteral("not an XMLTV guide");
        // The length is given because the literal holds zero bytes, and without it the array would
        // end at the first one.
        QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10) << QStringList()
                                << QStringLiteral("text outside the root element");
        QTest::newRow("empty") << QByteArray() << QStringList() << QStringLiteral("not an XMLTV guide");
        QTest::newRow("bad attributes") << QByteArray("<tv><programme start=1 channel=\"c\"></programme></tv>")
                                        << QStringList() << QStringLiteral("malformed attributes");
        // One line of a whole guide, as some generators write it.
        QByteArray longLine = "<tv>";
        QStringList many;
        for (int i = 0; i < 3000; ++i) {
            longLine += "<programme start=\"" + QByteArray::number(i) + "\" channel=\"c\"><title>P" +
                        QByteArray::number(i) + "</title></programme>";
            // One arg() fills both %1 markers, so 7 gives "programme c 7-(none) [P7||]".
            many << QStringLiteral("programme c %1-(none) [P%1||]").arg(i);
        }
        QTest::newRow("one long line") << longLine + "</tv>" << many << QString();
    }
    void reading() {
        QFETCH(QByteArray, xml);
        QFETCH(QStringList, lines);
        QFETCH(QString, error);
        // Pieces may cut a tag, a reference, a CDATA or a multi-byte letter anywhere.
        for (const qsizetype pieceSize : {qsizetype(1), qsizetype(2), qsizetype(5), qsizetype(64), xml.size() + 1}) {
            // A fresh reader for each size, so nothing carries over. The size xml.size() + 1 stays
            // above zero for the empty row, which keeps the loop in read() valid.
            const Read result = read(xml, pieceSize);
            // Checked for failing rows too: where the input was cut into pieces must not change
            // what was reported before the error.
            QCOMPARE(result.lines, lines);
            QCOMPARE(result.ok, error.isEmpty());
            QVERIFY2(result.error.contains(error), qPrintable(result.error));
        }
    }
};

QTEST_GUILESS_MAIN(TestGuideReading)
#include "test_guide_reading.moc"
