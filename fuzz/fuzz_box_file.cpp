/*
 * Writes each fuzz input to disk as a box file, opens it twice, then copies its entries into a new
 * box and opens that. The entries of the first open are the reference for both later reads, and a
 * mismatch aborts the run. An input that fails with BoxError on the first open ends there as a
 * valid outcome.
 */
#include "core/store/box.h"
#include "core/store/box_error.h"
#include "core/store/box_frame.h"
#include "record_lines.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

// Any bytes as a box's frame file: the box opens or fails with BoxError. What it reads must
// come back unchanged from the repaired file, and from a fresh box that every entry was
// written into. With the first byte odd, each frame's checksum is made right first, so the
// inputs reach the frames' inner layout.
namespace {

using Entries = QMap<QString, QByteArray>;

// One temporary directory serves all runs of the process and is removed at exit.
const QString& workDirectory() {
    static QTemporaryDir directory;
    static const QString path = directory.path();
    return path;
}

// Walks the frames by their little-endian length, which covers the whole frame. For a length of
// 20, the checksum of bytes 0 to 15 goes into bytes 16 to 19.
void fixChecksums(QByteArray& file) {
    qsizetype offset = 0;
    while (file.size() - offset >= 8) {
        char* frame = file.data() + offset;
        const quint32 length = quint32(quint8(frame[0])) | quint32(quint8(frame[1])) << 8 |
                               quint32(quint8(frame[2])) << 16 | quint32(quint8(frame[3])) << 24;
        // Below 8 there is no room for the length and checksum, and a length of 0 would keep the
        // loop on the same offset forever. The rest of the file stays as given.
        if (length < 8 || length > file.size() - offset)
            return;
        const quint32 crc = BoxFrame::crc(frame, length - 4);
        for (int i = 0; i < 4; ++i)
            frame[length - 4 + i] = char(crc >> (8 * i));
        offset += length;
    }
}

Entries read(Box& box) {
    Entries entries;
    for (const QString& key : box.keys())
        entries.insert(key, box.getUtf8(key));
    return entries;
}

// Only BoxError counts as a refusal; another exception escapes and ends the run as a finding. The
// box is destroyed before this returns, so the next open does not meet a live one.
std::optional<Entries> openAndRead(const QString& directory) {
    try {
        const std::unique_ptr<Box> box = Box::open(directory, QStringLiteral("fuzz"));
        return read(*box);
    } catch (const BoxError&) {
        return std::nullopt;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    QByteArray file(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    // The first byte is only a switch and not part of the file: 3 has the checksums fixed, 2
    // leaves them.
    if (data[0] & 1)
        fixChecksums(file);

    const QString given = workDirectory() + QStringLiteral("/given");
    const QString fresh = workDirectory() + QStringLiteral("/fresh");
    // Both folders outlive a run, so leftovers from the previous input would mix with this one.
    QDir(given).removeRecursively();
    QDir(fresh).removeRecursively();
    QDir().mkpath(given);
    QFile frames(Box::filePath(given, QStringLiteral("fuzz"), Box::frameExtension()));
    RecordLines::expect(frames.open(QIODevice::WriteOnly) && frames.write(file) == file.size(),
                        "cannot write the input file");
    // Closing flushes the bytes to the file before the box reads it.
    frames.close();

    const std::optional<Entries> first = openAndRead(given);
    if (!first)
        return 0;
    // The first open may have rewritten the file, so this one reads the result of that repair.
    const std::optional<Entries> again = openAndRead(given);
    RecordLines::expect(again.has_value(), "a box that opened does not open again");
    RecordLines::expect(*again == *first, "the repaired file reads differently");

    {
        // The inner scope destroys the box after the last entry, before the folder is opened again
        // below.
        const std::unique_ptr<Box> box = Box::open(fresh, QStringLiteral("fuzz"));
        for (auto it = first->cbegin(); it != first->cend(); ++it)
            box->putUtf8(it.key(), it.value());
    }
    const std::optional<Entries> copied = openAndRead(fresh);
    RecordLines::expect(copied.has_value(), "the rewritten box does not open");
    RecordLines::expect(*copied == *first, "the rewritten box reads differently");
    return 0;
}
