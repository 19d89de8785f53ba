/*
 * Imports one guide source and reports the figures as JSON. Options are parsed first, then an
 * optional playlist is turned into the channel targets that GuideImport matches against, and the
 * source is fed to the import in pieces. The result is committed to a file, which is opened again
 * so that its own counts can be reported beside the import's. Transfer and import errors still
 * lead to a commit and a JSON line, with exit code 1 afterwards; a failed playlist or commit ends
 * the run without JSON.
 */
#include "cli/guide_command.h"

#include "core/net/http_client.h"
#include "data/content/m3u_parser.h"
#include "data/guide/guide_file.h"
#include "data/guide/guide_import.h"

#include <QCoroTask>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTextStream>
#include <QUrl>

#include <sys/resource.h>

#include <limits>
#include <optional>

namespace {

// 256 MiB, applied to a downloaded playlist only; a local one is read whole whatever its size.
constexpr qint64 playlistCap = 256LL << 20;

struct Options {
    QString source;
    QString playlist;
    QString output;
    // Thirty minutes. The limit is handed to the playlist download and to the guide transfer
    // separately, so a run may take longer than this in total.
    int timeoutMs = 30 * 60 * 1000;
};

// Accepts options in any order around a single source. An option whose value is missing matches
// none of the branches that need one and, because it starts with "--", cannot become the source
// either, so it is refused. A second positional argument is refused as well.
std::optional<Options> options(const QStringList& args) {
    Options result;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        // The flag is accepted but changes nothing: the figures are printed with or without it.
        if (arg == QLatin1String("--stats")) {
            continue;
        } else if (arg == QLatin1String("--playlist") && hasValue) {
            result.playlist = args[++i];
        } else if (arg == QLatin1String("--output") && hasValue) {
            result.output = args[++i];
        } else if (arg == QLatin1String("--timeout") && hasValue) {
            bool ok = false;
            const double seconds = args[++i].toDouble(&ok);
            if (!ok || seconds <= 0)
                return std::nullopt;
            // Fractions of a second are allowed: 1.5 becomes 1500 ms.
            result.timeoutMs = int(seconds * 1000);
        } else if (!arg.startsWith(QLatin1String("--")) && result.source.isEmpty()) {
            result.source = arg;
        } else {
            return std::nullopt;
        }
    }
    if (result.source.isEmpty())
        return std::nullopt;
    return result;
}

bool isLocal(const QString& source) {
    return QFileInfo(source).isFile();
}

// Builds one target per playlist channel, from a local file or a download. On nullopt the reason
// has already been written to err, so the caller only has to return.
std::optional<QList<GuideChannelTarget>> playlistTargets(const QString& source, int timeoutMs, QTextStream& err) {
    QByteArray text;
    if (isLocal(source)) {
        QFile file(source);
        if (!file.open(QIODevice::ReadOnly)) {
            err << "vexora-cli: cannot read " << source << '\n';
            return std::nullopt;
        }
        text = file.readAll();
    } else {
        HttpClient client;
        std::optional<QByteArray> body = QCoro::waitFor(client.get(QUrl(source), timeoutMs, playlistCap));
        if (!body) {
            err << "vexora-cli: cannot download the playlist " << source << '\n';
            return std::nullopt;
        }
        text = std::move(*body);
    }
    const M3uContents contents = M3uParser::parse(QByteArrayView(text), {});
    QList<GuideChannelTarget> targets;
    targets.reserve(contents.channels.size());
    for (const auto& channel : contents.channels) {
        GuideChannelTarget target;
        target.key = channel->id;
        target.name = channel->title;
        if (channel->m3u) {
            target.guideId = channel->m3u->guideId;
            target.guideName = channel->m3u->guideName;
        }
        // The lowest possible time, so the target sets no lower bound on the programmes kept.
        target.keepFrom = std::numeric_limits<qint64>::min();
        targets.append(target);
    }
    // An empty list must not reach the import as a success, because run uses empty targets to mean
    // that no playlist was given.
    if (targets.isEmpty()) {
        err << "vexora-cli: the playlist " << source << " has no channels\n";
        return std::nullopt;
    }
    return targets;
}

