/*
 * Checks that a large JSON list may be cut into runs and parsed piece by piece. Each body is
 * parsed whole and then split at three chunk sizes; the runs are wrapped as lists, parsed and
 * joined again. Joined elements and validity must equal those of the whole parse. A body that
 * split() declines is parsed as one piece, so declining is a correct answer for broken texts.
 */
#include "data/content/json_list_chunks.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// Parsing the pieces must tell exactly what parsing the whole tells: the same elements in the
// same order, or a failure for every text the whole parse rejects.
class TestJsonListChunks : public QObject {
    Q_OBJECT

private slots:
    void matchesWholeParse_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("runs"); // when cut after every element; 0: parsed whole
        // Commas and brackets inside strings must not cut: "x,]}" belongs to the second element
        // and the escaped quote keeps the third string open, which gives 3 runs.
        QTest::newRow("objects") << QByteArray("[{\"a\":1},{\"b\":[1,2,{\"c\":\"x,]}\"}]},\"s\\\"],\"]") << 3;
        QTest::newRow("bom and spaces") << QByteArray("\xef\xbb\xbf \n[1 , 2\t,\r\n3]\r\n") << 3;
        QTest::newRow("escaped backslash") << QByteArray("[\"a\\\\\",\",b\",{\"k\\\"}\":\"]\"}]") << 3;
        // The string holds an escaped backslash and then an escaped quote, so it closes only after
        // "],", leaving two elements.
        QTest::newRow("escaped quote after backslash") << QByteArray("[\"x\\\\\\\"],\",2]") << 2;
        QTest::newRow("unicode") << QByteArray("[\"h\xc3\xa9\",\"\\u00e9,\"]") << 2;
        QTest::newRow("empty") << QByteArray("[ ]") << 0;
        QTest::newRow("trailing comma") << QByteArray("[1,2,]") << 0;
        QTest::newRow("empty element") << QByteArray("[1, ,2]") << 0;
        QTest::newRow("leading comma") << QByteArray("[,1,2]") << 0;
        QTest::newRow("garbage after") << QByteArray("[1,2] x") << 0;
        QTest::newRow("two lists") << QByteArray("[1,2][3]") << 0;
        QTest::newRow("unterminated") << QByteArray("[1,2") << 0;
        QTest::newRow("unterminated string") << QByteArray("[\"a,1,2]") << 0;
        QTest::newRow("backslash at end") << QByteArray("[1,\"a\\") << 0;
        QTest::newRow("closes too often") << QByteArray(R"([1,{"a":2]],3])") << 0;
        QTest::newRow("wrong closer") << QByteArray("[1},2]") << 0;
        QTest::newRow("object") << QByteArray(R"({"a":[1,2]})") << 0;
        // The cut looks at structure, not at values: three runs come out, and the failure shows
        // when the run holding "tru" is parsed.
        QTest::newRow("bad element") << QByteArray("[1,tru,3]") << 3;
        QTest::newRow("bad utf-8") << QByteArray("[1,\"\xff\",3]") << 3;
        QTest::newRow("not json") << QByteArray("<html>Bad gateway</html>") << 0;
        QTest::newRow("nothing") << QByteArray() << 0;
    }
    void matchesWholeParse() {
        QFETCH(QByteArray, body);
        QFETCH(int, runs);
        QJsonParseError error;
        const QJsonDocument whole = QJsonDocument::fromJson(body, &error);
        const bool wholeValid = error.error == QJsonParseError::NoError && whole.isArray();
        // Size 0 cuts after every element, 4 groups a few bytes together, and one mebibyte is
        // larger than each body in the table.
        for (const qsizetype chunkBytes : {qsizetype(0), qsizetype(4), qsizetype(1) << 20}) {
            const auto split = JsonListChunks::split(body, chunkBytes);
            if (chunkBytes == 0)
                QCOMPARE(split ? split->size() : 0, runs);
            // Without a split the body itself is the only piece, so the comparison below holds for
            // declined texts too.
            QList<QByteArray> pieces{body};
            if (split) {
                pieces.clear();
                for (const QByteArrayView run : *split)
                    pieces.append(JsonListChunks::asList(run));
            }
            QJsonArray joined;
            bool valid = true;
            for (const QByteArray& piece : pieces) {
                const QJsonDocument part = QJsonDocument::fromJson(piece, &error);
                // One bad piece makes the whole list invalid, and later good pieces cannot undo
                // that.
                valid = valid && error.error == QJsonParseError::NoError && part.isArray();
                for (const QJsonValue& element : part.array())
                    joined.append(element);
            }
            QCOMPARE(valid, wholeValid);
            if (valid)
                QCOMPARE(joined, whole.array());
        }
    }
};

QTEST_GUILESS_MAIN(TestJsonListChunks)
#include "test_json_list_chunks.moc"
