#include "repositories/content/json_list_chunks.h"

namespace {

// The whitespace QJsonDocument skips between tokens.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

const char* skipSpace(const char* p, const char* end) {
    while (p < end && isSpace(*p))
        ++p;
    return p;
}

bool hasContent(const char* begin, const char* end) {
    return skipSpace(begin, end) < end;
}

QByteArray asList(const char* begin, const char* end) {
    QByteArray list;
    list.reserve(end - begin + 2);
    list.append('[');
    list.append(begin, end - begin);
    list.append(']');
    return list;
}

} // namespace

QList<QByteArray> JsonListChunks::split(const QByteArray& body, qsizetype chunkBytes) {
    const QList<QByteArray> whole{body};
    if (body.size() <= chunkBytes)
        return whole;
    const char* p = body.constData();
    const char* const end = p + body.size();
    if (end - p > 3 && p[0] == '\xef' && p[1] == '\xbb' && p[2] == '\xbf')
        p += 3;
    p = skipSpace(p, end);
    if (p == end || *p != '[')
        return whole;
    ++p;

    // Cuts fall only on the commas between top-level elements, found by tracking strings and
    // nesting. Should the text be malformed the cuts may land oddly, but then some piece fails
    // to parse, or holds nothing, and the whole goes to the parser instead.
    QList<QByteArray> chunks;
    const char* chunkStart = p;
    int depth = 0;
    bool inString = false;
    for (; p < end; ++p) {
        const char c = *p;
        if (inString) {
            if (c == '\\')
                ++p;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0)
                break;
            --depth;
        } else if (c == ',' && depth == 0 && p - chunkStart >= chunkBytes) {
            if (!hasContent(chunkStart, p))
                return whole;
            chunks.append(asList(chunkStart, p));
            chunkStart = p + 1;
        }
    }
    if (p >= end || *p != ']' || skipSpace(p + 1, end) != end || !hasContent(chunkStart, p))
        return whole;
    chunks.append(asList(chunkStart, p));
    return chunks;
}
