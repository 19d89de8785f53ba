/*
 * Runs one import job from start to end on the calling thread. A local file or an HTTP download is
 * passed piece by piece through the same `take` function into one `GuideImport`, and the way the
 * source ended then decides whether the result is committed. The watch is shared with another
 * thread: the stop flag is read from it, and the byte and programme counts are written to it. Each
 * return before the commit leaves the previous guide file in place.
 */
#include "data/guide/guide_source_fetch.h"

#include "core/net/http_client.h"

#include <QCoroTask>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace {

constexpr qint64 filePiece = 1 << 20;
constexpr int stopCheckMs = 50;

// An empty result means the address goes to HTTP; that includes relative paths, as only file URLs
// and absolute paths count as local.
QString localPath(const QString& address) {
    const QUrl url(address);
    if (url.isLocalFile())
        return url.toLocalFile();
    return QFileInfo(address).isAbsolute() ? address : QString();
}

} // namespace

GuideSourceFetch::Outcome GuideSourceFetch::run(const Job& job, Watch& watch) {
    Outcome outcome;
    GuideImport import(job.targets, job.limits, job.outputPath);
    import.beginSource(0);
    const auto take = [&](QByteArrayView piece) {
        if (watch.stop.load())
            return false;
        watch.received.fetch_add(piece.size());
        const bool good = import.feed(piece);
        // Stored, not added, because the import's figure is already a running total.
        watch.kept.store(import.sourceStats().keptProgrammes);
        return good;
    };

    bool complete = false;
    const QString path = localPath(job.address);
    if (!path.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            outcome.error = QStringLiteral("the file cannot be read: %1").arg(file.errorString());
            return outcome;
        }
        QByteArray piece;
        bool going = true;
        while (going && !file.atEnd()) {
            piece = file.read(filePiece);
            // An empty read before the end of the file is a failure; without this test the loop
            // could spin forever.
            going = !piece.isEmpty() && take(piece);
        }
        complete = going && file.error() == QFileDevice::NoError;
    } else {
        HttpClient http(job.idleTimeoutMs);
        // A stop must also end a download that waits on a silent server, not only one that
        // delivers pieces.
        QTimer stopCheck;
        QObject::connect(&stopCheck, &QTimer::timeout, [&http, &watch] {
            if (watch.stop.load())
                http.abort();
        });
        // The timer fires on this thread, inside the event loop that `QCoro::waitFor` runs while
        // the download is pending.
        stopCheck.start(stopCheckMs);
        HttpClient::StreamRequest request{QUrl(job.address), job.timeoutMs, job.limits.maxInputBytes, {}};
        if (!job.etag.isEmpty())
            request.headers.append({"If-None-Match", job.etag});
        if (!job.lastModified.isEmpty())
            request.headers.append({"If-Modified-Since", job.lastModified});
        const HttpClient::StreamAnswer answer = QCoro::waitFor(http.stream(request, take));
        outcome.etag = answer.etag;
        outcome.lastModified = answer.lastModified;
        // Leaving here destroys the import uncommitted, which keeps the stored guide.
        if (answer.notModified) {
            outcome.kind = Outcome::Kind::Unchanged;
            return outcome;
        }
        complete = answer.ok;
        if (!answer.ok)
            outcome.error = answer.error;
    }

    // `endSource` stands first so that it runs even when the transfer failed; the other order
    // would skip it and leave the source open.
    const bool ended = import.endSource() && complete;
    const GuideImport::SourceStats stats = import.sourceStats();
    outcome.programmes = stats.keptProgrammes;
    outcome.matchedChannels = stats.matchedTargets;
    // Tested before the commit, so a cancelled job writes nothing even if all its bytes had
    // arrived.
    if (watch.stop.load()) {
        outcome.error = QStringLiteral("cancelled");
        return outcome;
    }
    // The reader's reason is the real one when it refused the bytes that stopped the download.
    if (!stats.error.isEmpty())
        outcome.error = stats.error;
    else if (!ended && outcome.error.isEmpty())
        outcome.error = QStringLiteral("the guide ended early");
    // What a broken source gave before it broke is kept unless a whole earlier import stands.
    if (!ended && QFileInfo::exists(job.outputPath))
        return outcome;
    if (!import.commit()) {
        outcome.error = QStringLiteral("the guide could not be stored");
        return outcome;
    }
    outcome.kind = ended ? Outcome::Kind::Imported : Outcome::Kind::Failed;
    // A partial guide must not carry an ETag or date, or a later "not modified" answer would make
    // its gaps permanent.
    if (!ended) {
        outcome.etag.clear();
        outcome.lastModified.clear();
    }
    return outcome;
}
