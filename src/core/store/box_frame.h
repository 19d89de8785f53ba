#pragma once

#include "core/store/box_key.h"

#include <QByteArray>
#include <optional>

// Encoding and decoding of one frame of a box file:
//   u32 length | u8 key type | key | value | u32 crc32   (little-endian)
// A text value is the type byte 4, a u32 byte count and the UTF-8 bytes.
class BoxFrame {
public:
    enum class ParseResult { Valid, Invalid, UnknownKeyType };

    struct Parsed {
        BoxKey key;
        quint32 length = 0;
        bool isDeletion = false;
        // A text key's bytes are the UTF-8 of key.text, so the key can be written again.
        bool keyIsUtf8 = true;
        bool isText = false;       // value is a text (type byte 4) with a consistent length
        QByteArray textUtf8;       // the text's bytes when isText; refers into the parsed data
    };

    static constexpr quint8 kTextValueType = 4;
    static constexpr int kMaxKeyBytes = 255;

    // Appends the frame setting `key` to `value` (UTF-8) to `out`; false when the key is too long.
    static bool appendText(QByteArray& out, const QString& key, const QByteArray& value);
    // Appends the frame that deletes `key`.
    static bool appendDeletion(QByteArray& out, const QString& key);

    // Parses the frame starting at `data` with `remaining` bytes available.
    static ParseResult parse(const char* data, qint64 remaining, Parsed& frame);

    static quint32 crc(const char* data, qint64 size);

private:
    static bool appendFrame(QByteArray& out, const QString& key, const QByteArray* value);
};
