/*
 * Decodes Base64 strictly and then reads the bytes as UTF-8, giving up at the first bad layer;
 * empty input yields an empty text, not nothing.
 */
#include "core/codec/base64_text.h"

#include <QByteArray>
#include <QStringDecoder>

std::optional<QString> Base64Text::decode(const QString& text) {
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    QStringDecoder toUtf16(QStringDecoder::Utf8);
    QString result = toUtf16(*decoded);
    if (toUtf16.hasError())
        return std::nullopt;
    return result;
}
