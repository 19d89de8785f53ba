#pragma once

#include "core/util/contents_type.h"
#include "ui/home/home_menu.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/app_shell.h")

class AppShell;

// State and operations of the home page: the menu, the content pane of the chosen area, the
// backdrop that the browsing areas feed, the account dialog's expiry text, the update prompt
// and the exit confirmation.
class HomeScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AppShell* appShell READ appShell WRITE setAppShell NOTIFY appShellChanged REQUIRED)
    Q_PROPERTY(HomeMenu* menu READ menu CONSTANT)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY stateChanged)
    Q_PROPERTY(bool menuExpanded READ menuExpanded WRITE setMenuExpanded NOTIFY stateChanged)
    Q_PROPERTY(bool menuVisible READ menuVisible NOTIFY stateChanged)
    Q_PROPERTY(QString contentPage READ contentPage NOTIFY contentPageChanged)
    Q_PROPERTY(ContentsType contentType READ contentType NOTIFY contentPageChanged)
    Q_PROPERTY(QString backgroundAsset READ backgroundAsset NOTIFY stateChanged)
    Q_PROPERTY(QString backdrop READ backdrop NOTIFY stateChanged)
    Q_PROPERTY(QString playlistExpiryText READ playlistExpiryText NOTIFY stateChanged)
public:
    static constexpr int backdropDelayMs = 400;

    explicit HomeScreenController(QObject* parent = nullptr);

    AppShell* appShell() const { return m_appShell; }
    void setAppShell(AppShell* app);
    HomeMenu* menu() { return &m_menu; }
    int selectedIndex() const { return m_selectedIndex; }
    bool menuExpanded() const { return m_menuExpanded; }
    void setMenuExpanded(bool expanded);
    bool menuVisible() const { return m_menuVisible; }
    QString contentPage() const { return m_contentPage; }
    // What the movies and series pane shows.
    ContentsType contentType() const { return m_contentType; }
    QString backgroundAsset() const { return m_backgroundAsset; }
    QString backdrop() const { return m_backdrop; }
    QString playlistExpiryText() const;

    // The account dialog's text: the local date of an expiry given in seconds since the epoch,
    // "Unlimited" when there is none.
    static QString expiryText(const QString& expireAt);
    // The pane of a menu entry; empty for the entries that open no pane (reload, account).
    static QString pageOf(int index);

    Q_INVOKABLE void start();
    // Start-up prompts once the page is on screen: the update offer.
    Q_INVOKABLE void afterFirstLayout();
    // A press or Enter on a menu entry: opens its pane, which takes the keys.
    Q_INVOKABLE void onClick(int index);
    void choose(int index);
    // Right on a menu entry: the pane takes the keys, after opening when the entry has a pane of
    // its own not shown yet.
    Q_INVOKABLE void enterPane(int index);
    // Every pane calls this on Left from its leftmost area: the chosen menu entry takes the keys.
    Q_INVOKABLE void focusMenu();
    // Chooses the playlists entry and gives its pane the keys.
    Q_INVOKABLE void showPlaylists();
    // Called by the browsing areas with the cover under the pointer or focus; the backdrop
    // follows once the cover has stayed the same for a moment.
    Q_INVOKABLE void setCoverImage(const QString& address);
    // Lets an area (search) swap in another pane without changing the chosen entry.
    Q_INVOKABLE void showContentPage(const QString& page);
    // The live TV area plays full screen: the menu hides and Escape belongs to the player.
    Q_INVOKABLE void setPaneFullScreen(bool fullScreen);
    Q_INVOKABLE void onExit();
    // The user goes back from the home page: asks whether to leave, unless a pane plays full
    // screen (leaving that is the player's).
    Q_INVOKABLE void goBack();

Q_SIGNALS:
    void appShellChanged();
    void stateChanged();
    void contentPageChanged();
    void accountRequested();
    // The chosen menu entry is to take the keys (see focusMenu).
    void menuFocusRequested();
    // The shown pane is to take the keys.
    void paneFocusRequested();

private:
    void showPendingBackdrop();
    void setContentPage(const QString& page, ContentsType type);

    QPointer<AppShell> m_appShell;
    HomeMenu m_menu;
    int m_selectedIndex = HomeMenu::Latest;
    bool m_menuExpanded = false;
    bool m_menuVisible = true;
    QString m_contentPage;
    ContentsType m_contentType = ContentsType::movie;
    QString m_backgroundAsset;
    QString m_backdrop;
    QString m_pendingBackdrop;
    bool m_coverSeen = false;
    QTimer m_backdropTimer;
};
