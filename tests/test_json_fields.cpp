/*
 * Checks a quick JSON object reader against Qt's own parser. Each table row names a text and
 * whether the quick reader should take it; texts it takes are parsed a second time by
 * QJsonDocument, and compareReaders asks both results the same questions through JsonReader. A
 * second test does the same with elements cut from captured panel lists. The quick reader may
 * decline a text, but must never take one and answer differently from the document.
 */
#include "core/json/json_fields.h"
#include "core/json/json_reader.h"
#include "data/content/json_list_chunks.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

// Members read straight from the text must convert exactly as the same object parsed by
// QJsonDocument; texts the quick reader declines are left to the document.
namespace {

// Asked of each object besides its own keys, so that missing members and the empty key are
// compared as well. Some table rows hold these names with an unexpected type, such as a text under
// "liked".
const QStringList probes{"absent", "", "name", "stream_id", "liked"};

// Reads `text` quickly; true only when the reader takes the whole text.
bool readAll(const QByteArray& text, JsonFields& fields) {
    // read() moves p along the text. Success alone would also cover an object with something after
    // it, so p must have reached the end too.
    const char* p = text.constData();
    const char* const end = p + text.size();
    return fields.read(p, end) && p == end;
}

// Builds a fresh pair of readers for each key, so ok() speaks of that key's conversions alone. A
// failing QCOMPARE returns from this helper only, and the calling test runs on with the failure
// recorded.
void compareReaders(const QJsonObject& object, const JsonFields& fields) {
    QStringList keys = object.keys() + probes;
    for (const QString& keyText : keys) {
        // The view in the next line points into this array, so the array has to be a named local
        // that lives through the whole round.
        const QByteArray latin = keyText.toLatin1();
        const QLatin1StringView key(latin);
        JsonReader expected(object);
        JsonReader actual(fields);
        QCOMPARE(actual.textForm(key), expected.textForm(key));
        QCOMPARE(actual.textForm(key, "-"), expected.textForm(key, "-"));
        QCOMPARE(actual.title(key), expected.title(key));
        QCOMPARE(actual.text(key, "fallback"), expected.text(key, "fallback"));
        QCOMPARE(actual.flag(key), expected.flag(key));
        QCOMPARE(actual.number(key), expected.number(key));
        QCOMPARE(actual.ok(), expected.ok());
        const QJsonValue actualValue = actual.value(key);
        const QJsonValue expectedValue = expected.value(key);
        QCOMPARE(actualValue.type(), expectedValue.type());
        QCOMPARE(JsonReader::textForm(actualValue), JsonReader::textForm(expectedValue));
        QCOMPARE(actualValue.toDouble(), expectedValue.toDouble());
    }
}

} // namespace

