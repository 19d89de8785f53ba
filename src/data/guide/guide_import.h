#pragma once

#include "data/guide/guide_channel_target.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <memory>

// Imports the XMLTV guides of one playlist into its guide file (read back with GuideFile), as the
// bytes arrive: each source is decompressed (gzip or xz, told by its first bytes) and read piece
// by piece, and only programmes of the playlist's channels that overlap their window are kept.
// Programme texts go to the new file at once; memory holds 24 bytes per programme of a wanted
// channel, so a gigabyte guide imports in a bounded amount of memory.
//
// Usage, on one thread (any, but one at a time):
//     GuideImport import(targets, {.keepUntil = now + 14 * 86400}, path);
//     for each source in priority order:
//         import.beginSource(i);
//         while (bytes arrive) if (!import.feed(bytes)) break;   // false: this source failed
//         import.endSource();                                     // false: failed or truncated
//         import.sourceStats();                                   // figures and the reason
//     import.commit();                                            // the file replaces the old one
// Destroying the import before `commit` cancels it: the previous guide file stays as it was.
//
// Without any playlist channel, every guide channel is kept under its id as written, with no
// lower bound to its window (a whole guide's figures).
//
// Rules: a playlist channel takes the guide channel matched by GuideChannelMatcher; a programme
// naming a channel by a playlist channel's tvg-id counts even without a <channel> element. A
// programme is kept when it overlaps [target.keepFrom, keepUntil). Without `stop` it ends where
// the channel's next programme starts (the last such one is dropped); a stop at or before its
// start drops it; of two with the same start the first read stays, and one that runs into the
// next is cut at the next one's start. A playlist channel that got programmes from a source takes
// none from later ones. A failed source keeps what was read before the failure.
class GuideImport {
public:
    struct Limits {
        qint64 keepUntil = 0; // epoch seconds
        qint64 maxXmlBytes = 2LL << 30;
        qint64 maxInputBytes = 2LL << 30;
    };
    struct SourceStats {
        qint64 inputBytes = 0;
        qint64 xmlBytes = 0;
        int channels = 0;          // <channel> elements
        qint64 programmes = 0;     // <programme> elements
        qint64 skippedProgrammes = 0; // of channels no playlist channel takes
        int matchedTargets = 0;    // playlist channels matched here (not those an earlier source served)
        qint64 keptProgrammes = 0; // over all playlist channels
        QString error;             // empty when the source was read whole
    };

    GuideImport(QList<GuideChannelTarget> targets, Limits limits, QString outputPath);
    ~GuideImport();
    GuideImport(const GuideImport&) = delete;
    GuideImport& operator=(const GuideImport&) = delete;

    // Sources come in priority order, 0..n-1; a source still open is ended first.
    void beginSource(int sourceIndex);
    // The raw bytes as they arrive; false once this source failed (further bytes are ignored).
    bool feed(QByteArrayView bytes);
    // The source ended: false when it was cut short or failed (what was read stays kept).
    bool endSource();
    // Of the current or last source.
    SourceStats sourceStats() const;
    // Writes the guide file and renames it into place; false on a write error.
    bool commit();
    QString commitError() const;

private:
    class Session;
    std::unique_ptr<Session> m_session;
};
