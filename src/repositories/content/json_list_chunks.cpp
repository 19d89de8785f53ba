#include "repositories/content/json_list_chunks.h"

#include <cstring>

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

// The quote closing the string whose text starts at `p`, or `end`. A quote counts when an even
// number of backslashes precedes it; memchr keeps long texts cheap to pass over.
const char* closingQuote(const char* p, const char* end) {
    const char* const start = p;
    while (p < end) {
        const auto* quote = static_cast<const char*>(std::memchr(p, '"', size_t(end - p)));
        if (!quote)
            return end;
        const char* back = quote;
        while (back > start && back[-1] == '\\')
            --back;
        if ((quote - back) % 2 == 0)
            return quote;
        p = quote + 1;
    }
    return end;
}

} // namespace

std::optional<QList<QByteArrayView>> JsonListChunks::split(QByteArrayView body, qsizetype chunkBytes) {
    const char* p = body.data();
    const char* const end = p + body.size();
    if (end - p > 3 && p[0] == '\xef' && p[1] == '\xbb' && p[2] == '\xbf')
        p += 3;
    p = skipSpace(p, end);
    if (p == end || *p != '[')
        return std::nullopt;
    ++p;

    // Cuts fall only on the commas between top-level elements, found by tracking strings and
    // nesting. Should the text be malformed the cuts may land oddly, but then some run fails to
    // parse, or holds nothing, and the whole fails as well.
    QList<QByteArrayView> runs;
    const char* runStart = p;
    int depth = 0;
    for (; p < end; ++p) {
        const char c = *p;
        if (c == '"') {
            p = closingQuote(p + 1, end);
            if (p == end)
                return std::nullopt;
        } else if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (depth == 0)
                break;
            --depth;
        } else if (c == ',' && depth == 0 && p - runStart >= chunkBytes) {
            if (!hasContent(runStart, p))
                return std::nullopt;
            runs.append(QByteArrayView(runStart, p));
            runStart = p + 1;
        }
    }
    if (p == end || *p != ']' || skipSpace(p + 1, end) != end || !hasContent(runStart, p))
        return std::nullopt;
    runs.append(QByteArrayView(runStart, p));
    return runs;
}

QByteArray JsonListChunks::asList(QByteArrayView run) {
    QByteArray list;
    list.reserve(run.size() + 2);
    list.append('[');
    list.append(run);
    list.append(']');
    return list;
}
