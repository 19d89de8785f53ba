/*
 * Scans one JSON object in a single pass, recording for each member a view of its key and value
 * text instead of building a document. read() walks the members and value() classifies each one;
 * container() and value() call each other to check nested values, which are kept as raw text. The
 * helpers advance a shared position and return false on what they decline, and that ends the whole
 * read. find() and decodeText() work on the result afterwards. The views point into the caller's
 * buffer, which must outlive them.
 */
#include "core/json/json_fields.h"

#include <QByteArray>
#include <cstring>

namespace {

// Deeper values are rare in panel lists; they go to QJsonDocument, whose own limit is higher.
constexpr int maxDepth = 32;

void eatSpace(const char*& p, const char* end) {
    p = JsonFields::skipSpace(p, end);
}

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// A text; `p` is past the opening quote, and ends past the closing one. Texts the document
// could read differently are declined: control characters, escapes of anything but printable
// ASCII, and in keys, which are compared as they stand, anything but plain ASCII.
bool scanText(const char*& p, const char* end, QByteArrayView* text, bool* plain, bool key) {
    const char* const start = p;
    bool ascii = true;
    bool escaped = false;
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        if (c == '"') {
            // The view covers the text between the quotes, with escapes still in place.
            const QByteArrayView content(start, p);
            ++p;
            // UTF-8 is checked once over the whole text, and only when a byte above 0x7f was seen,
            // so ASCII texts skip that cost.
            if (!ascii && (key || !content.isValidUtf8()))
                return false;
            if (text)
                *text = content;
            if (plain)
                *plain = ascii && !escaped;
            return true;
        }
        if (c == '\\') {
            if (key || end - p < 2)
                return false;
            escaped = true;
            const auto next = static_cast<unsigned char>(p[1]);
            if (next == 'u') {
                if (end - p < 6 || !isHexDigit(p[2]) || !isHexDigit(p[3]) || !isHexDigit(p[4]) ||
                    !isHexDigit(p[5]))
                    return false;
                p += 6;
                continue;
            }
            if (next < 0x20 || next > 0x7e)
                return false;
            p += 2;
            continue;
        }
        if (c < 0x20)
            return false;
        if (c > 0x7f)
            ascii = false;
        ++p;
    }
    // The input ended before a closing quote.
    return false;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number as QJsonDocument scans and converts it: the same characters and the same calls, so
// the same texts are accepted with the same value.
bool number(const char*& p, const char* end, double* value) {
    const char* const start = p;
    bool isInt = true;
    if (p < end && *p == '-')
        ++p;
    // A leading zero stands alone: in "012" the scan stops after "0", and the caller then declines
    // at "1", where it expects a comma or a closing bracket.
    if (p < end && *p == '0') {
        ++p;
    } else {
        while (p < end && isDigit(*p))
            ++p;
    }
    if (p < end && *p == '.') {
        ++p;
        while (p < end && isDigit(*p)) {
            isInt = isInt && *p == '0';
            ++p;
        }
    }
    if (p < end && (*p == 'e' || *p == 'E')) {
        isInt = false;
        ++p;
        if (p < end && (*p == '-' || *p == '+'))
            ++p;
        while (p < end && isDigit(*p))
            ++p;
    }
    // A number inside an object must be followed by something, so one that reaches the end belongs
    // to a cut-off text.
    if (p >= end)
        return false;
    // No bytes are copied; the array borrows the input just for the conversions below.
    const QByteArray text = QByteArray::fromRawData(start, p - start);
    bool ok = false;
    if (isInt) {
        const qlonglong whole = text.toLongLong(&ok);
        if (ok) {
            *value = double(whole);
            return true;
        }
    }
    *value = text.toDouble(&ok);
    return ok;
}

bool literal(const char*& p, const char* end, const char* word) {
    const size_t length = std::strlen(word);
    // The document wants a character after the literal; the caller checks which one.
    if (size_t(end - p) <= length || std::memcmp(p, word, length) != 0)
        return false;
    p += length;
    return true;
}

bool value(const char*& p, const char* end, int depth, JsonFields::Member* member);

bool container(const char*& p, const char* end, int depth) {
    // Direct members of the object are at depth 1, so 32 nested levels below it are accepted and a
    // 33rd is declined.
    if (depth > maxDepth)
        return false;
    const char close = *p == '{' ? '}' : ']';
    const bool object = close == '}';
    ++p;
    eatSpace(p, end);
    if (p < end && *p == close) {
        ++p;
        return true;
    }
    while (p < end) {
        if (object) {
            if (*p != '"' || !scanText(++p, end, nullptr, nullptr, true))
                return false;
            eatSpace(p, end);
            if (p >= end || *p != ':')
                return false;
            ++p;
            eatSpace(p, end);
        }
        // Without a member to fill, nested values are only checked; their text is recorded by the
        // outermost value.
        if (!value(p, end, depth + 1, nullptr))
            return false;
        eatSpace(p, end);
        if (p >= end)
            return false;
        if (*p == close) {
            ++p;
            return true;
        }
        if (*p != ',')
            return false;
        ++p;
        // After a comma the loop demands another element, so a closing bracket straight after it,
        // as in [1,], is declined.
        eatSpace(p, end);
    }
    return false;
}

// On entry `p` is at the first character of the value, which alone decides the type; on success it
// is just past the value. `member` may be null when the caller needs no more than the check.
bool value(const char*& p, const char* end, int depth, JsonFields::Member* member) {
    if (p >= end)
        return false;
    const char* const start = p;
    QJsonValue::Type type;
    double numberValue = 0.0;
    QByteArrayView text;
    bool plain = true;
    switch (*p) {
    case '"':
        if (!scanText(++p, end, &text, &plain, false))
            return false;
        type = QJsonValue::String;
        break;
    case 't':
    case 'f':
        if (!literal(p, end, *p == 't' ? "true" : "false"))
            return false;
        type = QJsonValue::Bool;
        break;
    case 'n':
        if (!literal(p, end, "null"))
            return false;
        type = QJsonValue::Null;
        break;
    case '{':
    case '[':
        type = *p == '{' ? QJsonValue::Object : QJsonValue::Array;
        if (!container(p, end, depth))
            return false;
        break;
    default:
        if (*p != '-' && !isDigit(*p))
            return false;
        if (!number(p, end, &numberValue))
            return false;
        type = QJsonValue::Double;
    }
    if (member) {
        member->type = type;
        member->number = numberValue;
        member->plain = plain;
        // Numbers, literals and nested values keep their whole source text, brackets included,
        // while a String keeps what lies between its quotes.
        member->raw = type == QJsonValue::String ? text : QByteArrayView(start, p);
    }
    return true;
}

} // namespace

