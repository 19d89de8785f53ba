#pragma once

#include "core/util/contents_type.h"
#include "state/models/lock_category_list_model.h"
#include "ui/focus/item_selection.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The list of hidden live, movie or series categories of the current playlist: every category
// the content state holds for the kind except the pseudo ones, checked while hidden. Toggling
// changes only the list; OK stores it.
class LockCategoryListController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(ContentsType kind READ kind WRITE setKind NOTIFY kindChanged REQUIRED)
    Q_PROPERTY(LockCategoryListModel* rows READ rows CONSTANT)
    // The focused row; the view focuses it when asked (50 ms after a move).
    Q_PROPERTY(ItemSelection* selection READ selection CONSTANT)
public:
    explicit LockCategoryListController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    ContentsType kind() const { return m_kind; }
    void setKind(ContentsType kind);
    LockCategoryListModel* rows() { return &m_rows; }
    ItemSelection* selection() { return &m_selection; }

    // Toggles the row's category between hidden and shown.
    Q_INVOKABLE void onClick(int index);
    // Focuses a row; an index outside the list is ignored.
    Q_INVOKABLE void selectItem(int index);
    // A key pressed on row `index`: Up and Down move to the neighbour (never past either end),
    // Enter and Space toggle. True for those keys; a held key acts once.
    Q_INVOKABLE bool handleKeyboard(int index, int key, bool autoRepeat = false);
    // Stores the hidden ids and closes the dialog.
    Q_INVOKABLE void lock();

Q_SIGNALS:
    void appShellChanged();
    void kindChanged();

private:
    void reload();

    QPointer<AppShell> m_appShell;
    ContentsType m_kind = ContentsType::none;
    LockCategoryListModel m_rows;
    ItemSelection m_selection;
};