class TestJsonFields : public QObject {
    Q_OBJECT

private slots:
    void sameAsDocument_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("quick"); // read by the quick reader rather than left to the document
        QTest::newRow("panel shapes")
            << QByteArray(
                   "{\"stream_id\":12,\"name\":\"A=B\",\"rating\":\"7.5\",\"r\":7.5,\"liked\":true,\"w\":"
                   "false,"
                   "\"n\":null,\"ids\":[1,\"2\",[],{}],\"o\":{\"a\":\"b\",\"c\":[null]}, \"s\" : \"\" }")
            << true;
        QTest::newRow("numbers") << QByteArray("{\"a\":1.0,\"b\":-0,\"c\":1e3,\"d\":12345678901234567890,"
                                               "\"e\":0.1,\"f\":-2.50,\"g\":1E-2}")
                                 << true;
        QTest::newRow("duplicates keep the last")
            << QByteArray("{\"name\":\"first\",\"x\":1,\"name\":\"second\"}") << true;
        QTest::newRow("empty") << QByteArray("{ }") << true;
        QTest::newRow("wrong types") << QByteArray("{\"liked\":\"yes\",\"name\":[1],\"stream_id\":{\"a\":1}}")
                                     << true;
        QTest::newRow("escapes") << QByteArray("{\"name\":\"a\\/b\\\\c\\\"d\\u00e9\\ud83d\\ude00\\q\\n\\t\"}")
                                 << true;
        QTest::newRow("escaped key") << QByteArray("{\"na\\u006de\":\"x\"}") << false;
        QTest::newRow("non-ascii") << QByteArray("{\"name\":\"caf\xc3\xa9 \xe6\x97\xa5\xf0\x9f\x98\x80\"}")
                                   << true;
        QTest::newRow("non-ascii key") << QByteArray("{\"n\xc3\xa4me\":1,\"name\":\"x\"}") << false;
        QTest::newRow("broken utf-8") << QByteArray("{\"name\":\"\xc3(\"}") << false;
        // The two bytes spell "/" (U+002F) in a longer form than needed, which UTF-8 forbids.
        QTest::newRow("overlong utf-8") << QByteArray("{\"name\":\"\xc0\xaf\"}") << false;
        // These three bytes would decode to U+D800, half of a surrogate pair and no character by
        // itself.
        QTest::newRow("surrogate in utf-8") << QByteArray("{\"name\":\"\xed\xa0\x80\"}") << false;
        QTest::newRow("short unicode escape") << QByteArray("{\"name\":\"\\u00g9\"}") << false;
        QTest::newRow("escaped non-ascii") << QByteArray("{\"name\":\"\\\xc3\xa9\"}") << false;
        QTest::newRow("control character") << QByteArray("{\"name\":\"a\tb\"}") << false;
        QTest::newRow("leading zero") << QByteArray("{\"a\":01}") << false;
        QTest::newRow("bare fraction") << QByteArray("{\"a\":.5}") << false;
        QTest::newRow("lone minus") << QByteArray("{\"a\":-}") << false;
        // The number is well-formed JSON, but lies beyond the largest double, about 1.8e308.
        QTest::newRow("huge exponent") << QByteArray("{\"a\":1e400}") << false;
        QTest::newRow("trailing comma") << QByteArray("{\"a\":1,}") << false;
        QTest::newRow("missing colon") << QByteArray("{\"a\" 1}") << false;
        QTest::newRow("bad literal") << QByteArray("{\"a\":nul}") << false;
        // Forty arrays inside one another are valid JSON; false here means that the quick reader
        // leaves them to the document, not that the text is wrong.
        QTest::newRow("deep") << QByteArray("{\"a\":" + QByteArray(40, '[') + QByteArray(40, ']') + "}")
                              << false;
    }
    void sameAsDocument() {
        QFETCH(QByteArray, text);
        QFETCH(bool, quick);
        JsonFields fields;
        QCOMPARE(readAll(text, fields), quick);
        // For a declined text the refusal is the whole expectation, and the fields are not looked
        // at.
        if (!quick)
            return;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(text, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        compareReaders(document.object(), fields);
    }

    // Every element of the captured panel lists that the quick reader takes.
    void realWorldLists() {
        QDir dir(QStringLiteral(VEXORA_FIXTURES_DIR "/realworld/xtream"));
        int quick = 0;
        for (const QString& path : dir.entryList({"*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
            for (const QFileInfo& info :
                 QDir(dir.filePath(path)).entryInfoList({"get_*.json"}, QDir::Files)) {
                QFile file(info.filePath());
                QVERIFY(file.open(QIODevice::ReadOnly));
                const QByteArray body = file.readAll();
                // A chunk size of 0 cuts after every element, so each run holds a single one.
                const auto runs = JsonListChunks::split(body, 0);
                if (!runs)
                    continue;
                for (const QByteArrayView run : *runs) {
                    // readAll demands that the object ends where the text ends, so blanks around
                    // the element have to go first.
                    const QByteArray element = run.trimmed().toByteArray();
                    JsonFields fields;
                    if (!readAll(element, fields))
                        continue;
                    ++quick;
                    // The element is wrapped into a list of one before parsing, which is why the
                    // object is taken from position 0.
                    const QJsonDocument document = QJsonDocument::fromJson(JsonListChunks::asList(element));
                    QVERIFY2(document.isArray(), qPrintable(info.fileName()));
                    compareReaders(document.array().at(0).toObject(), fields);
                }
            }
        }
        // Files that cannot be split and elements that are declined are passed over silently;
        // without this check the test could succeed having compared nothing.
        QVERIFY(quick > 0);
    }
};

QTEST_GUILESS_MAIN(TestJsonFields)
#include "test_json_fields.moc"
