/*
 * Hands the app object over to the page and, when the page starts, starts that app's startup flow;
 * without an app only the log line is written.
 */
#include "views/splash_screen/splash_screen_controller.h"

#include "shared/utils/shell_log.h"
#include "views/app/my_app.h"
#include "views/app/startup_flow.h"

SplashScreenController::SplashScreenController(QObject* parent) : QObject(parent) {}

void SplashScreenController::setMyApp(MyApp* app) {
    if (m_myApp == app)
        return;
    m_myApp = app;
    Q_EMIT myAppChanged();
}

void SplashScreenController::start() {
    qCInfo(lcShell) << "splash screen shown";
    if (m_myApp)
        m_myApp->startupFlow()->start();
}
