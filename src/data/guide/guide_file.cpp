/*
 * Opens a guide file as a read-only memory map and answers lookups by channel key. `open` maps the
 * file and has `validate` check the header, the tables' checksum and the channel entries before
 * any lookup; `find` then searches the sorted channel table, and `programmes` and `sourceOf` read
 * the entry it points to. Texts are bounds-checked when they are read, since checking them at
 * opening would touch the whole file.
 */
#include "data/guide/guide_file.h"

#include "data/guide/guide_file_format.h"

#include <zlib.h>

#include <cstring>

namespace {

// Copies the value out instead of casting the pointer: texts of varying length come before the
// tables, so an entry can start at an unaligned address.
template <typename T>
T readAt(const uchar* at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

quint32 crcOf(const uchar* data, qint64 size) {
    uLong crc = crc32(0, nullptr, 0);
    while (size > 0) {
        const uInt piece = uInt(std::min<qint64>(size, 1 << 30));
        crc = crc32(crc, data, piece);
        data += piece;
        size -= piece;
    }
    return quint32(crc);
}

// Orders keys by their bytes and then by length, so "ab" comes before "abc". The writer must sort
// the same way for `find` to work.
int compareKeys(const uchar* key, quint32 length, const QByteArray& wanted) {
    const int common = std::memcmp(key, wanted.constData(), std::min<size_t>(length, size_t(wanted.size())));
    if (common != 0)
        return common;
    return length < quint32(wanted.size()) ? -1 : (length > quint32(wanted.size()) ? 1 : 0);
}

} // namespace

std::unique_ptr<GuideFile> GuideFile::open(const QString& path) {
    std::unique_ptr<GuideFile> guide(new GuideFile);
    guide->m_file.setFileName(path);
    if (!guide->m_file.open(QIODevice::ReadOnly))
        return nullptr;
    guide->m_size = guide->m_file.size();
    if (guide->m_size < GuideFileFormat::headerSize)
        return nullptr;
    // The mapping belongs to `m_file`: an early return destroys `guide`, and the QFile removes the
    // mapping with it.
    guide->m_data = guide->m_file.map(0, guide->m_size);
    if (!guide->m_data || !guide->validate())
        return nullptr;
    return guide;
}

GuideFile::~GuideFile() = default;

bool GuideFile::validate() {
    using F = GuideFileFormat;
    const auto header = readAt<F::Header>(m_data);
    if (std::memcmp(header.magic, F::magic, sizeof(F::magic)) != 0 || header.version != F::version ||
        header.reserved != 0)
        return false;
    if (header.headerCrc != crcOf(m_data, offsetof(F::Header, headerCrc)))
        return false;
    // The tables must run from their offset to the very end of the file. The offset is compared
    // with the size first, so the subtraction cannot wrap.
    if (header.fileSize != quint64(m_size) || header.tablesOffset < quint64(F::headerSize) ||
        header.tablesOffset > quint64(m_size) || header.tablesSize != quint64(m_size) - header.tablesOffset)
        return false;
    // Counts that the tables cannot hold are damage, whatever the CRC says.
    const quint64 tablesSize = header.tablesSize;
    if (header.channelCount > tablesSize / F::channelEntrySize ||
        header.programmeCount > tablesSize / F::programmeEntrySize)
        return false;
    // The divisions above keep each product within `tablesSize`, so neither the products nor their
    // sum can overflow.
    const quint64 fixed = quint64(header.channelCount) * F::channelEntrySize +
                          header.programmeCount * F::programmeEntrySize;
    if (fixed > tablesSize)
        return false;
    const uchar* tables = m_data + header.tablesOffset;
    if (header.tablesCrc != crcOf(tables, qint64(tablesSize)))
        return false;
    m_channelCount = header.channelCount;
    m_programmeCount = header.programmeCount;
    m_textsEnd = qint64(header.tablesOffset);
    m_channels = tables;
    m_programmes = tables + quint64(m_channelCount) * F::channelEntrySize;
    m_keys = m_programmes + m_programmeCount * F::programmeEntrySize;
    m_keysSize = qint64(tablesSize - fixed);
    const uchar* previousKey = nullptr;
    quint32 previousLength = 0;
    for (quint32 i = 0; i < m_channelCount; ++i) {
        const auto entry = readAt<F::ChannelEntry>(m_channels + quint64(i) * F::channelEntrySize);
        // The key's end is summed in 64 bits, as two 32-bit values could wrap. The programme range
        // is checked by subtraction for the same reason: with 10 programmes and a first of 8, a
        // count of 2 passes and 3 fails.
        if (quint64(entry.keyOffset) + entry.keyLength > quint64(m_keysSize) ||
            entry.firstProgramme > m_programmeCount ||
            entry.programmeCount > m_programmeCount - entry.firstProgramme)
            return false;
        // Lookups halve the table: the keys must be in order.
        const uchar* key = m_keys + entry.keyOffset;
        // Equal neighbours are refused as well as descending ones, so a key has at most one entry.
        if (previousKey) {
            const QByteArray current(reinterpret_cast<const char*>(key), entry.keyLength);
            if (compareKeys(previousKey, previousLength, current) >= 0)
                return false;
        }
        previousKey = key;
        previousLength = entry.keyLength;
    }
    return true;
}

// Binary search that gives the entry's index, or -1. With no channels `high` starts at -1 and the
// loop does not run.
qint64 GuideFile::find(QStringView key) const {
    const QByteArray wanted = key.toUtf8();
    qint64 low = 0;
    qint64 high = qint64(m_channelCount) - 1;
    while (low <= high) {
        const qint64 middle = (low + high) / 2;
        const auto entry =
            readAt<GuideFileFormat::ChannelEntry>(m_channels + middle * GuideFileFormat::channelEntrySize);
        const int order = compareKeys(m_keys + entry.keyOffset, entry.keyLength, wanted);
        if (order == 0)
            return middle;
        if (order < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return -1;
}

QList<GuideProgramme> GuideFile::programmes(QStringView key) const {
    using F = GuideFileFormat;
    const qint64 index = find(key);
    if (index < 0)
        return {};
    const auto channel = readAt<F::ChannelEntry>(m_channels + index * F::channelEntrySize);
    QList<GuideProgramme> result;
    result.reserve(qsizetype(channel.programmeCount));
    for (quint64 i = 0; i < channel.programmeCount; ++i) {
        const auto entry =
            readAt<F::ProgrammeEntry>(m_programmes + (channel.firstProgramme + i) * F::programmeEntrySize);
        // Texts are outside the checked tables: a record that does not fit is skipped.
        const quint64 offset = entry.textOffset;
        // The 12 bytes of lengths must fit before the texts end: with texts ending at byte 100,
        // the last offset accepted is 88.
        if (offset < quint64(F::headerSize) || offset > quint64(m_textsEnd - F::textHeaderSize))
            continue;
        const uchar* record = m_data + offset;
        // Held in 64 bits so that adding three 32-bit lengths cannot wrap past the check against
        // `room`.
        const quint64 lengths[3] = {readAt<quint32>(record), readAt<quint32>(record + 4), readAt<quint32>(record + 8)};
        const quint64 room = quint64(m_textsEnd) - offset - F::textHeaderSize;
        if (lengths[0] + lengths[1] + lengths[2] > room)
            continue;
        const auto* text = reinterpret_cast<const char*>(record + F::textHeaderSize);
        GuideProgramme programme;
        programme.start = entry.start;
        programme.stop = entry.stop;
        // `fromUtf8` copies, so the programmes returned do not depend on the mapping.
        programme.title = QString::fromUtf8(text, qsizetype(lengths[0]));
        programme.subTitle = QString::fromUtf8(text + lengths[0], qsizetype(lengths[1]));
        programme.description = QString::fromUtf8(text + lengths[0] + lengths[1], qsizetype(lengths[2]));
        result.append(std::move(programme));
    }
    return result;
}

int GuideFile::sourceOf(QStringView key) const {
    const qint64 index = find(key);
    if (index < 0)
        return -1;
    return readAt<GuideFileFormat::ChannelEntry>(m_channels + index * GuideFileFormat::channelEntrySize).source;
}

int GuideFile::channelCount() const {
    return int(m_channelCount);
}

qint64 GuideFile::programmeCount() const {
    return qint64(m_programmeCount);
}
