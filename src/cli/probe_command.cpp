/*
 * Plays one stream without output inside a local event loop and prints a JSON summary to stdout.
 * Arguments are checked first, and bad ones return 64 before an engine exists. After that the
 * engine's signals and one shared timer decide when the loop ends, through the flags "started" and
 * "error". The report is then read from the engine, and the exit status is 0 for success and 1
 * otherwise.
 */
#include "cli/probe_command.h"

#include "core/config/app_constants.h"
#include "player/media_engine.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QTimer>

#include <clocale>

namespace {

constexpr int kDefaultSeconds = 15;
// Track and size reports can trail the start of playback by a few events.
constexpr int kSettleMs = 300;

QJsonArray tracksJson(const MediaTrackList& tracks) {
    QJsonArray array;
    for (const MediaTrack& track : tracks) {
        // The "none" and "automatic" entries are choices, not tracks of the stream, so they stay
        // out of the report.
        if (track.id == MediaTrack::no().id || track.id == MediaTrack::automatic().id)
            continue;
        array.append(QJsonObject{{QStringLiteral("id"), track.id},
                                 {QStringLiteral("title"), track.title},
                                 {QStringLiteral("language"), track.language}});
    }
    return array;
}

} // namespace

QString ProbeCommand::usage() {
    return QStringLiteral(
        "  probe URL [--user-agent UA] [--seconds S]   open a stream and print what plays\n");
}

int ProbeCommand::run(const QStringList& args) {
    QString url;
    QString userAgent = AppConstants::USER_AGENT_DEFAULT;
    int seconds = kDefaultSeconds;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // An option that comes last has no value to take, so it drops to the final branch and is
        // reported as unexpected.
        if ((arg == QLatin1String("--user-agent") || arg == QLatin1String("--seconds")) &&
            i + 1 < args.size()) {
            const QString value = args[++i];
            if (arg == QLatin1String("--user-agent")) {
                userAgent = value;
            } else {
                bool ok = false;
                seconds = value.toInt(&ok);
                if (!ok || seconds <= 0) {
                    QTextStream(stderr) << "probe: --seconds needs a positive number\n" << usage();
                    return 64;
                }
            }
        } else if (url.isEmpty() && !arg.startsWith(QLatin1String("--"))) {
            url = arg;
        } else {
            QTextStream(stderr) << "probe: unexpected argument " << arg << '\n' << usage();
            return 64;
        }
    }
    if (url.isEmpty()) {
        QTextStream(stderr) << usage();
        return 64;
    }

    // libmpv needs the C numeric locale, and QCoreApplication may have set the user's one, so this
    // has to come after the application object and before the engine.
    std::setlocale(LC_NUMERIC, "C");
    MediaEngine engine(MediaEngine::Configuration::headless());
    QString error;
    bool started = false;
    QEventLoop loop;
    // One timer does two jobs: first the deadline for playback to start, then the short settling
    // wait.
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&] {
        // Once playback has started, this timeout is the end of the settling wait and no error.
        if (!started)
            error = QStringLiteral("no picture or sound within %1 s").arg(seconds);
        loop.quit();
    });
    QObject::connect(&engine, &MediaEngine::playbackRestarted, &loop, [&] {
        if (started)
            return;
        // Restarting the single-shot timer replaces the deadline with kSettleMs. Later restarts
        // return above, so they can't prolong the wait.
        started = true;
        timeout.start(kSettleMs);
    });
    QObject::connect(&engine, &MediaEngine::failed, &loop, [&](const PlaybackFailure&) {
        // A failure during the settling wait leaves "ok" true, because playback had already begun.
        if (started)
            return;
        error = engine.errorString();
        loop.quit();
    });

    if (!engine.isValid()) {
        error = QStringLiteral("libmpv could not be started");
    } else {
        engine.open(MediaItem{url, {{QStringLiteral("http-user-agent"), userAgent}}});
        timeout.start(seconds * 1000);
        loop.exec();
    }

    const bool ok = started && error.isEmpty();
    const QJsonObject result{
        {QStringLiteral("ok"), ok},
        {QStringLiteral("duration"), double(engine.duration().count()) / 1'000'000.0},
        {QStringLiteral("width"), engine.videoWidth()},
        {QStringLiteral("height"), engine.videoHeight()},
        {QStringLiteral("audioTracks"), tracksJson(engine.audioTracks())},
        {QStringLiteral("subtitleTracks"), tracksJson(engine.subtitleTracks())},
        {QStringLiteral("error"), error},
        {QStringLiteral("failure"), engine.failure().isFailure() ? engine.failure().causeName() : QString()},
        {QStringLiteral("httpStatus"), engine.failure().httpStatus},
    };
    QTextStream(stdout) << QJsonDocument(result).toJson(QJsonDocument::Compact) << '\n';
    return ok ? 0 : 1;
}
