/*
 * Checks the three typed codes, marks the fields at fault and awaits the change of the lock code.
 * onOk() starts the coroutine changeLockCode(), which runs firstFailure() and either shows its
 * message and stops, or suspends until the answer arrives. The controller can be destroyed during
 * that wait, so the code after it relies on locals taken before.
 */
#include "ui/settings/setting_lock_controller.h"

#include "state/preferences/parental_control.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/app_shell.h"

#include <optional>

namespace {

// A flag set here means the field is wrong, the reverse of the controller's validity flags, hence
// the negations where it is used.
struct Failure {
    QString message;
    bool current = false;
    bool next = false;
    bool confirm = false;
};

// The checks in the order the user meets them; an empty confirmation marks the new field, whose
// value it was meant to repeat.
std::optional<Failure> firstFailure(const QString& lockCode, const QString& current, const QString& next,
                                    const QString& confirm) {
    if (current.isEmpty())
        return Failure{qtTrId("current_password_is_required"), true, false, false};
    if (current != lockCode)
        return Failure{qtTrId("current_password_does_not_match"), true, false, false};
    if (next.isEmpty())
        return Failure{qtTrId("new_password_is_required"), false, true, false};
    if (confirm.isEmpty())
        return Failure{qtTrId("password_confirm_is_required"), false, true, false};
    // With both filled but unequal, either may be mistyped, so both are marked: "1234" against
    // "1243" leaves only the current field valid.
    if (next != confirm)
        return Failure{qtTrId("password_not_match"), false, true, true};
    return std::nullopt;
}

} // namespace

SettingLockController::SettingLockController(QObject* parent) : QObject(parent) {}

void SettingLockController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    Q_EMIT appShellChanged();
}

void SettingLockController::setValidity(bool current, bool next, bool confirm) {
    if (m_currentValid == current && m_newValid == next && m_confirmValid == confirm)
        return;
    m_currentValid = current;
    m_newValid = next;
    m_confirmValid = confirm;
    Q_EMIT validityChanged();
}

void SettingLockController::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void SettingLockController::onOk(const QString& current, const QString& next, const QString& confirm) {
    changeLockCode(current, next, confirm);
}

// The texts are taken by value because the coroutine can outlive the caller's strings once it
// suspends.
QCoro::Task<> SettingLockController::changeLockCode(QString current, QString next, QString confirm) {
    if (!m_appShell || m_busy)
        co_return;
    const AppServices& services = m_appShell->services();
    DialogService& dialogs = services.dialogs;
    ParentalControl& parental = services.parental;

    setValidity(true, true, true);
    if (const auto failure = firstFailure(parental.lockCode(), current, next, confirm)) {
        setValidity(!failure->current, !failure->next, !failure->confirm);
        dialogs.showToast(failure->message, failureToastBottom, failureToastWidth);
        co_return;
    }

    // Turns null when the controller is destroyed; no member may be touched after the await
    // without testing it.
    QPointer<SettingLockController> self(this);
    setBusy(true);
    dialogs.showProgressing();
    auto change = parental.changeLockCode(next);
    const bool accepted = co_await change;
    dialogs.closeProgressing();
    // The dialog may have been closed meanwhile; then this controller went with it, and the
    // dialog showing now, if any, is someone else's.
    if (self) {
        setBusy(false);
        dialogs.dismissAlert();
    }
    // Stands outside the test above, so the outcome is shown even if the dialog is gone.
    dialogs.showToast(qtTrId(accepted ? "parent_pass_changed" : "parent_account_password_changed"), -1,
                   outcomeToastWidth);
}
