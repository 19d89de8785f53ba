/*
 * Recognises the compression of a byte stream from its first bytes and passes the decoded text on
 * to a sink as it arrives. `feed` holds bytes back until there are enough to tell the format, then
 * `start` picks a codec, or none for plain text, and `decode` sends everything through it.
 * `finish` must follow the last `feed`, since only there can input that is too short or cut off be
 * noticed. An error text and a sink that returned false are kept apart, but either one makes later
 * calls return false.
 */
#include "data/guide/guide_stream_decoder.h"

#include <lzma.h>
#include <zlib.h>

#include <array>

namespace {

constexpr std::array<unsigned char, 3> gzipMagic{0x1f, 0x8b, 0x08};
constexpr std::array<unsigned char, 6> xzMagic{0xfd, 0x37, 0x7a, 0x58, 0x5a, 0x00};

template <size_t N>
bool startsWith(QByteArrayView bytes, const std::array<unsigned char, N>& magic) {
    // Input shorter than the magic never matches, so a two-byte input falls through to plain text.
    if (bytes.size() < qsizetype(N))
        return false;
    for (size_t i = 0; i < N; ++i) {
        // The cast matters where char is signed: there the byte 0x8b reads as -117 and would never
        // equal 139.
        if (static_cast<unsigned char>(bytes[qsizetype(i)]) != magic[i])
            return false;
    }
    return true;
}

} // namespace

// A codec returns its error as text. When the sink refuses a piece it sets `stopped` and returns
// an empty string, so the owner can tell damage from a wanted stop.
class GuideStreamDecoder::Codec {
public:
    virtual ~Codec() = default;
    // Decodes `bytes`, handing the text to `sink`; an empty string when all went well.
    virtual QString decode(QByteArrayView bytes, const Sink& sink, bool& stopped) = 0;
    virtual QString finish(const Sink& sink, bool& stopped) = 0;

protected:
    // Reused for every piece, so a view given to the sink holds its bytes only until the sink
    // returns.
    QByteArray m_out = QByteArray(outputPieceSize, Qt::Uninitialized);
};

class GuideStreamDecoder::GzipCodec final : public Codec {
public:
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer rather than a zlib
    // one.
    GzipCodec() { m_ok = inflateInit2(&m_stream, 16 + MAX_WBITS) == Z_OK; }
    ~GzipCodec() override { inflateEnd(&m_stream); }

    QString decode(QByteArrayView bytes, const Sink& sink, bool& stopped) override {
        if (!m_ok)
            return QStringLiteral("cannot start gzip decoding");
        if (m_pending.isEmpty())
            return decodeFrom(bytes, sink, stopped);
        // The one or two bytes held back after a member go in front of the new ones, so a header
        // split between two calls is seen whole.
        QByteArray joined = std::exchange(m_pending, {});
        joined.append(bytes);
        return decodeFrom(joined, sink, stopped);
    }

    QString finish(const Sink&, bool&) override {
        if (!m_pending.isEmpty())
            return QStringLiteral("unexpected bytes after the gzip data");
        // Set only by Z_STREAM_END, so input that stops inside a member is reported even if all
        // its bytes decoded well.
        return m_memberEnded ? QString() : QStringLiteral("the gzip data ends early (truncated)");
    }

private:
    QString decodeFrom(QByteArrayView bytes, const Sink& sink, bool& stopped) {
        m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
        m_stream.avail_in = uInt(bytes.size());
        while (m_stream.avail_in > 0) {
            if (m_memberEnded) {
                // Another member may follow; anything else after the data is damage.
                const QByteArrayView rest(reinterpret_cast<const char*>(m_stream.next_in), m_stream.avail_in);
                if (rest.size() < qsizetype(gzipMagic.size())) {
                    // Too few bytes to judge: with 0x1f alone left over, the next call decides, or
                    // `finish` reports it as stray. They are copied because the view belongs to
                    // the caller.
                    m_pending = rest.toByteArray();
                    return {};
                }
                if (!startsWith(rest, gzipMagic))
                    return QStringLiteral("unexpected bytes after the gzip data");
                // The reset readies zlib for the next member's header and keeps its allocated
                // state. `next_in` and `avail_in` stay as they are, so decoding goes on at that
                // header.
                inflateReset(&m_stream);
                m_memberEnded = false;
            }
            m_stream.next_out = reinterpret_cast<Bytef*>(m_out.data());
            m_stream.avail_out = uInt(m_out.size());
            const int result = inflate(&m_stream, Z_NO_FLUSH);
            const qsizetype produced = m_out.size() - qsizetype(m_stream.avail_out);
            if (produced > 0 && !sink(QByteArrayView(m_out.constData(), produced))) {
                stopped = true;
                return {};
            }
            if (result == Z_STREAM_END)
                m_memberEnded = true;
            else if (result != Z_OK && !(result == Z_BUF_ERROR && produced > 0))
                return QStringLiteral("corrupt gzip data (%1)")
                    .arg(QString::fromLatin1(m_stream.msg ? m_stream.msg : "inflate failed"));
        }
        return {};
    }

