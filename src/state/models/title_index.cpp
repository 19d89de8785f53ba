#include "state/models/title_index.h"

#include <QChar>
#include <algorithm>
#include <cstring>

namespace {

// Writes the lower-cased text as UTF-8 and returns the end. A NUL becomes the two-byte form
// C0 80 so that a NUL byte can separate keys. Every UTF-16 unit yields at most four bytes.
char* writeKey(char* out, QStringView text) {
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = text[i].unicode();
        if (c < 0x80) {
            if (c == 0) {
                *out++ = char(0xC0);
                *out++ = char(0x80);
            } else {
                *out++ = char(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
            }
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(char16_t(c), text[++i].unicode());
        c = QChar::toLower(c);
        if (c < 0x800) {
            *out++ = char(0xC0 | (c >> 6));
        } else if (c < 0x10000) {
            *out++ = char(0xE0 | (c >> 12));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
        } else {
            *out++ = char(0xF0 | (c >> 18));
            *out++ = char(0x80 | ((c >> 12) & 0x3F));
            *out++ = char(0x80 | ((c >> 6) & 0x3F));
        }
        *out++ = char(0x80 | (c & 0x3F));
    }
    return out;
}

} // namespace

QByteArray TitleIndex::key(QStringView text) {
    QByteArray result(text.size() * 4, Qt::Uninitialized);
    result.truncate(writeKey(result.data(), text) - result.data());
    return result;
}

void TitleIndex::clear() {
    m_keys.clear();
    m_starts.assign(1, 0);
    m_hits.clear();
    m_ascending.clear();
}

void TitleIndex::reserve(qsizetype records) {
    // Most titles are short Latin text; the buffer grows on its own for the rest.
    m_keys.reserve(records * 32);
    m_starts.reserve(records + 1);
}

void TitleIndex::append(QStringView title) {
    const qsizetype start = m_keys.size();
    m_keys.resize(start + title.size() * 4 + 1);
    char* end = writeKey(m_keys.data() + start, title);
    *end++ = '\0';
    m_keys.truncate(end - m_keys.constData());
    m_starts.push_back(m_keys.size());
    m_ascending.clear();
}

QByteArrayView TitleIndex::keyAt(int record) const {
    const qsizetype start = m_starts[record];
    return QByteArrayView(m_keys.constData() + start, m_starts[record + 1] - start - 1);
}

bool TitleIndex::contains(int record, QByteArrayView needle) const {
    const QByteArrayView title = keyAt(record);
    return memmem(title.data(), title.size(), needle.data(), needle.size()) != nullptr;
}

QList<int> TitleIndex::filter(QByteArrayView needle, QList<int> candidates) {
    if (needle.isEmpty())
        return candidates;
    QList<int> kept(candidates.size());
    int* end = kept.data();
    // A few candidates are cheaper to test one by one than the whole buffer is to scan.
    if (candidates.size() * 8 < size()) {
        for (const int record : std::as_const(candidates)) {
            if (contains(record, needle))
                *end++ = record;
        }
    } else {
        markMatches(needle);
        for (const int record : std::as_const(candidates)) {
            if (m_hits[record])
                *end++ = record;
        }
    }
    kept.resize(end - kept.constData());
    return kept;
}

void TitleIndex::markMatches(QByteArrayView needle) {
    m_hits.assign(size(), 0);
    const char* begin = m_keys.constData();
    const char* end = begin + m_keys.size();
    auto start = m_starts.cbegin();
    for (const char* at = begin; at < end;) {
        const void* found = memmem(at, end - at, needle.data(), needle.size());
        if (!found)
            break;
        // The key holding the match; the rest of that key need not be searched.
        start = std::upper_bound(start, m_starts.cend(), static_cast<const char*>(found) - begin) - 1;
        m_hits[start - m_starts.cbegin()] = 1;
        at = begin + *(start + 1);
    }
}

const std::vector<int>& TitleIndex::ascendingOrder() {
    if (!m_ascending.empty() || size() == 0)
        return m_ascending;
    // The first eight bytes of each key, as one number, decide most comparisons without a trip
    // to the buffer. Keys hold no NUL, so the zero padding of a short key sorts it first, as a
    // byte comparison would.
    struct Keyed {
        quint64 prefix;
        int record;
    };
    std::vector<Keyed> keyed(size());
    for (int record = 0; record < size(); ++record) {
        const QByteArrayView key = keyAt(record);
        quint64 prefix = 0;
        for (qsizetype i = 0; i < 8; ++i)
            prefix = prefix << 8 | (i < key.size() ? quint8(key[i]) : 0);
        keyed[record] = {prefix, record};
    }
    std::sort(keyed.begin(), keyed.end(), [this](const Keyed& a, const Keyed& b) {
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return keyAt(a.record) < keyAt(b.record);
    });
    m_ascending.reserve(keyed.size());
    for (const Keyed& entry : keyed)
        m_ascending.push_back(entry.record);
    return m_ascending;
}
