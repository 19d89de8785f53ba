#pragma once

#include "ui/focus/focus_list.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;
struct PlayListModel;

// The playlists pane: the device's playlists in a grid of three columns with the add entry last,
// the arrow keys over it, and what each entry does: switch to the playlist, change it or delete
// it through the portal, or add one. While a switch or a deletion runs the pane is busy and
// ignores the keys.
class PlaylistScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(FocusList* focus READ focus CONSTANT)
    // The playlists' names in list order; the grid adds the add entry after them.
    Q_PROPERTY(QStringList names READ names NOTIFY namesChanged)
    // The position of the selected playlist; -1 when none of the list is selected.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    // What the copy buttons of the MAC address and the device key confirm.
    Q_PROPERTY(QString macCopiedToast READ macCopiedToast CONSTANT)
    Q_PROPERTY(QString keyCopiedToast READ keyCopiedToast CONSTANT)
public:
    static constexpr int columns = 3;
    static constexpr qreal toastWidth = 400;
    static constexpr qreal toastBottom = 30;

    explicit PlaylistScreenController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    FocusList* focus() { return &m_focus; }
    QStringList names() const { return m_names; }
    int currentIndex() const;
    bool busy() const { return m_busy; }
    static QString macCopiedToast();
    static QString keyCopiedToast();
    // The add entry's index: one past the last playlist.
    int addIndex() const { return int(m_names.size()); }

    // Right and Tab: the next entry, Left the one before, Down and Up a row further; a step that
    // would leave the entries does nothing. Left from the first entry, or with none focused,
    // asks for the menu (menuRequested).
    Q_INVOKABLE void moveRight();
    Q_INVOKABLE void moveLeft();
    Q_INVOKABLE void moveDown();
    Q_INVOKABLE void moveUp();
    // Enter: the focused entry's action.
    Q_INVOKABLE void activate();
    // The entry under the pointer.
    Q_INVOKABLE void changeFocus(int index);
    // A tap or Enter on an entry: the action dialog of a playlist, the form of the add entry.
    Q_INVOKABLE void runEntry(int index);

    // The action dialog's buttons; each closes the dialog first.
    Q_INVOKABLE void connectEntry(int index);
    Q_INVOKABLE void editEntry(int index);
    Q_INVOKABLE void deleteEntry(int index);
    // The guide sources dialog of an M3U playlist.
    Q_INVOKABLE void guideEntry(int index);
    // True for a playlist known to be an M3U list: the open one when it loaded as a list, any
    // other once the guide import remembered its list.
    Q_INVOKABLE bool offersGuide(int index) const;
    // The portal's management page in the desktop's browser.
    Q_INVOKABLE void openManagementPage();

    // Opens another playlist: busy until its content is loaded. The one in use opens again
    // only when its content is not loaded (after a cancel).
    QCoro::Task<> connectPlaylist(QString playlistId);
    // Deletes a playlist on the portal, then here: its data box is closed, a selected one gives
    // way to its neighbour, and the last one leaves for the splash screen.
    QCoro::Task<> deletePlaylist(QString playlistId);

Q_SIGNALS:
    void appShellChanged();
    void namesChanged();
    void currentIndexChanged();
    void busyChanged();
    // Left from the leftmost entry: the home menu is to take the keys.
    void menuRequested();

private:
    void followPlaylists();
    void moveBy(int step);
    void setBusy(bool busy);
    const PlayListModel* playlistAt(int index) const;

    QPointer<AppShell> m_appShell;
    FocusList m_focus;
    QStringList m_names;
    bool m_busy = false;
};