    z_stream m_stream{};
    bool m_ok = false;
    bool m_memberEnded = false;
    QByteArray m_pending; // the first bytes after a member, until they show whether another follows
};

class GuideStreamDecoder::XzCodec final : public Codec {
public:
    // UINT64_MAX sets no memory limit. With LZMA_CONCATENATED, liblzma reports the end of the
    // stream only once it is called with LZMA_FINISH, so `finish` has to run to learn whether the
    // data was complete.
    XzCodec() { m_ok = lzma_stream_decoder(&m_stream, UINT64_MAX, LZMA_CONCATENATED) == LZMA_OK; }
    ~XzCodec() override { lzma_end(&m_stream); }

    QString decode(QByteArrayView bytes, const Sink& sink, bool& stopped) override {
        return run(bytes, LZMA_RUN, sink, stopped);
    }
    QString finish(const Sink& sink, bool& stopped) override {
        if (m_ended)
            return {};
        // No new input here: this call drains what liblzma still holds and lets it confirm the
        // end.
        const QString error = run({}, LZMA_FINISH, sink, stopped);
        if (!error.isEmpty() || stopped)
            return error;
        return m_ended ? QString() : QStringLiteral("the xz data ends early (truncated)");
    }

private:
    QString run(QByteArrayView bytes, lzma_action action, const Sink& sink, bool& stopped) {
        if (!m_ok)
            return QStringLiteral("cannot start xz decoding");
        if (m_ended)
            return bytes.isEmpty() ? QString() : QStringLiteral("unexpected bytes after the xz data");
        m_stream.next_in = reinterpret_cast<const uint8_t*>(bytes.data());
        m_stream.avail_in = size_t(bytes.size());
        for (;;) {
            m_stream.next_out = reinterpret_cast<uint8_t*>(m_out.data());
            m_stream.avail_out = size_t(m_out.size());
            const lzma_ret result = lzma_code(&m_stream, action);
            const qsizetype produced = m_out.size() - qsizetype(m_stream.avail_out);
            if (produced > 0 && !sink(QByteArrayView(m_out.constData(), produced))) {
                stopped = true;
                return {};
            }
            if (result == LZMA_STREAM_END) {
                m_ended = true;
                return {};
            }
            // No progress was possible. While running, that only means more input is needed; when
            // finishing, none will come, so the data is cut short.
            if (result == LZMA_BUF_ERROR)
                return action == LZMA_FINISH ? QStringLiteral("the xz data ends early (truncated)") : QString();
            if (result != LZMA_OK)
                return result == LZMA_DATA_ERROR || result == LZMA_FORMAT_ERROR
                           ? QStringLiteral("corrupt xz data")
                           : QStringLiteral("xz decoding failed (%1)").arg(int(result));
            // Space left in the output shows that liblzma has nothing more to give for this input.
            // With a full buffer the loop goes round again, even when the input is used up.
            if (m_stream.avail_in == 0 && m_stream.avail_out > 0 && action == LZMA_RUN)
                return {};
        }
    }

    lzma_stream m_stream = LZMA_STREAM_INIT;
    bool m_ok = false;
    bool m_ended = false;
};

GuideStreamDecoder::GuideStreamDecoder(Sink sink) : m_sink(std::move(sink)) {}

GuideStreamDecoder::~GuideStreamDecoder() = default;

bool GuideStreamDecoder::feed(QByteArrayView bytes) {
    if (failed())
        return false;
    if (m_format == Format::Unknown) {
        m_head.append(bytes);
        // Waits for six bytes, the longer of the two magics, so that an xz header arriving in
        // parts is not taken for plain text.
        if (m_head.size() < qsizetype(xzMagic.size()))
            return true;
        const QByteArray head = std::exchange(m_head, {});
        return start(head);
    }
    return decode(bytes);
}

bool GuideStreamDecoder::finish() {
    if (failed())
        return false;
    if (m_format == Format::Unknown) {
        // Input of fewer than six bytes in all is still undecided here. Empty input becomes plain
        // text and succeeds.
        const QByteArray head = std::exchange(m_head, {});
        if (!start(head))
            return false;
    }
    if (m_codec) {
        const QString error = m_codec->finish(m_sink, m_stopped);
        if (!error.isEmpty())
            m_error = error;
    }
    return !failed();
}

bool GuideStreamDecoder::start(QByteArrayView head) {
    if (startsWith(head, gzipMagic)) {
        m_format = Format::Gzip;
        m_codec = std::make_unique<GzipCodec>();
    } else if (startsWith(head, xzMagic)) {
        m_format = Format::Xz;
        m_codec = std::make_unique<XzCodec>();
    } else {
        m_format = Format::Plain;
    }
    // The head is part of the data, magic included, so it goes through the decoder as well.
    return decode(head);
}

bool GuideStreamDecoder::decode(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return true;
    if (!m_codec) {
        // Plain text is passed on in the pieces it came in, without a copy.
        if (!m_sink(bytes))
            m_stopped = true;
        return !failed();
    }
    const QString error = m_codec->decode(bytes, m_sink, m_stopped);
    if (!error.isEmpty())
        m_error = error;
    return !failed();
}
