/*
 * Finds the stored language among the selectable ones, lets the user pick another and hands its
 * code to the localization service on OK. The chosen row and the keyboard position are separate:
 * arrows move only m_selection, while Enter, Space or onClick() changes only m_chosenIndex. Rows
 * are counted and named from selectableLanguages() but coded from selectableLanguageCodes(), so
 * both lists must agree in order and length.
 */
#include "ui/settings/setting_language_controller.h"

#include "data/storage/storage_keys.h"
#include "data/storage/storage_repository.h"
#include "state/localization/app_localizations.h"
#include "state/localization/localization_store.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/app_shell.h"

#include <algorithm>

namespace {

// The rows are one area of the selection.
constexpr int rowsArea = 0;

int rowCount() {
    return int(AppLocalizations::selectableLanguages().size());
}

} // namespace

SettingLanguageController::SettingLanguageController(QObject* parent) : QObject(parent) {}

void SettingLanguageController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    int chosen = -1;
    if (m_appShell) {
        const QString stored = m_appShell->services().storage.getCoreData(StorageKeys::languageCode);
        const QStringList& codes = AppLocalizations::selectableLanguageCodes();
        // "PT_br" in storage still finds "pt_BR"; the distance from the first code is the row
        // number.
        const auto found = std::find_if(codes.cbegin(), codes.cend(), [&](const QString& code) {
            return code.compare(stored, Qt::CaseInsensitive) == 0;
        });
        if (found != codes.cend())
            chosen = int(found - codes.cbegin());
    }
    // Also run with -1, for no shell or no match, so that an earlier choice does not survive; the
    // keyboard position stays put then.
    setChosenIndex(chosen);
    if (chosen >= 0)
        m_selection.select(rowsArea, chosen);
    Q_EMIT appShellChanged();
}

QStringList SettingLanguageController::names() const {
    QStringList list;
    for (const AppLocalizations::Language& language : AppLocalizations::selectableLanguages())
        list.append(language.name);
    return list;
}

QString SettingLanguageController::codeAt(int index) const {
    return AppLocalizations::selectableLanguageCodes().value(index);
}

int SettingLanguageController::firstRowShown() const {
    // Row 5 still fits, so the list starts at 0; row 6 gives 6 - 3 = 3. With nothing chosen, -1
    // also gives 0.
    return m_chosenIndex > lastRowInSight ? m_chosenIndex - rowsAboveChosen : 0;
}

void SettingLanguageController::onClick(int index) {
    if (index >= 0 && index < rowCount())
        setChosenIndex(index);
}

void SettingLanguageController::selectItem(int index) {
    if (index >= 0 && index < rowCount())
        m_selection.select(rowsArea, index);
}

bool SettingLanguageController::handleKeyboard(int index, int key, bool autoRepeat) {
    const bool move = key == Qt::Key_Up || key == Qt::Key_Down;
    const bool choose = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!move && !choose)
        return false;
    if (autoRepeat)
        return true;
    // The clamp needs at least one language, as its upper bound may not be below 0. Up on row 0
    // gives -1, clamped back to 0.
    if (choose)
        onClick(index);
    else
        selectItem(std::clamp(index + (key == Qt::Key_Down ? 1 : -1), 0, rowCount() - 1));
    return true;
}

void SettingLanguageController::selectLanguage() {
    if (!m_appShell || m_chosenIndex < 0)
        return;
    const AppServices& services = m_appShell->services();
    services.localization.selectLanguage(codeAt(m_chosenIndex));
    // Last: closing the dialog ends its content and this controller with it.
    services.dialogs.dismissAlert();
}

void SettingLanguageController::setChosenIndex(int index) {
    if (m_chosenIndex == index)
        return;
    m_chosenIndex = index;
    Q_EMIT chosenIndexChanged();
}
