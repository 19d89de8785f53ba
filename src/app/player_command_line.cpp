#include "app/player_command_line.h"

#include "data/portal/launch_playlist.h"

#include <QCommandLineParser>
#include <QCoreApplication>

bool PlayerCommandLine::answersAlone(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView argument(argv[i]);
        if (argument == "--help" || argument == "-h" || argument == "-?" || argument == "--help-all" ||
            argument == "--version" || argument == "-v")
            return true;
    }
    return false;
}

PlayerCommandLine::Outcome PlayerCommandLine::parse(const QStringList& arguments,
                                                    const QString& workingDirectory) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Vexora 4K Player: live TV, movies and series of the playlists registered for this "
                       "device on the portal, or of the M3U file or address given here.\n"
                       "Qt's options are accepted too: -platform, -display, -qwindowgeometry, -reverse, …"));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("playlist"),
        QStringLiteral("An M3U playlist (a file or an http or https address) to open "
                       "instead of the portal's playlists; a single stream plays as one "
                       "channel."),
        QStringLiteral("[playlist]"));
    Outcome outcome;
    const auto stop = [&outcome](int code, const QString& text, bool toError) {
        outcome.exitCode = code;
        outcome.output = text;
        outcome.toStandardError = toError;
        return outcome;
    };
    const QString program = QStringLiteral("vexora-player");
    const bool parsed = parser.parse(arguments);
    // --help-all lists Qt's own options as well; only Qt's parser can print those.
    if (parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    // Help and version answer whatever else stands beside them.
    if (parser.isSet(help))
        return stop(0, parser.helpText(), false);
    if (parser.isSet(version))
        return stop(0,
                    program + QLatin1Char(' ') + QCoreApplication::applicationVersion() + QLatin1Char('\n'),
                    false);
    if (!parsed)
        return stop(usageError, program + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n'),
                    true);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1)
        outcome.warning = program + QStringLiteral(": one playlist at a time; opening the first, not ") +
                          positional.mid(1).join(QStringLiteral(", ")) + QLatin1Char('\n');
    if (!positional.isEmpty()) {
        QString error;
        const std::optional<QString> address =
            LaunchPlaylist::address(positional.first(), workingDirectory, &error);
        if (!address)
            return stop(usageError, program + QStringLiteral(": ") + error + QLatin1Char('\n'), true);
        outcome.playlist = *address;
    }
    return outcome;
}
