/*
 * Runs one installation as a coroutine: the installer's callback switches the progress display,
 * and the awaited outcome picks the toast. The running flag is raised before the wait and lowered
 * after the outcome is handled, which keeps a second run out.
 */
#include "ui/controls/update_flow.h"

#include "core/util/untranslated_texts.h"
#include "data/portal/update_installer.h"
#include "ui/controls/dialog_service.h"

#include <QCoreApplication>
#include <QPointer>

UpdateFlow::UpdateFlow(UpdateInstaller& installer, DialogService& dialogs, QObject* parent)
    : QObject(parent), m_installer(installer), m_dialogs(dialogs) {}

QString UpdateFlow::refusedText() {
    return qtTrId("update_refused");
}

void UpdateFlow::setRunning(bool running) {
    if (m_running == running)
        return;
    m_running = running;
    Q_EMIT runningChanged();
}

void UpdateFlow::start() {
    run();
}

QCoro::Task<> UpdateFlow::run() {
    if (m_running)
        co_return;
    setRunning(true);
    // This object may be destroyed while the installation is awaited. The callback therefore
    // captures the dialog service directly, and no member is touched afterwards until the pointer
    // has been checked.
    QPointer<UpdateFlow> self(this);
    DialogService& dialogs = m_dialogs;
    auto install = m_installer.install([&dialogs](bool downloading) {
        if (downloading)
            dialogs.showProgressing();
        else
            dialogs.closeProgressing();
    });
    const UpdateInstaller::Outcome outcome = co_await install;
    if (!self)
        co_return;
    switch (outcome) {
    case UpdateInstaller::Outcome::AlreadyLatest:
        dialogs.showToast(qtTrId("current_is_latest_version"), 50);
        break;
    case UpdateInstaller::Outcome::StoreOpened:
        break;
    case UpdateInstaller::Outcome::Installed:
        dialogs.showToast(UntranslatedTexts::restartToUpdate());
        // The process ends when the toast has been read, that is when it goes away.
        QObject::connect(&dialogs, &DialogService::toastChanged, qApp, [&dialogs] {
            // The signal also reports changes of the toast's text and width, so only a hidden
            // toast ends the process.
            if (!dialogs.toastVisible())
                QCoreApplication::exit(0);
        });
        break;
    case UpdateInstaller::Outcome::Refused:
        // The -1 keeps the default position near the middle; the width is 500 instead of 300.
        dialogs.showToast(refusedText(), -1, 500);
        break;
    case UpdateInstaller::Outcome::Failed:
        dialogs.showToast(UntranslatedTexts::updateFailed());
        break;
    }
    setRunning(false);
}
