/*
 * Checks the codec from both sides: text it scrambles must decode to the same JSON, and text built
 * by hand must have exactly the expected layout. That layout is the Base64 of the JSON cut in two
 * at a split, filler between the parts, then two marker characters whose positions in the alphabet
 * give the split plus 15 and the filler length. Bad input ends in one of two ways, and the tests
 * keep them apart: an empty part gives no value, while text that cannot be decoded throws
 * std::invalid_argument.
 */
#include "core/codec/data_encode_repository.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>
#include <stdexcept>

class TestPayloadCodec : public QObject {
    Q_OBJECT

private:
    DataEncodeRepository m_codec;

    static QString b64(const QByteArray& bytes) { return QString::fromLatin1(bytes.toBase64()); }
    // Writes a marker by hand, so the decoding tests do not depend on the encoder. The position
    // must lie within 0 to 61, which limits the split to 46 and the filler to 61 characters.
    static QChar at(int position) { return DataEncodeRepository::alphabet.at(position); }

private Q_SLOTS:
    void alphabetHoldsEveryLetterAndDigitOnce() {
        const QString& alphabet = DataEncodeRepository::alphabet;
        QCOMPARE(alphabet.size(), 62);
        // ASCII has exactly 62 letters and digits, so 62 distinct characters that pass the check
        // in the loop must be all of them. A repeated one would leave the set smaller than the
        // string.
        QSet<QChar> seen;
        for (const QChar c : alphabet) {
            QVERIFY2(c.isLetterOrNumber() && c.unicode() < 128, qPrintable(QString(c)));
            seen.insert(c);
        }
        QCOMPARE(seen.size(), 62);
    }

