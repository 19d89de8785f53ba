#include "ui/splash/splash_screen_controller.h"

#include "core/log/shell_log.h"
#include "state/startup_flow.h"
#include "ui/shell/my_app.h"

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
