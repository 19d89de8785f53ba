/*
 * Scans XMLTV text that arrives in pieces of any size and reports channels and programmes to a
 * handler. `feed` puts the unread end of the last piece before the new one, and `parse` walks the
 * result, sending each position to `text` or `markup`. A return of -1 without an error means the
 * markup is cut off, so it is kept and read again from its start with the next piece. Tags drive
 * `openElement` and `closeElement`, which use the nesting depth to choose what to capture.
 * `finish` must come last, as it detects a guide that ends too early.
 */
#include "data/guide/xmltv_reader.h"

#include <algorithm>
#include <cstring>

namespace {

// A tag, comment or text piece longer than this that never ends is not a guide.
constexpr qsizetype maxPendingBytes = 64 * 1024 * 1024;

bool isSpace(char c) {
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// Every byte from 0x80 up is accepted, so names in UTF-8 pass without being decoded.
bool isNameStart(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

// Counts '\n' eight bytes at a time: lines are only for error messages, but every byte passes here.
qint64 countLines(QByteArrayView data) {
    constexpr quint64 ones = 0x0101010101010101ULL;
    constexpr quint64 low7 = 0x7f7f7f7f7f7f7f7fULL;
    qint64 count = 0;
    qsizetype i = 0;
    for (; i + 8 <= data.size(); i += 8) {
        quint64 word;
        // Copied rather than read through a cast pointer, since the data may start at any address.
        std::memcpy(&word, data.data() + i, 8);
        // Turns each newline byte into zero and leaves every other byte non-zero, so counting
        // newlines becomes counting zero bytes.
        word ^= ones * '\n';
        // A byte's high bit is set exactly when the byte is zero.
        const quint64 zero = ~(((word & low7) + low7) | word | low7);
        // One bit per newline, summed by a multiply (no popcount instruction is assumed).
        count += qint64((((zero >> 7) * ones) >> 56));
    }
    for (; i < data.size(); ++i)
        count += data[i] == '\n' ? 1 : 0;
    return count;
}

qsizetype find(QByteArrayView data, qsizetype from, QByteArrayView what) {
    return data.indexOf(what, from);
}

// Zero, surrogates and values above 0x10ffff become U+FFFD, so a bad numeric reference cannot
// yield invalid UTF-8. As an example, 0x20ac takes the three-byte branch and gives e2 82 ac.
void appendUtf8(QByteArray& out, uint code) {
    if (code == 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
        code = 0xfffd;
    if (code < 0x80) {
        out.append(char(code));
    } else if (code < 0x800) {
        out.append(char(0xc0 | (code >> 6)));
        out.append(char(0x80 | (code & 0x3f)));
    } else if (code < 0x10000) {
        out.append(char(0xe0 | (code >> 12)));
        out.append(char(0x80 | ((code >> 6) & 0x3f)));
        out.append(char(0x80 | (code & 0x3f)));
    } else {
        out.append(char(0xf0 | (code >> 18)));
        out.append(char(0x80 | ((code >> 12) & 0x3f)));
        out.append(char(0x80 | ((code >> 6) & 0x3f)));
        out.append(char(0x80 | (code & 0x3f)));
    }
}

// Resolves one reference (`name` is what stands between '&' and ';'); false for an unknown one.
bool appendEntity(QByteArray& out, QByteArrayView name) {
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const QByteArrayView number = name.sliced(hex ? 2 : 1);
        // Eight digits fit in 32 bits even in hex (ffffffff), so `code` cannot overflow below.
        if (number.isEmpty() || number.size() > 8)
            return false;
        uint code = 0;
        for (const char c : number) {
            int digit = -1;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (hex && c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (hex && c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            if (digit < 0)
                return false;
            code = code * (hex ? 16 : 10) + uint(digit);
        }
        // Nothing is appended before the whole number has proved valid, so on false the caller can
        // still write the reference out unchanged.
        appendUtf8(out, code);
        return true;
    }
    if (name == "amp")
        out.append('&');
    else if (name == "lt")
        out.append('<');
    else if (name == "gt")
        out.append('>');
    else if (name == "quot")
        out.append('"');
    else if (name == "apos")
        out.append('\'');
    else
        return false;
    return true;
}

// For "A &amp; B" the '&' is at 2 and the ';' at 6, so "amp" is resolved and reading goes on at 7.
// For "&nbsp;" only the '&' is written, and the rest follows as ordinary text.
void appendDecoded(QByteArray& out, QByteArrayView raw) {
    qsizetype at = 0;
    while (at < raw.size()) {
        const auto* amp = static_cast<const char*>(std::memchr(raw.data() + at, '&', size_t(raw.size() - at)));
        if (!amp) {
            out.append(raw.sliced(at));
            return;
        }
        const qsizetype ampAt = amp - raw.data();
        out.append(raw.sliced(at, ampAt - at));
        const qsizetype semicolon = raw.indexOf(';', ampAt);
        // An unknown or unfinished reference stays as written.
        if (semicolon > ampAt && semicolon - ampAt <= 12 &&
            appendEntity(out, raw.sliced(ampAt + 1, semicolon - ampAt - 1))) {
            at = semicolon + 1;
        } else {
            out.append('&');
            at = ampAt + 1;
        }
    }
}

QByteArray decoded(QByteArrayView raw) {
    // Most values hold no reference and need just the copy. Either way the result owns its bytes
    // and outlives the piece.
    if (!raw.contains('&'))
        return raw.toByteArray();
    QByteArray out;
    out.reserve(raw.size());
    appendDecoded(out, raw);
    return out;
}

} // namespace

XmltvReader::XmltvReader(Handler& handler) : m_handler(handler) {
    m_open.reserve(16);
    m_openNames.reserve(256);
}

bool XmltvReader::feed(QByteArrayView xml) {
    if (failed())
        return false;
    if (m_pending.isEmpty())
        return parse(xml, false);
    // Checked before joining, so markup that never closes cannot grow the buffer without end. The
    // error points to where that markup began.
    if (m_pending.size() + xml.size() > maxPendingBytes) {
        fail(m_pending, 0, QStringLiteral("markup longer than %1 MB").arg(maxPendingBytes >> 20));
        return false;
    }
    QByteArray joined = std::exchange(m_pending, {});
    joined.append(xml);
    return parse(joined, false);
}

bool XmltvReader::finish() {
    if (failed())
        return false;
    if (!m_pending.isEmpty()) {
        const QByteArray rest = std::exchange(m_pending, {});
        // With `final` set, text ending in an unfinished reference is taken as written instead of
        // waiting for more.
        if (!parse(rest, true))
            return false;
        // What is left now can only be a tag, comment or similar that never closed.
        if (!m_pending.isEmpty()) {
            fail(m_pending, 0, QStringLiteral("the guide ends inside markup (truncated)"));
            return false;
        }
    }
    if (!m_sawRoot) {
        fail({}, 0, QStringLiteral("not an XMLTV guide (no <tv> element)"));
        return false;
    }
    if (!m_rootClosed) {
        fail({}, 0, QStringLiteral("the guide ends before </tv> (truncated)"));
        return false;
    }
    return true;
}

void XmltvReader::fail(QByteArrayView data, qsizetype at, const QString& reason) {
    const qint64 line = m_lines + countLines(data.first(at));
    m_error = QStringLiteral("line %1, byte %2: %3").arg(line).arg(m_consumed + at).arg(reason);
}

bool XmltvReader::parse(QByteArrayView data, bool final) {
    qsizetype pos = 0;
    while (pos < data.size()) {
        const qsizetype next = data[pos] == '<' ? markup(data, pos) : text(data, pos, final);
        if (failed())
            return false;
        if (next < 0)
            break;
        pos = next;
    }
    // Moved forward only after the loop, because `fail` and the byte order mark test add offsets
    // within `data` to the old values.
    m_lines += countLines(data.first(pos));
    m_consumed += pos;
    // Copied, since the view points into the caller's buffer or into the joined piece that `feed`
    // is about to release.
    if (pos < data.size())
        m_pending = data.sliced(pos).toByteArray();
    return true;
}

// Captured text may reach `m_text` in several parts. Text in an element that is not captured is
// passed over unread, and outside the root only white space is accepted.
qsizetype XmltvReader::text(QByteArrayView data, qsizetype at, bool final) {
    const auto* lt = static_cast<const char*>(std::memchr(data.data() + at, '<', size_t(data.size() - at)));
    qsizetype end = lt ? lt - data.data() : data.size();
    if (m_capture) {
        if (!lt && !final) {
            // A reference cut by the end of the piece waits for the rest.
            const qsizetype amp = data.sliced(at, end - at).lastIndexOf('&');
            // For "Tom &am" the end moves back to the '&': "Tom " is appended now and "&am" is
            // kept for the next piece.
            if (amp >= 0 && !data.sliced(at + amp, end - at - amp).contains(';'))
                end = at + amp;
            // Nothing stands before the cut reference, so ask for more text; returning `at` would
            // make `parse` loop forever.
            if (end == at)
                return -1;
        }
        appendText(data.sliced(at, end - at), false);
    } else if (m_open.empty()) {
        for (qsizetype i = at; i < end; ++i) {
            const auto c = static_cast<unsigned char>(data[i]);
            // A byte order mark may open the text.
            const bool mark = m_consumed + i < 3 && (c == 0xef || c == 0xbb || c == 0xbf);
            if (!isSpace(char(c)) && !mark) {
                fail(data, i, QStringLiteral("text outside the root element"));
                return -1;
            }
        }
    }
    return end;
}

qsizetype XmltvReader::markup(QByteArrayView data, qsizetype at) {
    const QByteArrayView rest = data.sliced(at);
    // Whether `rest` is, or may still become once more arrives, a `prefix`.
    const auto opens = [&rest](QByteArrayView prefix, bool& incomplete) {
        // Compares only as many bytes as have arrived. "<!D" is ruled out as a comment and as
        // CDATA, and matches "<!DOCTYPE" as incomplete, so the reader waits instead of calling it
        // unknown.
        const qsizetype n = std::min(rest.size(), prefix.size());
        if (rest.first(n) != prefix.first(n))
            return false;
        incomplete = n < prefix.size();
        return true;
    };
    // The byte after '<' decides the kind of markup, so a lone '<' has to wait.
    if (rest.size() < 2)
        return -1;
    const char kind = rest[1];
    if (kind == '/')
        return endTag(data, at);
    if (kind == '?') {
        const qsizetype end = find(data, at + 2, "?>");
        return end < 0 ? -1 : end + 2;
    }
    if (kind != '!')
        return startTag(data, at);

    bool incomplete = false;
    if (opens("<!--", incomplete)) {
        if (incomplete)
            return -1;
        // The search starts behind the opening four bytes, so the dashes of "<!-->" do not also
        // count as its end.
        const qsizetype end = find(data, at + 4, "-->");
        return end < 0 ? -1 : end + 3;
    }
    if (opens("<![CDATA[", incomplete)) {
        if (incomplete)
            return -1;
        const qsizetype end = find(data, at + 9, "]]>");
        if (end < 0)
            return -1;
        if (m_capture)
            appendText(data.sliced(at + 9, end - at - 9), true);
        return end + 3;
    }
    if (opens("<!DOCTYPE", incomplete)) {
        if (incomplete)
            return -1;
        // An internal subset may hold '>' of its own declarations.
        bool inSubset = false;
        // Inside quotes, brackets and '>' mean nothing: in [<!ENTITY a "]">]> the quoted ']' does
        // not end the subset. A declaration cut in two is scanned again from its start, so this
        // state can be local.
        char quote = 0;
        for (qsizetype i = at + 9; i < data.size(); ++i) {
            const char c = data[i];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '[') {
                inSubset = true;
            } else if (c == ']') {
                inSubset = false;
            } else if (c == '>' && !inSubset) {
                return i + 1;
            }
        }
        return -1;
    }
    fail(data, at, QStringLiteral("unknown markup"));
    return -1;
}

qsizetype XmltvReader::startTag(QByteArrayView data, qsizetype at) {
    // The tag ends at the first '>' outside quoted attribute values.
    const char* const begin = data.data();
    const char* const stopAt = begin + data.size();
    const char* from = begin + at + 1;
    const char* gt = nullptr;
    for (;;) {
        gt = static_cast<const char*>(std::memchr(from, '>', size_t(stopAt - from)));
        if (!gt)
            return -1;
        // Looks for a quote before the '>' just found. In <a b="x>y"> there is one, so the search
        // resumes after the closing quote and finds the real end.
        const char* quote = from;
        while (quote < gt && *quote != '"' && *quote != '\'')
            ++quote;
        if (quote == gt)
            break;
        const auto* close = static_cast<const char*>(std::memchr(quote + 1, *quote, size_t(stopAt - quote - 1)));
        if (!close)
            return -1;
        from = close + 1;
    }
    const qsizetype end = gt - begin;
    if (!isNameStart(data[at + 1])) {
        fail(data, at, QStringLiteral("invalid element name"));
        return -1;
    }
    const bool empty = data[end - 1] == '/';
    qsizetype nameEnd = at + 1;
    while (nameEnd < end && !isSpace(data[nameEnd]) && data[nameEnd] != '/')
        ++nameEnd;
    const QByteArrayView name = data.sliced(at + 1, nameEnd - at - 1);
    const qsizetype attributesEnd = empty ? end - 1 : end;
    const QByteArrayView attributeText = data.sliced(nameEnd, std::max<qsizetype>(0, attributesEnd - nameEnd));
    openElement(name, attributeText, empty);
    if (failed()) {
        // `openElement` knows only the reason; this puts the line and byte of the tag in front of
        // it.
        fail(data, at, m_error);
        return -1;
    }
    return end + 1;
}

qsizetype XmltvReader::endTag(QByteArrayView data, qsizetype at) {
    const auto* gt = static_cast<const char*>(std::memchr(data.data() + at, '>', size_t(data.size() - at)));
    if (!gt)
        return -1;
    const qsizetype end = gt - data.data();
    const QByteArrayView name = data.sliced(at + 2, end - at - 2).trimmed();
    if (m_open.empty()) {
        fail(data, at, QStringLiteral("end tag </%1> without a start tag").arg(QString::fromUtf8(name)));
        return -1;
    }
    // Requiring an exact match keeps `m_open` true to the nesting, which the depth tests in
    // `openElement` and `closeElement` rely on.
    if (name != openName()) {
        fail(data, at,
             QStringLiteral("end tag </%1> where </%2> was expected")
                 .arg(QString::fromUtf8(name), QString::fromUtf8(openName())));
        return -1;
    }
    closeElement();
    return end + 1;
}

// Fills `m_attributes` with views into `text`, values undecoded, so they must be copied while the
// current piece is alive. A name without '=' or a value without quotes returns false; no
// attributes at all is fine.
bool XmltvReader::attributes(QByteArrayView text) {
    m_attributes.clear();
    qsizetype i = 0;
    const qsizetype n = text.size();
    for (;;) {
        while (i < n && isSpace(text[i]))
            ++i;
        if (i >= n)
            return true;
        const qsizetype nameStart = i;
        while (i < n && !isSpace(text[i]) && text[i] != '=')
            ++i;
        const QByteArrayView name = text.sliced(nameStart, i - nameStart);
        while (i < n && isSpace(text[i]))
            ++i;
        if (i >= n || text[i] != '=')
            return false;
        ++i;
        while (i < n && isSpace(text[i]))
            ++i;
        if (i >= n || (text[i] != '"' && text[i] != '\''))
            return false;
        // The value ends at the same kind of quote that opened it, so the other kind may appear
        // inside.
        const qsizetype close = text.indexOf(text[i], i + 1);
        if (close < 0)
            return false;
        m_attributes.emplace_back(name, text.sliced(i + 1, close - i - 1));
        i = close + 1;
    }
}

void XmltvReader::openElement(QByteArrayView name, QByteArrayView attributeText, bool empty) {
    // Counts the elements already open around this one: 0 for the root, 1 for a channel or
    // programme, 2 for their fields. A "title" at any other depth is therefore ignored.
    const size_t depth = m_open.size();
    if (depth == 0) {
        // A second root after </tv> is refused as well, even if it is another <tv>.
        if (name != "tv" || m_rootClosed) {
            m_error = QStringLiteral("not an XMLTV guide (root element <%1>)").arg(QString::fromUtf8(name));
            return;
        }
        m_sawRoot = true;
    } else if (depth == 1 && (name == "channel" || name == "programme")) {
        if (!attributes(attributeText)) {
            m_error = QStringLiteral("malformed attributes of <%1>").arg(QString::fromUtf8(name));
            return;
        }
        if (name == "channel") {
            m_channel = {};
            for (const auto& [key, value] : m_attributes) {
                if (key == "id")
                    m_channel.id = decoded(value);
            }
            m_inChannel = true;
        } else {
            m_programme = {};
            for (const auto& [key, value] : m_attributes) {
                if (key == "channel") {
                    m_programme.channel = decoded(value);
                } else if (key == "start") {
                    m_programme.start = value.toByteArray();
                } else if (key == "stop") {
                    m_programme.stop = value.toByteArray();
                    // Tells a missing stop from one that is present but empty.
                    m_programme.hasStop = true;
                }
            }
            m_inProgramme = true;
            // Asked once the attributes are filled in and before any child is read, so the texts
            // of an unwanted programme are never collected.
            m_wantProgramme = m_handler.programmeStarts(m_programme);
        }
    } else if (depth == 2) {
        if (m_inChannel && name == "display-name") {
            m_field = Field::DisplayName;
        } else if (m_inProgramme && m_wantProgramme) {
            // The test is for an empty value, so an empty first title leaves room for the next
            // one.
            if (name == "title" && m_programme.title.isEmpty())
                m_field = Field::Title;
            else if (name == "sub-title" && m_programme.subTitle.isEmpty())
                m_field = Field::SubTitle;
            else if (name == "desc" && m_programme.description.isEmpty())
                m_field = Field::Description;
        }
        if (m_field != Field::None) {
            m_text.clear();
            // Stays set until this field closes, so text inside elements nested in it is collected
            // too.
            m_capture = &m_text;
        }
    }
    // For tv, programme and title open, the names are "tvprogrammetitle" and the starts 0, 2 and
    // 11; `openName` then reads from 11 to the end.
    m_open.push_back(quint32(m_openNames.size()));
    m_openNames.append(name.data(), size_t(name.size()));
    // An empty tag closes by the same path as a written end tag, so <programme .../> is still
    // reported.
    if (empty)
        closeElement();
}

QByteArrayView XmltvReader::openName() const {
    return QByteArrayView(m_openNames).sliced(m_open.back());
}

void XmltvReader::closeElement() {
    m_openNames.resize(m_open.back());
    m_open.pop_back();
    // Taken after the pop, so it equals the depth `openElement` saw for the same element.
    const size_t depth = m_open.size();
    if (depth == 2 && m_field != Field::None) {
        const QByteArray value = m_text.trimmed();
        switch (m_field) {
        case Field::DisplayName:
            if (!value.isEmpty())
                m_channel.displayNames.append(value);
            break;
        case Field::Title:
            m_programme.title = value;
            break;
        case Field::SubTitle:
            m_programme.subTitle = value;
            break;
        case Field::Description:
            m_programme.description = value;
            break;
        case Field::None:
            break;
        }
        m_field = Field::None;
        m_capture = nullptr;
    } else if (depth == 1 && m_inChannel) {
        m_inChannel = false;
        // The handler gets a reference to a member that the next channel overwrites, so it must
        // copy what it wants to keep. The same holds for programmes.
        m_handler.channel(m_channel);
    } else if (depth == 1 && m_inProgramme) {
        m_inProgramme = false;
        if (m_wantProgramme)
            m_handler.programme(m_programme);
    } else if (depth == 0) {
        m_rootClosed = true;
    }
}

// Needs `m_capture` to be set, which both callers check. CDATA is added as it stands, so "&amp;"
// inside it stays five characters.
void XmltvReader::appendText(QByteArrayView raw, bool cdata) {
    if (m_capture->size() >= maxTextBytes)
        return;
    if (cdata)
        m_capture->append(raw);
    else
        appendDecoded(*m_capture, raw);
    // The limit applies to the decoded bytes of the whole field, not to one part. Once it is
    // reached, the test above drops later parts.
    if (m_capture->size() > maxTextBytes)
        m_capture->truncate(maxTextBytes);
}
