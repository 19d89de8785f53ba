#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>
#include <memory>

// Turns the raw bytes of a guide, as they arrive, into its XML text. The compression is told by
// the first bytes, never by a name: gzip (one member or several in a row), xz, else plain text.
// Output goes to the sink in pieces of at most `outputPieceSize` bytes, so a 1 GB guide never
// exists in memory at once. A corrupt or truncated stream ends with an error naming the reason.
class GuideStreamDecoder {
public:
    using Sink = std::function<bool(QByteArrayView xml)>; // false stops the decoding
    enum class Format { Unknown, Plain, Gzip, Xz };
    static constexpr qsizetype outputPieceSize = 256 * 1024;

    explicit GuideStreamDecoder(Sink sink);
    ~GuideStreamDecoder();
    GuideStreamDecoder(const GuideStreamDecoder&) = delete;
    GuideStreamDecoder& operator=(const GuideStreamDecoder&) = delete;

    // False once the stream failed or the sink asked to stop.
    bool feed(QByteArrayView bytes);
    // The input ended: false when the compressed stream was cut short or had failed before.
    bool finish();

    Format format() const { return m_format; }
    bool failed() const { return !m_error.isEmpty() || m_stopped; }
    QString error() const { return m_error; }

private:
    class Codec;
    class GzipCodec;
    class XzCodec;

    bool start(QByteArrayView head);
    bool decode(QByteArrayView bytes);

    Sink m_sink;
    Format m_format = Format::Unknown;
    QByteArray m_head; // the first bytes, until there are enough to tell the format
    std::unique_ptr<Codec> m_codec;
    QString m_error;
    bool m_stopped = false;
};
