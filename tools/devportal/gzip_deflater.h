#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <zlib.h>

// Compresses a stream piece by piece into the gzip format, so that an answer or a file of any
// size never has to be held whole.
class GzipDeflater {
public:
    // A low level keeps a gigabyte guide within seconds; the ratio hardly differs on text.
    explicit GzipDeflater(int level = 2);
    ~GzipDeflater();
    GzipDeflater(const GzipDeflater&) = delete;
    GzipDeflater& operator=(const GzipDeflater&) = delete;

    // The compressed bytes `data` gives so far (often none: zlib keeps a window).
    QByteArray add(QByteArrayView data);
    // The rest of the stream and its trailer; nothing more may be added after.
    QByteArray finish();

private:
    QByteArray run(QByteArrayView data, int flush);

    z_stream m_stream{};
    bool m_open = false;
};
