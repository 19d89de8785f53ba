#include "app/app_startup.h"
#include "app/player_command_line.h"
#include "core/util/malloc_tuning.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QQuickWindow>
#include <QtQml/QQmlExtensionPlugin>

#include <clocale>
#include <cstdio>
#include <optional>

Q_IMPORT_QML_PLUGIN(VexoraPlugin)

namespace {

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("vexora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VEXORA_VERSION));
}

// The command line's answer, if it ends the program: printed, with its exit code.
std::optional<int> answer(const PlayerCommandLine::Outcome& command) {
    if (command.exitCode)
        std::fputs(command.output.toLocal8Bit().constData(), command.toStandardError ? stderr : stdout);
    return command.exitCode;
}

} // namespace

int main(int argc, char* argv[]) {
    MallocTuning::restartTunedIfNeeded(argv);
    if (PlayerCommandLine::answersAlone(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        return answer(PlayerCommandLine::parse(QCoreApplication::arguments(), QDir::currentPath()))
            .value_or(0);
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // Takes Qt's own options (-platform, -display, -reverse, …) out of the arguments.
    QGuiApplication app(argc, argv);
    nameApplication();
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Vexora 4K Player"));
    // The desktop matches the window to its menu entry and icon by this name; window managers
    // that draw the window's own icon get the installed one, or the logo built in.
    QGuiApplication::setDesktopFileName(QStringLiteral("tv.vexora.Player"));
    QGuiApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("tv.vexora.Player"), QIcon(QStringLiteral(":/images/logo.svg"))));
    // libmpv refuses to start unless numbers are formatted the C way.
    std::setlocale(LC_NUMERIC, "C");
    const PlayerCommandLine::Outcome command =
        PlayerCommandLine::parse(QCoreApplication::arguments(), QDir::currentPath());
    if (const std::optional<int> exitCode = answer(command))
        return *exitCode;
    std::fputs(command.warning.toLocal8Bit().constData(), stderr);
    return AppStartup::run(app, command.playlist);
}
