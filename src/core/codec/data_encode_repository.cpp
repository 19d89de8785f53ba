/*
 * Hides a JSON text by cutting its Base64 form in two, putting random filler between the parts and
 * appending two marker characters that tell where the cut is and how long the filler is.
 * customEncode draws the random parts and leaves the assembly to encodeWith, while customDecode
 * reads the markers from the end and undoes the steps. Both directions depend on the same alphabet
 * order and markerOffset.
 */
#include "core/codec/data_encode_repository.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <stdexcept>

// Published in docs/portal-protocol.md; a compatible portal must use exactly this order.
const QString DataEncodeRepository::alphabet =
    QStringLiteral("CwgndQz1eIBMxc0LJsmtS2qf7aH4OXDopUPvZTY6WhVRKjkE5FGlru9yNbiA83");

namespace {

// Not a secret: a fast generator is enough for split positions and filler.
int draw(int bound) {
    return int(QRandomGenerator::global()->bounded(bound));
}

} // namespace

QString DataEncodeRepository::customEncode(const QString& text) const {
    // The split falls in 2 to 43 and the filler length in 0 to 61. Text of 31 or more UTF-8 bytes
    // has at least 44 Base64 characters and so fits each possible split; a shorter one can make
    // encodeWith throw, depending on the draw.
    const int split = draw(42) + 2;
    const int fillerLength = draw(62);
    return encodeWith(text, split, randomString(fillerLength));
}

QString DataEncodeRepository::encodeWith(const QString& text, int splitPosition, const QString& filler) {
    // These limits keep both markers inside the 62 characters: the highest split marker is 43 + 15
    // = 58 and the highest filler marker is 61.
    if (splitPosition < 2 || splitPosition > 43 || filler.size() > 61)
        throw std::invalid_argument("split position or filler length out of range");
    const QString base64 = QString::fromLatin1(text.toUtf8().toBase64());
    // The tail after the split must not be empty: the decoder reads an empty one as no value.
    if (base64.size() <= splitPosition)
        throw std::invalid_argument("payload not longer than the split position");
    // For "{}" the Base64 is "e30="; with split 2 and filler "abc" the result is "e3" + "abc" +
    // "0=" + "s" (position 17) + "n" (position 3).
    return base64.left(splitPosition) + filler + base64.mid(splitPosition) +
           alphabet.at(splitPosition + markerOffset) + alphabet.at(filler.size());
}

std::optional<QJsonValue> DataEncodeRepository::customDecode(const QString& text) const {
    if (text.size() < 2)
        throw std::invalid_argument("scrambled text too short");
    const qsizetype splitMarker = alphabet.indexOf(text.at(text.size() - 2));
    const qsizetype fillerLength = alphabet.indexOf(text.at(text.size() - 1));
    if (splitMarker < 0 || fillerLength < 0)
        throw std::invalid_argument("marker outside the alphabet");
    // Undoes the offset: marker "s" at position 17 gives split 2. A marker at a position below 15
    // gives a negative split, which is refused below.
    const qsizetype split = splitMarker - markerOffset;
    const QString body = text.left(text.size() - 2);
    if (split < 0 || split + fillerLength > body.size())
        throw std::invalid_argument("marker positions outside the payload");

    const QString head = body.left(split);
    const QString tail = body.mid(split + fillerLength);
    if (head.isEmpty() || tail.isEmpty())
        return std::nullopt;

    const QString joined = head + tail;
    for (const QChar c : joined) {
        if (c.unicode() > 0x7f)
            throw std::invalid_argument("payload is not Base64");
    }
    auto decoded = QByteArray::fromBase64Encoding(joined.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        throw std::invalid_argument("payload is not Base64");

    // Stateless makes a UTF-8 sequence cut off at the end count as an error instead of being held
    // back for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString json = utf8.decode(*decoded);
    if (utf8.hasError())
        throw std::invalid_argument("payload is not UTF-8");

    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        throw std::invalid_argument("payload is not JSON");
    if (document.isArray())
        return QJsonValue(document.array());
    return QJsonValue(document.object());
}

QString DataEncodeRepository::randomString(int count) const {
    QString result;
    result.reserve(count);
    for (int i = 0; i < count; ++i)
        result.append(alphabet.at(draw(int(alphabet.size()))));
    return result;
}
