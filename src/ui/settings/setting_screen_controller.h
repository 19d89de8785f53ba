#pragma once

#include "core/util/contents_type.h"
#include "ui/focus/focus_list.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/my_app.h")

class MyApp;

// The settings pane: its tiles in one focus list, the arrow keys and Tab over them, and the
// dialog each tile opens.
class SettingScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MyApp* myApp READ myApp WRITE setMyApp NOTIFY myAppChanged REQUIRED)
    Q_PROPERTY(FocusList* focus READ focus CONSTANT)
public:
    enum Tile { ParentalTile, HideLiveTile, HideMovieTile, HideSeriesTile, TileCount };
    Q_ENUM(Tile)

    explicit SettingScreenController(QObject* parent = nullptr);

    MyApp* myApp() const { return m_myApp; }
    void setMyApp(MyApp* app);
    FocusList* focus() { return &m_focus; }

    // Up and Down move through the tiles (not past either end), Tab to the next one; the
    // first arrow after focus was lost only brings it back. Enter is the focused tile's own.
    Q_INVOKABLE void handleKeyboard(int key);
    // The tile under the pointer, or -1 when the pointer left it.
    Q_INVOKABLE void changeFocus(int index);
    Q_INVOKABLE void onClick(int index);
    Q_INVOKABLE void afterFirstLayout();

    void changePassword();
    void hideCategories(ContentsType kind);

Q_SIGNALS:
    void myAppChanged();

private:
    QPointer<MyApp> m_myApp;
    FocusList m_focus;
};
