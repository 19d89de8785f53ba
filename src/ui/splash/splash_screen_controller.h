#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The first page: starts the way to the home screen. The identity lines bind to the device
// session, which shows the stored identity at once and the portal's as soon as it answers.
class SplashScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
public:
    explicit SplashScreenController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);

    Q_INVOKABLE void start();

Q_SIGNALS:
    void appShellChanged();

private:
    QPointer<AppShell> m_appShell;
};