// Reads the source into the import piece by piece; the reason when the transfer itself failed.
QString readSource(const Options& options, GuideImport& import) {
    if (isLocal(options.source)) {
        QFile file(options.source);
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("cannot read %1").arg(options.source);
        // The buffer starts uninitialised, so only the first `read` bytes of it may be handed on.
        QByteArray buffer(1 << 20, Qt::Uninitialized);
        for (;;) {
            const qint64 read = file.read(buffer.data(), buffer.size());
            if (read < 0)
                return QStringLiteral("cannot read %1").arg(options.source);
            // End of file and a refusal by the import both return an empty reason. The refusal is
            // not lost: run picks it up from sourceStats().
            if (read == 0 || !import.feed(QByteArrayView(buffer.constData(), read)))
                return {};
        }
    }
    // A download is never held whole: each piece goes straight to the import, whose false return
    // is passed back to the stream. The size limit is the largest qint64, so in effect only the
    // timeout bounds it.
    HttpClient client;
    const HttpClient::StreamAnswer answer = QCoro::waitFor(
        client.stream({QUrl(options.source), options.timeoutMs, std::numeric_limits<qint64>::max(), {}},
                      [&import](QByteArrayView piece) { return import.feed(piece); }));
    // A refusal is the import's own failure, which it names itself.
    return import.sourceStats().error.isEmpty() ? answer.error : QString();
}

qint64 peakMemoryBytes() {
    // Linux gives ru_maxrss in units of 1024 bytes, so 204800 becomes 209715200 bytes, printed as
    // 200 in peak_rss_mb.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return qint64(usage.ru_maxrss) * 1024;
}

} // namespace

QString GuideCommand::usage() {
    return QStringLiteral(
        "  guide FILE|URL --stats [--playlist M3U] [--output FILE] [--timeout S]\n"
        "                                import an XMLTV guide and print its figures as JSON\n");
}

int GuideCommand::run(const QStringList& args) {
    QTextStream err(stderr);
    const std::optional<Options> parsed = options(args);
    if (!parsed) {
        err << "usage:\n" << usage();
        return 64;
    }
    QElapsedTimer elapsed;
    elapsed.start();
    QList<GuideChannelTarget> targets;
    if (!parsed->playlist.isEmpty()) {
        std::optional<QList<GuideChannelTarget>> fromPlaylist = playlistTargets(parsed->playlist, parsed->timeoutMs, err);
        if (!fromPlaylist)
            return 1;
        targets = std::move(*fromPlaylist);
    }
    // Deletes its directory when run returns, so without --output the guide file lasts only long
    // enough to be measured.
    QTemporaryDir scratch;
    const QString output = parsed->output.isEmpty() ? scratch.filePath(QStringLiteral("guide.bin")) : parsed->output;

    GuideImport::Limits limits;
    limits.keepUntil = std::numeric_limits<qint64>::max();
    GuideImport import(targets, limits, output);
    import.beginSource(0);
    const QString transferError = readSource(*parsed, import);
    import.endSource();
    const GuideImport::SourceStats stats = import.sourceStats();
    // A transfer error takes precedence over the import's own and is marked as a failed download,
    // even when the source was a local file.
    const QString error = transferError.isEmpty() ? stats.error : QStringLiteral("download failed: %1").arg(transferError);
    if (!import.commit()) {
        err << "vexora-cli: " << import.commitError() << '\n';
        return 1;
    }
    // May be null when the file cannot be opened; the two file counts are then printed as 0.
    const std::unique_ptr<GuideFile> guide = GuideFile::open(output);
    const qint64 elapsedMs = elapsed.elapsed();

    // With a playlist, targets counts its channels; without one, it repeats the number of channels
    // found in the guide.
    const QJsonObject result{{"input_bytes", stats.inputBytes},
                             {"xml_bytes", stats.xmlBytes},
                             {"channels", stats.channels},
                             {"programmes", stats.programmes},
                             {"targets", targets.isEmpty() ? stats.channels : int(targets.size())},
                             {"matched_channels", stats.matchedTargets},
                             {"skipped_programmes", stats.skippedProgrammes},
                             {"kept_programmes", stats.keptProgrammes},
                             {"file_channels", guide ? guide->channelCount() : 0},
                             {"file_programmes", guide ? guide->programmeCount() : 0},
                             {"file_bytes", QFileInfo(output).size()},
                             {"elapsed_ms", elapsedMs},
                             {"peak_rss_mb", double(peakMemoryBytes()) / (1 << 20)},
                             {"error", error}};
    // Printed before the error check, so a partial import still shows how far it got.
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Compact) << '\n';
    if (!error.isEmpty()) {
        err << "vexora-cli: guide " << parsed->source << ": " << error << '\n';
        return 1;
    }
    return 0;
}
