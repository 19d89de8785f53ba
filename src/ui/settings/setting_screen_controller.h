#pragma once

#include "core/util/contents_type.h"
#include "ui/focus/focus_list.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// The settings pane: its twelve tiles in one focus list (the left column 0-6, the right 7-11),
// the arrow keys and Tab over them, and the dialog each tile opens.
class SettingScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(FocusList* focus READ focus CONSTANT)
public:
    enum Tile {
        ParentalTile,
        SortTile,
        HideLiveTile,
        HideMovieTile,
        HideSeriesTile,
        ClearHistoryTile,
        AutomaticTile,
        LanguageTile,
        StreamFormatTile,
        SubtitleTile,
        TimeFormatTile,
        UpdateTile,
        TileCount
    };
    Q_ENUM(Tile)

    // Up and Down walk the tiles in index order, down the left column and on down the right.
    static const QList<int>& verticalOrder();
    // Right and Left zigzag between the columns, row by row; the parental-control tile is not
    // in it, and a tile that occurs twice moves from its first place.
    static const QList<int>& horizontalOrder();

    explicit SettingScreenController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    FocusList* focus() { return &m_focus; }

    // Up and Down move through the vertical order (not past either end), Tab to the next tile;
    // the first arrow after focus was lost only brings it back.
    Q_INVOKABLE void moveUp();
    Q_INVOKABLE void moveDown();
    // Left and Right move through the horizontal order. False when nothing moves from the tile
    // with the keys (the parental-control tile, either end of the order): the tile keeps them,
    // and on Left the pane gives them to the menu.
    Q_INVOKABLE bool moveLeft();
    Q_INVOKABLE bool moveRight();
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
    bool moveAcross(int step);
    // A preference panel (SettingOptionWidget) in a dialog of the given size.
    void openOptionPanel(int panel, const QString& title, qreal height, qreal width);
    void openAlert(const QString& file, const QString& title, qreal height, qreal width,
                   const QVariantMap& properties = {});

    QPointer<AppShell> m_appShell;
    FocusList m_focus;
};
