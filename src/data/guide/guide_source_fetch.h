#pragma once

#include "data/guide/guide_import.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <atomic>

// One guide source brought into its guide file, run on a worker thread from start to end: the
// download (or the local file) is decompressed, parsed and filtered as it arrives, so neither
// the window nor memory waits on a guide of any size. The owner watches `received` and `kept`
// while it runs and sets `stop` to end it at once.
class GuideSourceFetch {
public:
    struct Job {
        QString address;    // http(s), file:// or an absolute path
        QString outputPath; // the source's guide file, replaced only by a whole or better import
        QByteArray etag;    // validators of the copy at outputPath; empty to fetch unconditionally
        QByteArray lastModified;
        QList<GuideChannelTarget> targets;
        GuideImport::Limits limits;
        int timeoutMs = 0;     // the whole download
        int idleTimeoutMs = 0; // silence that ends it
    };
    struct Outcome {
        enum class Kind { Imported, Unchanged, Failed };
        Kind kind = Kind::Failed;
        QString error;
        qint64 programmes = 0; // kept for the playlist's channels
        int matchedChannels = 0;
        QByteArray etag;
        QByteArray lastModified;
    };
    struct Watch {
        std::atomic<qint64> received{0};
        std::atomic<qint64> kept{0};
        std::atomic<bool> stop{false};
    };

    static Outcome run(const Job& job, Watch& watch);
};
