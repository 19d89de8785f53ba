/*
 * Builds multi-megabyte JSON lists out of small panel answers stored as fixtures and checks what
 * PanelRecords makes of them. A fixture loses its brackets, gains some odd elements and is
 * repeated until the text is big enough. The small and the big form are then read with the same
 * marks, flattened to string lists and compared copy by copy. A second test puts one malformed
 * piece into the middle of a big list and expects no result at all.
 */
#include "data/content/panel_records.h"

#include <QFile>
#include <QTest>

// Big lists are cut into runs and read quickly where they can be; the records must be exactly
// those of the plain document reading small lists get, and a defect anywhere must still fail
// the whole list.
namespace {

// A file that cannot be opened gives an empty array rather than a failure here, so it only shows
// in what the caller does with the content.
QByteArray fixture(const QString& path) {
    QFile file(QStringLiteral(VEXORA_FIXTURES_DIR "/realworld/xtream/") + path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The elements of a small list, without its brackets.
QByteArray elementsOf(const QByteArray& list) {
    // Trims twice, so that white space outside and inside the brackets goes: " [ 1, 2 ]\n" becomes
    // "1, 2". The content is not parsed; the first and last characters are simply cut off.
    const QByteArray trimmed = list.trimmed();
    return trimmed.mid(1, trimmed.size() - 2).trimmed();
}

// `elements` (a list's inside) repeated until the list is well past one run.
QByteArray bigList(const QByteArray& elements, int* copies) {
    // `copies` counts how often the elements went in, which is the factor between the record
    // counts of the small and the big list.
    QByteArray big = "[";
    *copies = 0;
    // The size is tested before each copy, so the text ends at the first whole copy that reaches 2
    // MiB and no element is cut.
    while (big.size() < 2 * 1024 * 1024) {
        // The separator goes before every copy but the first, which leaves no trailing comma
        // before the closing bracket.
        if (*copies > 0)
            big += ",\n";
        big += elements;
        ++*copies;
    }
    return big + "]";
}

// Flattens a record to text so that two records compare by value and not by pointer. A field left
// out here could differ between both readings unnoticed, so a new model field belongs in this list
// too.
QStringList describe(const std::shared_ptr<ContentModel>& m) {
    return {m->id,
            m->categoryId,
            m->title,
            m->icon,
            m->rating,
            m->extension,
            m->added,
            m->trailer,
            m->tmdb,
            QString::number(m->liked),
            QString::number(m->watched),
            QString::number(m->progress)};
}

QStringList describe(const std::shared_ptr<ChannelModel>& m) {
    return {m->id,
            m->title,
            m->icon,
            m->extension,
            QString::number(m->tvArchived),
            m->categoryId,
            m->m3uUrl,
            QString::number(m->liked),
            QString::number(m->watched),
            m->number};
}

// Overload resolution picks the describe() for the record type, so contents and channels share
// this loop.
template <typename Records> QList<QStringList> describeAll(const Records& records) {
    QList<QStringList> result;
    for (const auto& record : records)
        result.append(describe(record));
    return result;
}

// Elements that are not in the quick form, and ones that do not convert, mixed into the lists.
const QByteArray oddElements =
    "{\"stream_id\":\"\\u0037\",\"series_id\":7,\"name\":\"Caf\xc3\xa9 \\\"7\\\"\","
    "\"stream_icon\":5,\"cover\":5},\n"
    "{\"stream_id\":8,\"series_id\":8,\"name\":\"Eight\",\"liked\":\"yes\"},\n"
    "{\"stream_id\":9,\"series_id\":9,\"name\":[1,{\"b\":2,\"a\":1}],\"rating\":1e2,"
    "\"tmdb\":12345678901234567890,\"tv_archive\":1.0,\"added\":\"\"},\n"
    "[1,2], \"text\", null";

} // namespace

class TestPanelRecords : public QObject {
    Q_OBJECT

private slots:
    void bigListsMatchSmallOnes_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("type");
        const int movie = int(ContentsType::movie);
        const int series = int(ContentsType::series);
        const int channel = int(ContentsType::channel);
        QTest::newRow("2018 vod") << "tellytv-go.xtream-codes/hellraiser/get_vod_streams.json" << movie;
        QTest::newRow("2018 series") << "tellytv-go.xtream-codes/hellraiser/get_series.json" << series;
        QTest::newRow("2018 live") << "tellytv-go.xtream-codes/hellraiser/get_live_streams.json" << channel;
        QTest::newRow("vod") << "ektotv-xtream-api/get_vod_streams.json" << movie;
        QTest::newRow("vod nulls") << "ektotv-xtream-api/get_vod_streams.gonull-variant.json" << movie;
        QTest::newRow("series") << "ektotv-xtream-api/get_series.json" << series;
        QTest::newRow("live") << "ektotv-xtream-api/get_live_streams.json" << channel;
        QTest::newRow("strings vod") << "pauli2406-xtream_code_client/get_vod_streams.strings.json" << movie;
        QTest::newRow("strings series") << "pauli2406-xtream_code_client/get_series.strings.json" << series;
        QTest::newRow("strings live")
            << "pauli2406-xtream_code_client/get_live_streams.strings.json" << channel;
    }
    void bigListsMatchSmallOnes() {
        QFETCH(QString, file);
        QFETCH(int, type);
        // The odd elements become part of the small list as well, so the expected records include
        // whatever PanelRecords makes of them there.
        const QByteArray small = "[" + elementsOf(fixture(file)) + ",\n" + oddElements + "]";
        QVERIFY(small.size() > 100);
        int copies = 0;
        const QByteArray big = bigList(elementsOf(small), &copies);
        // The marks name ids 8 and 9, which the odd elements carry, so the marks must also reach
        // records outside the quick form.
        const ContentMarks marks{{"1", "8"}, {"9"}, {{"9", 0.5}}};
        QList<QStringList> expected;
        QList<QStringList> actual;
        if (ContentsType(type) == ContentsType::channel) {
            const auto one = PanelRecords::channels(small, marks);
            const auto all = PanelRecords::channels(big, marks);
            QVERIFY(one && all);
            expected = describeAll(*one);
            actual = describeAll(*all);
        } else {
            const auto one = PanelRecords::contents(small, ContentsType(type), marks);
            const auto all = PanelRecords::contents(big, ContentsType(type), marks);
            QVERIFY(one && all);
            expected = describeAll(*one);
            actual = describeAll(*all);
        }
        // With no expected records the size check would be 0 against 0 and the loop would compare
        // nothing.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(actual.size(), expected.size() * copies);
        // Every copy yields the same records in the same order: with 5 expected records, record 7
        // of the big list is compared with record 2.
        for (int i = 0; i < actual.size(); ++i)
            QCOMPARE(actual.at(i), expected.at(i % expected.size()));
    }

    // Each defect but the unterminated object ends in a comma that parts it from the next element.
    // That object stays open, so the next element stands where a member name is due.
    void defectFailsBigList_data() {
        QTest::addColumn<QByteArray>("defect");
        QTest::newRow("empty element") << QByteArray(" ,");
        QTest::newRow("bad utf-8 in an unread member") << QByteArray("{\"plot\":\"\xff\"},");
        QTest::newRow("bad number") << QByteArray("{\"num\":01},");
        QTest::newRow("unterminated object") << QByteArray("{\"num\":1,");
        QTest::newRow("stray closer") << QByteArray("{\"num\":1}},");
    }
    void defectFailsBigList() {
        QFETCH(QByteArray, defect);
        int copies = 0;
        const QByteArray elements = elementsOf(fixture("ektotv-xtream-api/get_vod_streams.json"));
        const QByteArray big = bigList(elements, &copies);
        // The intact list must be read first, so that the later failure can only come from the
        // inserted piece.
        QVERIFY(PanelRecords::contents(big, ContentsType::movie, {}));
        // The position just behind a "}," in the second half of the text, far from both ends.
        const qsizetype middle = big.indexOf("},", big.size() / 2) + 2;
        const QByteArray broken = big.left(middle) + defect + big.mid(middle);
        QVERIFY(!PanelRecords::contents(broken, ContentsType::movie, {}));
        QVERIFY(!PanelRecords::channels(broken, {}));
    }
};

QTEST_GUILESS_MAIN(TestPanelRecords)
#include "test_panel_records.moc"
