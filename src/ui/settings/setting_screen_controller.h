#pragma once

#include "core/util/contents_type.h"
#include "ui/focus/focus_list.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The settings pane: its tiles in one focus list, the arrow keys and Tab over them, and the
// dialog each tile opens.
class SettingScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(FocusList* focus READ focus CONSTANT)
public:
    enum Tile { ParentalTile, HideLiveTile, HideMovieTile, HideSeriesTile, TileCount };
    Q_ENUM(Tile)

    explicit SettingScreenController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    FocusList* focus() { return &m_focus; }

    // Up and Down move through the tiles (not past either end), Tab to the next one; the
    // first arrow after focus was lost only brings it back. Enter is the focused tile's own.
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void focusNext();
    // The tile under the pointer, or -1 when the pointer left it.
    Q_INVOKABLE void changeFocus(int index);
    Q_INVOKABLE void onClick(int index);
    Q_INVOKABLE void afterFirstLayout();

    void changePassword();
    void hideCategories(ContentsType kind);

Q_SIGNALS:
    void appShellChanged();

private:
    QPointer<AppShell> m_appShell;
    FocusList m_focus;
};
