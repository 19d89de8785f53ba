#include "core/codec/data_encode_repository.h"
#include "record_lines.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <stdexcept>

// Scrambled payloads from the portal: the decoder gives a value, no value or std::invalid_argument,
// never anything else. When the input is itself a JSON object or list, scrambling it with a split
// and filler taken from the input and decoding gives it back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const DataEncodeRepository codec;
    try {
        codec.customDecode(QString::fromUtf8(bytes));
    } catch (const std::invalid_argument&) {
    }

    if (size < 2)
        return 0;
    // The codec takes text: compare with the document of that text, not of the raw bytes, which
    // may hold bytes that are not UTF-8 (Qt's parser and the decoder then read different things).
    const QString json = QString::fromUtf8(bytes.mid(2));
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    if (document.isNull())
        return 0;
    const int split = 2 + data[0] % 42;
    const QString filler = DataEncodeRepository::alphabet.left(data[1] % 62);
    QString scrambled;
    try {
        scrambled = DataEncodeRepository::encodeWith(json, split, filler);
    } catch (const std::invalid_argument&) {
        return 0;
    }
    std::optional<QJsonValue> decoded;
    try {
        decoded = codec.customDecode(scrambled);
    } catch (const std::invalid_argument& error) {
        std::fprintf(stderr, "%s\n", error.what());
        RecordLines::expect(false, "a scrambled JSON text does not decode");
    }
    RecordLines::expect(decoded.has_value(), "a scrambled JSON text decodes to no value");
    const QJsonValue expected =
        document.isArray() ? QJsonValue(document.array()) : QJsonValue(document.object());
    RecordLines::expect(*decoded == expected, "a scrambled JSON text decodes to another value");
    return 0;
}
