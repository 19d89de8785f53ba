/*
 * Decodes an X window dump into an RGB32 image. read() loads the file and hands its bytes to
 * fromData(), which decodes the header, refuses unsupported formats and sizes the data cannot
 * hold, then assembles each pixel by byte order and splits it by the colour masks. Failures leave
 * through one helper that returns a null image.
 */
#include "xwd_image.h"

#include <QFile>
#include <QtEndian>

namespace {

// The XWDFileHeader fields used here, by index; the header is 25 big-endian CARD32 values.
enum Field {
    HeaderSize = 0,
    FileVersion = 1,
    PixmapFormat = 2,
    Width = 4,
    Height = 5,
    ByteOrder = 7,
    BitsPerPixel = 11,
    BytesPerLine = 12,
    RedMask = 14,
    GreenMask = 15,
    BlueMask = 16,
    ColorCount = 19,
    FieldCount = 25
};
constexpr quint32 kVersion = 7;
constexpr quint32 kZPixmap = 2;
constexpr quint32 kMsbFirst = 1;
constexpr qsizetype kColorSize = 12;

QImage fail(QString* error, const QString& message) {
    if (error)
        *error = message;
    return {};
}

// Scales the bits of `pixel` under `mask` to 0..255.
int channel(quint32 pixel, quint32 mask) {
    // An empty mask has no lowest bit to shift to and would make the division below one by zero.
    if (mask == 0)
        return 0;
    const int shift = qCountTrailingZeroBits(mask);
    const quint32 max = mask >> shift;
    // For example, mask 0x3FF00000 gives shift 20 and max 1023, so a field of 512 becomes 512 *
    // 255 / 1023 = 127.
    return int(((pixel & mask) >> shift) * 255 / max);
}

} // namespace

QImage XwdImage::read(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("cannot open %1: %2").arg(path, file.errorString()));
    return fromData(file.readAll(), error);
}

QImage XwdImage::fromData(const QByteArray& data, QString* error) {
    if (data.size() < FieldCount * 4)
        return fail(error, QStringLiteral("XWD data too short for its header"));
    quint32 h[FieldCount];
    for (int i = 0; i < FieldCount; ++i)
        h[i] = qFromBigEndian<quint32>(data.constData() + i * 4);
    if (h[FileVersion] != kVersion || h[PixmapFormat] != kZPixmap)
        return fail(error, QStringLiteral("not a version 7 ZPixmap XWD file"));
    const quint32 bpp = h[BitsPerPixel];
    if (bpp != 24 && bpp != 32)
        return fail(error, QStringLiteral("unsupported %1 bits per pixel").arg(bpp));
    const int width = int(h[Width]);
    const int height = int(h[Height]);
    const qsizetype stride = h[BytesPerLine];
    // Pixels start behind the header and the colour table: a header size of 107 with 256 colours
    // gives 107 + 256 * 12 = 3179.
    const qsizetype offset = qsizetype(h[HeaderSize]) + qsizetype(h[ColorCount]) * kColorSize;
    const int bytesPerPixel = int(bpp / 8);
    // Rows may be padded, so the stride can exceed the pixel bytes but not fall below them.
    if (width <= 0 || height <= 0 || stride < qsizetype(width) * bytesPerPixel ||
        offset + stride * height > data.size())
        return fail(error, QStringLiteral("XWD data too short for a %1x%2 image").arg(width).arg(height));

    const bool msbFirst = h[ByteOrder] == kMsbFirst;
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const uchar*>(data.constData() + offset + stride * y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x, in += bytesPerPixel) {
            quint32 pixel = 0;
            for (int b = 0; b < bytesPerPixel; ++b)
                pixel |= quint32(in[b]) << (8 * (msbFirst ? bytesPerPixel - 1 - b : b));
            out[x] =
                qRgb(channel(pixel, h[RedMask]), channel(pixel, h[GreenMask]), channel(pixel, h[BlueMask]));
        }
    }
    return image;
}
