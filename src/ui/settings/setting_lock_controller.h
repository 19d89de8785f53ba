#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The change of the lock code: checks the three fields in a fixed order, stopping at the first
// failure, and sends a good new code to the portal. The dialog's fields live in QML; this keeps
// which of them are drawn invalid.
class SettingLockController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(bool currentValid READ currentValid NOTIFY validityChanged)
    Q_PROPERTY(bool newValid READ newValid NOTIFY validityChanged)
    Q_PROPERTY(bool confirmValid READ confirmValid NOTIFY validityChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    static constexpr qreal failureToastWidth = 400;
    static constexpr qreal failureToastBottom = 30;
    static constexpr qreal outcomeToastWidth = 500;

    explicit SettingLockController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    bool currentValid() const { return m_currentValid; }
    bool newValid() const { return m_newValid; }
    bool confirmValid() const { return m_confirmValid; }
    bool busy() const { return m_busy; }

    // A failed check shows its message near the bottom and leaves the dialog open with the typed
    // texts; a passed one sends the code to the portal behind the progress dialog, then closes the
    // dialog and tells whether the portal took it. Ignored while a change is on its way.
    QCoro::Task<> changeLockCode(QString current, QString next, QString confirm);
    Q_INVOKABLE void onOk(const QString& current, const QString& next, const QString& confirm);

Q_SIGNALS:
    void appShellChanged();
    void validityChanged();
    void busyChanged();

private:
    void setValidity(bool current, bool next, bool confirm);
    void setBusy(bool busy);

    QPointer<AppShell> m_appShell;
    bool m_currentValid = true;
    bool m_newValid = true;
    bool m_confirmValid = true;
    bool m_busy = false;
};