bool JsonFields::read(const char*& p, const char* end) {
    // Clearing first lets one object serve many reads. After a false return the list may hold the
    // members read so far and `p` may have moved, so the caller needs its own copy of the start
    // position.
    m_members.clear();
    if (p >= end || *p != '{')
        return false;
    ++p;
    eatSpace(p, end);
    if (p < end && *p == '}') {
        ++p;
        return true;
    }
    while (p < end) {
        Member member;
        if (*p != '"' || !scanText(++p, end, &member.key, nullptr, true))
            return false;
        eatSpace(p, end);
        if (p >= end || *p != ':')
            return false;
        ++p;
        eatSpace(p, end);
        if (!value(p, end, 1, &member))
            return false;
        // Duplicate keys are all appended; find() settles which one counts.
        m_members.append(member);
        eatSpace(p, end);
        if (p >= end)
            return false;
        if (*p == '}') {
            ++p;
            return true;
        }
        if (*p != ',')
            return false;
        ++p;
        eatSpace(p, end);
    }
    return false;
}

const char* JsonFields::skipSpace(const char* p, const char* end) {
    while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
        ++p;
    return p;
}

const JsonFields::Member* JsonFields::find(QLatin1StringView key) const {
    // Searching from the back finds the last duplicate first: {"a":1,"a":2} gives 2.
    for (auto it = m_members.crbegin(); it != m_members.crend(); ++it) {
        // Raw bytes can be compared because scanText() declines keys with escapes or non-ASCII
        // characters.
        if (it->key == QByteArrayView(key.data(), key.size()))
            return &*it;
    }
    return nullptr;
}

QString JsonFields::decodeText(QByteArrayView raw) {
    QString text;
    // The result never has more UTF-16 units than the raw text has bytes, so one reservation is
    // enough.
    text.reserve(raw.size());
    const char* p = raw.data();
    const char* const end = p + raw.size();
    while (p < end) {
        const auto* escape = static_cast<const char*>(std::memchr(p, '\\', size_t(end - p)));
        const char* const runEnd = escape ? escape : end;
        // Cutting at a backslash can't split a character, since bytes of a multi-byte UTF-8
        // sequence are all above 0x7f.
        text.append(QString::fromUtf8(p, runEnd - p));
        if (!escape)
            break;
        const char code = escape[1];
        p = escape + 2;
        switch (code) {
        case 'b':
            text.append(QChar(0x8));
            break;
        case 'f':
            text.append(QChar(0xc));
            break;
        case 'n':
            text.append(QChar(0xa));
            break;
        case 'r':
            text.append(QChar(0xd));
            break;
        case 't':
            text.append(QChar(0x9));
            break;
        case 'u':
            text.append(QChar(char16_t(QByteArray::fromRawData(p, 4).toUShort(nullptr, 16))));
            p += 4;
            break;
        default:
            // Any other escaped character stands for itself, as the document reads it.
            text.append(QLatin1Char(code));
        }
    }
    return text;
}
