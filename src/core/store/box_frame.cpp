/*
 * Encodes box frames and decodes them again with bounds checks. Both public append methods go
 * through appendFrame, which lays out the bytes and closes the frame with a checksum of everything
 * before it. parse walks the same layout in reverse order of trust: length first, then checksum,
 * then key and value. There is no shared state, so a change to the layout has to be made in
 * appendFrame and parse together.
 */
#include "core/store/box_frame.h"

#include <QtEndian>
#include <zlib.h>

namespace {

void putU32(QByteArray& out, quint32 v) {
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

quint32 getU32(const char* p) { return qFromLittleEndian<quint32>(p); }

} // namespace

// zlib takes the length as a 32-bit uInt, so larger data goes through in chunks of 1 GiB, each
// continuing from the previous checksum.
quint32 BoxFrame::crc(const char* data, qint64 size) {
    uLong c = crc32(0L, Z_NULL, 0);
    const auto* bytes = reinterpret_cast<const Bytef*>(data);
    while (size > 0) {
        const uInt chunk = static_cast<uInt>(std::min<qint64>(size, 1 << 30));
        c = crc32(c, bytes, chunk);
        bytes += chunk;
        size -= chunk;
    }
    return static_cast<quint32>(c);
}

bool BoxFrame::appendText(QByteArray& out, const QString& key, const QByteArray& value) {
    return appendFrame(out, key, &value);
}

bool BoxFrame::appendDeletion(QByteArray& out, const QString& key) { return appendFrame(out, key, nullptr); }

// A null `value` makes a deletion frame, while an empty one still writes its type byte and a zero
// count. Both size checks come before the first append, so `out` is unchanged when this returns
// false.
bool BoxFrame::appendFrame(QByteArray& out, const QString& key, const QByteArray* value) {
    const QByteArray keyBytes = key.toUtf8();
    // The limit is in UTF-8 bytes, not characters, because the key's size is stored in a single
    // byte.
    if (keyBytes.size() > kMaxKeyBytes)
        return false;
    const qint64 valueSize = value ? 1 + 4 + value->size() : 0;
    // Length field, key type, key size, key, value, checksum. Key "ab" with value "xyz" gives 4 +
    // 1 + 1 + 2 + 8 + 4 = 20; deleting "ab" gives 12.
    const qint64 length = 4 + 1 + 1 + keyBytes.size() + valueSize + 4;
    if (length > std::numeric_limits<quint32>::max())
        return false;

    const qsizetype start = out.size();
    out.reserve(start + length);
    putU32(out, static_cast<quint32>(length));
    out.append(char(1));
    out.append(char(keyBytes.size()));
    out.append(keyBytes);
    if (value) {
        out.append(char(kTextValueType));
        putU32(out, static_cast<quint32>(value->size()));
        out.append(*value);
    }
    // The checksum starts at this frame, not at the start of `out`, which may already hold others.
    putU32(out, crc(out.constData() + start, length - 4));
    return true;
}

BoxFrame::ParseResult BoxFrame::parse(const char* data, qint64 remaining, Parsed& frame) {
    if (remaining < 4)
        return ParseResult::Invalid;
    const quint32 length = getU32(data);
    // Checked before the checksum, which would otherwise read outside the data.
    if (length < 8 || length > remaining)
        return ParseResult::Invalid;
    if (crc(data, length - 4) != getU32(data + length - 4))
        return ParseResult::Invalid;

    // From here the frame is intact; only its inner layout can still be off.
    const char* p = data + 4;
    const char* end = data + length - 4;
    if (p >= end)
        return ParseResult::Invalid;
    const quint8 keyType = static_cast<quint8>(*p++);
    frame = Parsed{};
    frame.length = length;
    if (keyType == 0) {
        if (end - p < 4)
            return ParseResult::Invalid;
        frame.key.isInteger = true;
        frame.key.integer = getU32(p);
        p += 4;
    } else if (keyType == 1) {
        if (end - p < 1)
            return ParseResult::Invalid;
        const int n = static_cast<quint8>(*p++);
        if (end - p < n)
            return ParseResult::Invalid;
        frame.key.text = QString::fromUtf8(p, n);
        // Malformed UTF-8 decodes to replacement characters, which encode to different bytes, so
        // the comparison fails.
        frame.keyIsUtf8 = frame.key.text.toUtf8() == QByteArrayView(p, n);
        p += n;
    } else {
        return ParseResult::UnknownKeyType;
    }

    if (p == end) {
        frame.isDeletion = true;
        return ParseResult::Valid;
    }
    if (static_cast<quint8>(*p) == kTextValueType && end - p >= 5) {
        const quint32 n = getU32(p + 1);
        // The count must fill the value exactly. Any other value is still Valid, with isText left
        // false.
        if (n == static_cast<quint64>(end - p - 5)) {
            frame.isText = true;
            frame.textUtf8 = QByteArray::fromRawData(p + 5, qsizetype(n));
        }
    }
    return ParseResult::Valid;
}
