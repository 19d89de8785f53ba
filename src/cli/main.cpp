#include "cli/box_command.h"
#include "cli/catch_up_command.h"
#include "cli/guide_command.h"
#include "cli/m3u_command.h"
#include "cli/probe_command.h"
#include "core/util/malloc_tuning.h"

#include <QCoreApplication>
#include <QTextStream>

// Diagnostics for support and tests: the store, playlists and streams as the app sees them.
int main(int argc, char* argv[]) {
    MallocTuning::restartTunedIfNeeded(argv);
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vexora"));
    QStringList args = QCoreApplication::arguments().mid(1);
    const QString command = args.isEmpty() ? QString() : args.takeFirst();
    if (command == QLatin1String("--version")) {
        QTextStream(stdout) << "vexora-cli " << VEXORA_VERSION << '\n';
        return 0;
    }
    if (command == QLatin1String("box"))
        return BoxCommand::run(args);
    if (command == QLatin1String("catchup"))
        return CatchUpCommand::run(args);
    if (command == QLatin1String("guide"))
        return GuideCommand::run(args);
    if (command == QLatin1String("m3u"))
        return M3uCommand::run(args);
    if (command == QLatin1String("probe"))
        return ProbeCommand::run(args);

    // Asked for, the usage is the answer; after a wrong command it is the error.
    const bool asked = command == QLatin1String("--help") || command == QLatin1String("-h");
    QTextStream(asked ? stdout : stderr)
        << "usage: vexora-cli COMMAND …\n"
        << "       vexora-cli --help | --version\n"
        << BoxCommand::usage() << ProbeCommand::usage() << M3uCommand::usage() << CatchUpCommand::usage()
        << GuideCommand::usage();
    return asked ? 0 : 64;
}
