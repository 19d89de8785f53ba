#pragma once

#include <QtGlobal>

// The guide file, little-endian, written by GuideFileWriter and read by GuideFile:
//   header (64 bytes)     magic, version, counts, file size, where the tables are, their CRC-32,
//                         then the header's own CRC-32
//   programme texts       one record each: title, sub-title and description lengths (u32 each),
//                         then their UTF-8 bytes; written as the import reads them
//   tables                channels sorted by key (key offset u32, key length u32, source i32,
//                         programme count u32, first programme u64), then the programmes in time
//                         order per channel (start i64, stop i64, text offset u64), then the keys
// A reader maps the file and touches only the tables and the texts of the channel it shows.
struct GuideFileFormat {
    static constexpr char magic[8] = {'V', 'X', 'G', 'U', 'I', 'D', 'E', '\x1a'};
    static constexpr quint32 version = 1;
    static constexpr qint64 headerSize = 64;
    static constexpr qint64 channelEntrySize = 24;
    static constexpr qint64 programmeEntrySize = 24;
    static constexpr qint64 textHeaderSize = 12;

    struct Header {
        char magic[8];
        quint32 version;
        quint32 channelCount;
        quint64 programmeCount;
        quint64 fileSize;
        quint64 tablesOffset;
        quint64 tablesSize;
        quint32 tablesCrc;
        quint32 headerCrc; // of the bytes before it
        quint64 reserved;
    };
    struct ChannelEntry {
        quint32 keyOffset;
        quint32 keyLength;
        qint32 source;
        quint32 programmeCount;
        quint64 firstProgramme;
    };
    struct ProgrammeEntry {
        qint64 start;
        qint64 stop;
        quint64 textOffset;
    };
    static_assert(sizeof(Header) == headerSize);
    static_assert(sizeof(ChannelEntry) == channelEntrySize);
    static_assert(sizeof(ProgrammeEntry) == programmeEntrySize);
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "the guide file is read in place");
};
