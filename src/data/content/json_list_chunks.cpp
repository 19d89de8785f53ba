#include "data/content/json_list_chunks.h"

#include "core/json/json_fields.h"

#include <cstring>

namespace {

bool hasContent(const char* begin, const char* end) {
    return JsonFields::skipSpace(begin, end) < end;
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
    p = JsonFields::skipSpace(p, end);
    if (p == end || *p != '[')
        return std::nullopt;
    ++p;

    // Cuts fall only on the commas between top-level elements. Should the text be malformed the
    // cuts may land oddly, but then some run fails to parse, and the whole fails as well.
    QList<QByteArrayView> runs;
    const char* runStart = p;
    while (true) {
        const char* const elementEnd = JsonListChunks::elementEnd(p, end);
        if (elementEnd == end || !hasContent(p, elementEnd) || *elementEnd == '}')
            return std::nullopt;
        if (*elementEnd == ']') {
            if (JsonFields::skipSpace(elementEnd + 1, end) != end)
                return std::nullopt;
            runs.append(QByteArrayView(runStart, elementEnd));
            return runs;
        }
        if (elementEnd - runStart >= chunkBytes) {
            runs.append(QByteArrayView(runStart, elementEnd));
            runStart = elementEnd + 1;
        }
        p = elementEnd + 1;
    }
}

const char* JsonListChunks::elementEnd(const char* p, const char* end) {
    int depth = 0;
    for (; p < end; ++p) {
        switch (*p) {
        case '"':
            p = closingQuote(p + 1, end);
            if (p == end)
                return end;
            break;
        case '[':
        case '{':
            ++depth;
            break;
        case ']':
        case '}':
            if (depth == 0)
                return p;
            --depth;
            break;
        case ',':
            if (depth == 0)
                return p;
            break;
        default:
            break;
        }
    }
    return end;
}

QByteArray JsonListChunks::asList(QByteArrayView run) {
    QByteArray list;
    list.reserve(run.size() + 2);
    list.append('[');
    list.append(run);
    list.append(']');
    return list;
}
