/*
 * Wraps one zlib deflate stream. add() and finish() both go through run(), which hands zlib the
 * input and gathers what comes out. m_open is true from a successful start until finish() or the
 * destructor ends the stream; while it is false, run() returns an empty array.
 */
#include "gzip_deflater.h"

namespace {
constexpr int kOutChunk = 64 * 1024;
// 15 bits of window, plus 16: a gzip header and trailer instead of zlib's.
constexpr int kGzipWindowBits = 15 + 16;
constexpr int kMemoryLevel = 8;
} // namespace

GzipDeflater::GzipDeflater(int level) {
    m_open = deflateInit2(&m_stream, level, Z_DEFLATED, kGzipWindowBits, kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
}

GzipDeflater::~GzipDeflater() {
    if (m_open)
        deflateEnd(&m_stream);
}

QByteArray GzipDeflater::add(QByteArrayView data) {
    return run(data, Z_NO_FLUSH);
}

QByteArray GzipDeflater::finish() {
    QByteArray out = run({}, Z_FINISH);
    if (m_open) {
        deflateEnd(&m_stream);
        m_open = false;
    }
    return out;
}

QByteArray GzipDeflater::run(QByteArrayView data, int flush) {
    QByteArray out;
    if (!m_open)
        return out;
    m_stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    m_stream.avail_in = uInt(data.size());
    int result = Z_OK;
    // Room is added a chunk at a time, then cut back to the bytes written. The loop repeats while
    // input is left or the chunk came out full. When finishing it runs until zlib reports the
    // stream's end, which is no longer Z_OK.
    do {
        const qsizetype used = out.size();
        out.resize(used + kOutChunk);
        m_stream.next_out = reinterpret_cast<Bytef*>(out.data() + used);
        m_stream.avail_out = kOutChunk;
        result = deflate(&m_stream, flush);
        out.resize(used + kOutChunk - qsizetype(m_stream.avail_out));
    } while (result == Z_OK && (m_stream.avail_in > 0 || m_stream.avail_out == 0 || flush == Z_FINISH));
    return out;
}
