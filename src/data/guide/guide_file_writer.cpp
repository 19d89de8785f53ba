/*
 * Writes a guide file front to back and then fills in its header. `appendText` collects text
 * records in a buffer that `flush` empties into the file, and returns offsets for the caller's
 * programme entries; `commit` adds the tables, goes back to the start for the header and puts the
 * file in place. An error stays in `m_error`, after which `ensureOpen` refuses further work.
 */
#include "data/guide/guide_file_writer.h"

#include <QDir>
#include <QFileInfo>

#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace {

constexpr qsizetype bufferSize = 1 << 20;

template <typename T>
void appendPlain(QByteArray& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

quint32 crcOf(QByteArrayView bytes) {
    uLong crc = crc32(0, nullptr, 0);
    qsizetype at = 0;
    while (at < bytes.size()) {
        const uInt piece = uInt(std::min<qsizetype>(bytes.size() - at, 1 << 30));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data() + at), piece);
        at += piece;
    }
    return quint32(crc);
}

} // namespace

GuideFileWriter::GuideFileWriter(const QString& path) : m_file(path) {}

// Opens the file on first use. `m_opened` is set before the attempt, so a failed open is not
// retried and later calls report the same failure.
bool GuideFileWriter::ensureOpen() {
    if (m_opened)
        return m_error.isEmpty();
    m_opened = true;
    QDir().mkpath(QFileInfo(m_file.fileName()).absolutePath());
    if (!m_file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write %1: %2").arg(m_file.fileName(), m_file.errorString());
        return false;
    }
    // The header is written last, over this placeholder, once the tables are known.
    m_buffer.reserve(bufferSize + 64 * 1024);
    // The placeholder counts towards the buffer's size, which makes 64 the offset of the first
    // text record.
    m_buffer.fill('\0', GuideFileFormat::headerSize);
    return true;
}

bool GuideFileWriter::flush() {
    if (m_buffer.isEmpty())
        return true;
    if (m_file.write(m_buffer) != m_buffer.size()) {
        m_error = QStringLiteral("cannot write %1: %2").arg(m_file.fileName(), m_file.errorString());
        return false;
    }
    m_flushed += m_buffer.size();
    // `resize(0)` keeps the reserved memory for the next round.
    m_buffer.resize(0);
    return true;
}

qint64 GuideFileWriter::appendText(QByteArrayView title, QByteArrayView subTitle, QByteArrayView description) {
    if (!ensureOpen())
        return -1;
    // Bytes already in the file plus bytes still in the buffer give the final position. A first
    // record with a 4-byte title and a 2-byte description starts at 64 and takes 12 + 6 bytes, so
    // the next one starts at 82.
    const qint64 offset = m_flushed + m_buffer.size();
    appendPlain(m_buffer, quint32(title.size()));
    appendPlain(m_buffer, quint32(subTitle.size()));
    appendPlain(m_buffer, quint32(description.size()));
    m_buffer.append(title);
    m_buffer.append(subTitle);
    m_buffer.append(description);
    if (m_buffer.size() >= bufferSize && !flush())
        return -1;
    return offset;
}

bool GuideFileWriter::commit(std::vector<Channel> channels) {
    using F = GuideFileFormat;
    if (!ensureOpen() || !flush())
        return false;
    const qint64 tablesOffset = m_flushed;
    // Compared as UTF-8 bytes, the order `GuideFile::find` searches in; QString's own order goes
    // by UTF-16 units and differs for some characters.
    std::sort(channels.begin(), channels.end(), [](const Channel& a, const Channel& b) {
        return a.key.toUtf8() < b.key.toUtf8();
    });
    // One entry per key: the first channel given for a key keeps it.
    channels.erase(std::unique(channels.begin(), channels.end(),
                               [](const Channel& a, const Channel& b) { return a.key == b.key; }),
                   channels.end());
    // The tables go out in pieces as they are made: a large guide's index is not copied again.
    QByteArray channelTable;
    QByteArray keys;
    quint64 programmeCount = 0;
    for (const Channel& channel : channels) {
        const QByteArray key = channel.key.toUtf8();
        // `programmeCount` is still the total of the channels before this one, hence the index of
        // this channel's first programme: after channels with 3 and 5 programmes it is 8.
        const F::ChannelEntry entry{quint32(keys.size()), quint32(key.size()), qint32(channel.source),
                                    quint32(channel.programmes.size()), programmeCount};
        appendPlain(channelTable, entry);
        keys.append(key);
        programmeCount += channel.programmes.size();
    }
    uLong crc = crc32(0, nullptr, 0);
    qint64 tablesSize = 0;
    bool written = true;
    const auto writeTable = [this, &crc, &tablesSize, &written](QByteArrayView bytes) {
        // The checksum is carried from call to call, so it covers the tables as one block although
        // they are written in pieces.
        crc = crc32_z(crc, reinterpret_cast<const Bytef*>(bytes.data()), size_t(bytes.size()));
        tablesSize += bytes.size();
        written = written && m_file.write(bytes.data(), bytes.size()) == bytes.size();
    };
    writeTable(channelTable);
    for (Channel& channel : channels) {
        writeTable(QByteArrayView(reinterpret_cast<const char*>(channel.programmes.data()),
                                  qsizetype(channel.programmes.size() * sizeof(F::ProgrammeEntry))));
        std::vector<F::ProgrammeEntry>().swap(channel.programmes);
    }
    writeTable(keys);
    F::Header header{};
    std::memcpy(header.magic, F::magic, sizeof(F::magic));
    header.version = F::version;
    header.channelCount = quint32(channels.size());
    header.programmeCount = programmeCount;
    header.tablesOffset = quint64(tablesOffset);
    header.tablesSize = quint64(tablesSize);
    header.fileSize = header.tablesOffset + header.tablesSize;
    header.tablesCrc = quint32(crc);
    // Covers the 52 bytes before the field itself, so the fields above must be final by now.
    // `reserved` lies after it and stays zero, as the reader demands.
    header.headerCrc = crcOf(QByteArrayView(reinterpret_cast<const char*>(&header), offsetof(F::Header, headerCrc)));
    written = written && m_file.seek(0) &&
              m_file.write(reinterpret_cast<const char*>(&header), sizeof(header)) == qint64(sizeof(header));
    if (!written || !m_file.commit()) {
        m_error = QStringLiteral("cannot write %1: %2").arg(m_file.fileName(), m_file.errorString());
        return false;
    }
    return true;
}
