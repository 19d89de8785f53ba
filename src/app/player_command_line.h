#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The player's command line past the options Qt takes itself (-platform, -display, -reverse,
// -qwindowgeometry, …): --help, --help-all (with Qt's own), --version, and an optional M3U file
// or address to open without the portal.
class PlayerCommandLine {
public:
    struct Outcome {
        // Set when the program ends at once: what to print, where, and the exit code.
        std::optional<int> exitCode;
        QString output;
        bool toStandardError = false;
        // The address of the playlist to open; empty for the portal's playlists.
        QString playlist;
        // Said on stderr while the player starts: the lists given after the first, which the
        // desktop hands over when several files are opened at once.
        QString warning;
    };

    static constexpr int usageError = 64;

    // Whether the arguments ask only for the help or the version: answered without a display,
    // before the window system is reached.
    static bool answersAlone(int argc, const char* const* argv);

    // `arguments` as QCoreApplication::arguments() gives them, the program's name first.
    static Outcome parse(const QStringList& arguments, const QString& workingDirectory);
};
