/*
 * Logs that the splash screen is shown and starts the startup flow of the shell; without a shell,
 * start() logs and does nothing more.
 */
#include "ui/splash/splash_screen_controller.h"

#include "core/log/shell_log.h"
#include "state/startup_flow.h"
#include "ui/shell/app_shell.h"

SplashScreenController::SplashScreenController(QObject* parent) : QObject(parent) {}

void SplashScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    Q_EMIT appShellChanged();
}

void SplashScreenController::start() {
    qCInfo(lcShell) << "splash screen shown";
    if (m_appShell)
        m_appShell->startupFlow()->start();
}