    void roundTrip_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("authenticate request")
            << R"({"app_device_id":"MDA6MUE6MkI6M0M6NEQ6NUU=","app_type":"Windows","version":"1.0.9"})";
        QTest::newRow("unicode and escapes")
            << QString::fromUtf8("{\"name\":\"\u00dcn\u00efc\u00f8d\u00e9 \u2013 \u0422\u0412 "
                                 "\U0001F4FA\",\"url\":\"http://a/b?c=d&e=\\\"f\\\"\"}");
        QTest::newRow("nested answer")
            << R"({"mac_address":"00:1a:2b:3c:4d:5e","windows":{"version":"1.1.0","link":""},"urls":[{"id":1,"name":"A","url":"http://x"}]})";
        QTest::newRow("array")
            << R"([{"id":"0","name":"Demo","url":"http://demo/list.m3u"},{"id":"7","url":"x"}])";
    }

    void roundTrip() {
        QFETCH(QString, json);
        const QJsonDocument expected = QJsonDocument::fromJson(json.toUtf8());
        QVERIFY(!expected.isNull());
        const QString first = m_codec.customEncode(json);
        // Two encodings almost never coincide: split, filler length and filler are all drawn.
        QString second = m_codec.customEncode(json);
        // An equal pair is possible by chance, so up to five more draws are made before equality
        // counts as a failure.
        for (int i = 0; i < 5 && second == first; ++i)
            second = m_codec.customEncode(json);
        QVERIFY(first != second);
        for (const QString& scrambled : {first, second}) {
            const std::optional<QJsonValue> value = m_codec.customDecode(scrambled);
            QVERIFY(value.has_value());
            const QJsonDocument actual =
                value->isArray() ? QJsonDocument(value->toArray()) : QJsonDocument(value->toObject());
            QCOMPARE(actual, expected);
        }
    }

    void layoutOfTheScrambledText_data() {
        QTest::addColumn<int>("split");
        QTest::addColumn<QString>("filler");
        QTest::newRow("no filler") << 2 << QString();
        QTest::newRow("short filler") << 17 << QStringLiteral("abc");
        // Reaches the end of the alphabet: 61 filler characters need the marker at position 61,
        // the last one, and split 43 gives position 58. The Base64 text has 80 characters, so both
        // parts stay filled.
        QTest::newRow("longest") << 43 << QString(61, QLatin1Char('Z'));
    }

    void layoutOfTheScrambledText() {
        QFETCH(int, split);
        QFETCH(QString, filler);
        const QString json = R"({"parent_control":"9263","mac_address":"00:1a:2b:3c:4d:5e"})";
        const QString base64 = b64(json.toUtf8());
        const QString scrambled = DataEncodeRepository::encodeWith(json, split, filler);
        QCOMPARE(scrambled,
                 base64.left(split) + filler + base64.mid(split) + at(split + 15) + at(filler.size()));
        if (filler.isEmpty())
            QCOMPARE(scrambled.back(), DataEncodeRepository::alphabet.front());
        QCOMPARE(m_codec.customDecode(scrambled)->toObject(),
                 QJsonDocument::fromJson(json.toUtf8()).object());
    }

    // A split at the very end would leave an empty tail, which decodes to no value.
    void encodeRefusesTextsNotLongerThanTheSplit_data() {
        QTest::addColumn<int>("split");
        QTest::newRow("shorter") << 10;
        QTest::newRow("as long") << 4;
    }

    void encodeRefusesTextsNotLongerThanTheSplit() {
        QFETCH(int, split);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                                 DataEncodeRepository::encodeWith(QStringLiteral("{}"), split, {}));
        // "{}" is "e30=" in Base64, 4 characters long. Split 3 is therefore the largest one
        // accepted: it leaves "=" as the tail, while split 4 would leave nothing.
        QCOMPARE(m_codec.customDecode(DataEncodeRepository::encodeWith(QStringLiteral("{}"), 3, {}))->toObject(),
                 QJsonObject());
    }

    void randomStringDrawsFromTheAlphabet() {
        const QString text = m_codec.randomString(500);
        QCOMPARE(text.size(), 500);
        for (const QChar c : text)
            QVERIFY(DataEncodeRepository::alphabet.contains(c));
        QCOMPARE(m_codec.randomString(0), QString());
    }

    void emptyHeadOrTailIsNoValue_data() {
        QTest::addColumn<QString>("scrambled");
        const QString base64 = b64("{}"); // 4 characters
        QTest::newRow("empty tail") << base64 + at(4 + 15) + at(0);
        // Split 2 and filler length 2 read "e3" as the head and "0=" as filler, so nothing is left
        // for the tail although the split itself lies inside the text.
        QTest::newRow("filler swallows the tail") << base64 + at(2 + 15) + at(2);
    }

    void emptyHeadOrTailIsNoValue() {
        QFETCH(QString, scrambled);
        QCOMPARE(m_codec.customDecode(scrambled), std::nullopt);
    }

    void undecodableTextsThrow_data() {
        QTest::addColumn<QString>("scrambled");
        const QString valid = DataEncodeRepository::encodeWith(R"({"device_key":"123456","urls":[]})", 5,
                                                               QStringLiteral("xyz"));
        // Drops the two markers but keeps the 47 characters before them, 44 of Base64 and 3 of
        // filler, so that the rows below can put wrong markers on a sound body.
        const QString body = valid.left(valid.size() - 2);
        QTest::newRow("empty") << QString();
        QTest::newRow("one character") << QStringLiteral("C");
        QTest::newRow("markers outside the alphabet") << body + QStringLiteral("!?");
        QTest::newRow("last marker outside the alphabet") << body + at(20) + QLatin1Char('_');
        // Position 3 less the offset 15 gives split -12. In the next row split 5 is fine, but 5 +
        // 61 runs past the 47 characters of the body.
        QTest::newRow("split before the offset") << body + at(3) + at(3);
        QTest::newRow("filler beyond the body") << body + at(20) + at(61);
        QTest::newRow("split beyond the body") << b64("{}") + at(40) + at(0);
        // From here on the markers are valid, with split 2 or 5 and no filler, so each row gets
        // past the layout and fails at a later stage: Base64, UTF-8 or JSON.
        QTest::newRow("not Base64") << QStringLiteral("e3*iYSI6MX0=") + at(17) + at(0);
        QTest::newRow("not UTF-8") << b64(QByteArray("\xff\xfe\xfd\xfc\xfb\xfa", 6)) + at(17) + at(0);
        QTest::newRow("not JSON") << b64("this is not a JSON text at all") + at(20) + at(0);
        QTest::newRow("truncated JSON") << b64("{\"device_key\":\"1234") + at(20) + at(0);
    }

    void undecodableTextsThrow() {
        QFETCH(QString, scrambled);
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, m_codec.customDecode(scrambled));
    }
};

QTEST_GUILESS_MAIN(TestPayloadCodec)
#include "test_payload_codec.moc"
