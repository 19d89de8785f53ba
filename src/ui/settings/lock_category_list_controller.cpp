/*
 * Fills a checkable list with the categories of one content kind and writes the checked ids back
 * to the parental settings. A new shell or kind makes reload() rebuild the rows from the stored
 * state, which drops toggles not yet stored. Keys end in the same onClick() and selectItem() that
 * the view can call, and lock() stores the result and closes.
 */
#include "ui/settings/lock_category_list_controller.h"

#include "data/records/pseudo_category.h"
#include "state/content/content_store.h"
#include "state/preferences/parental_control.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/app_shell.h"

#include <algorithm>

LockCategoryListController::LockCategoryListController(QObject* parent) : QObject(parent) {}

void LockCategoryListController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    reload();
    Q_EMIT appShellChanged();
}

void LockCategoryListController::setKind(ContentsType kind) {
    if (m_kind == kind)
        return;
    m_kind = kind;
    reload();
    Q_EMIT kindChanged();
}

void LockCategoryListController::reload() {
    if (!m_appShell) {
        m_rows.setRows({}, {});
        return;
    }
    const CategoryList& all = m_appShell->services().contentStore.categories(m_kind);
    CategoryList real;
    for (const auto& category : all) {
        // Null entries are left out too. Row numbers count only what is kept: of {pseudo, A, B}, A
        // is entry 0.
        if (category && PseudoCategory::of(category->id) == PseudoCategory::None)
            real.append(category);
    }
    m_rows.setRows(real, m_appShell->services().parental.lockedCategories(m_kind));
}

void LockCategoryListController::onClick(int index) {
    m_rows.toggle(index);
}

void LockCategoryListController::selectItem(int index) {
    if (index >= 0 && index < m_rows.count())
        m_selection.select(int(m_kind), index);
}

bool LockCategoryListController::handleKeyboard(int index, int key, bool autoRepeat) {
    const bool move = key == Qt::Key_Up || key == Qt::Key_Down;
    const bool toggle = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
    if (!move && !toggle)
        return false;
    if (autoRepeat)
        return true;
    // With 3 rows, Down on row 2 clamps 3 back to 2. An empty list clamps to 0, which selectItem()
    // then rejects; std::max keeps the upper bound from falling below the lower.
    if (toggle)
        onClick(index);
    else
        selectItem(std::clamp(index + (key == Qt::Key_Down ? 1 : -1), 0, std::max(0, m_rows.count() - 1)));
    return true;
}

void LockCategoryListController::lock() {
    if (!m_appShell)
        return;
    m_appShell->services().parental.setLockedCategories(m_kind, m_rows.hiddenIds());
    m_appShell->services().dialogs.dismissAlert();
}
