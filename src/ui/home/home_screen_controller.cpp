#include "ui/home/home_screen_controller.h"

#include "core/log/shell_log.h"
#include "core/util/untranslated_texts.h"
#include "data/session/device_session.h"
#include "data/session/panel_session.h"
#include "player/mpv_library.h"
#include "state/content/content_store.h"
#include "state/localization/app_localizations.h"
#include "state/localization/localization_store.h"
#include "state/playlist/playlist_store.h"
#include "ui/controls/dialog_service.h"
#include "ui/controls/update_flow.h"
#include "ui/shell/app_shell.h"

#include <QDateTime>

namespace {

// The selected playlist is one of the person's own with channels and nothing for the latest pane:
// a list of channels, or a single stream.
bool isChannelList(const AppServices& services) {
    const ContentStore& contents = services.contentStore;
    if (contents.channels().isEmpty() || !contents.movies().isEmpty() || !contents.series().isEmpty())
        return false;
    const QString selected = services.playlistStore.selectedPlaylistId();
    for (const PlayListModel& playlist : services.playlistStore.playlists()) {
        if (playlist.id == selected)
            return playlist.isLocal;
    }
    return false;
}

const QString settingsBackground = QStringLiteral("bg_settings.svg");
const QString playlistBackground = QStringLiteral("bg_playlist.svg");

} // namespace

// The first pane matches the initial m_selectedIndex, so the page has content before any call of
// choose().
HomeScreenController::HomeScreenController(QObject* parent)
    : QObject(parent), m_contentPage(pageOf(HomeMenu::Latest)), m_backgroundAsset(settingsBackground) {
    // Each start() begins the wait anew, so covers at 0 ms and 300 ms lead to one timeout at 700
    // ms, for the later cover.
    m_backdropTimer.setSingleShot(true);
    m_backdropTimer.setInterval(backdropDelayMs);
    connect(&m_backdropTimer, &QTimer::timeout, this, &HomeScreenController::showPendingBackdrop);
}

void HomeScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    if (app) {
        // playlistExpiryText is computed on each read and not stored, so QML sees a new expiry
        // date or language only when stateChanged is emitted for it.
        connect(&app->services().panel, &PanelSession::expireAtChanged, this,
                &HomeScreenController::stateChanged);
        connect(&app->services().localization, &LocalizationStore::selectedCodeChanged, this,
                &HomeScreenController::stateChanged);
    }
    Q_EMIT appShellChanged();
    Q_EMIT stateChanged();
}

void HomeScreenController::setMenuExpanded(bool expanded) {
    if (m_menuExpanded == expanded)
        return;
    m_menuExpanded = expanded;
    Q_EMIT stateChanged();
}

QString HomeScreenController::playlistExpiryText() const {
    if (!m_appShell)
        return expiryText({});
    return expiryText(m_appShell->services().panel.expireAt());
}

QString HomeScreenController::expiryText(const QString& expireAt) {
    bool isNumber = false;
    // Surrounding spaces are accepted, while text such as "12a" leaves isNumber false. "0" is a
    // number and so gives a date.
    const qint64 seconds = expireAt.trimmed().toLongLong(&isNumber);
    // A panel that sends something other than a number gives no date rather than 1970.
    if (expireAt.isEmpty() || !isNumber)
        return UntranslatedTexts::unlimited();
    return QDateTime::fromSecsSinceEpoch(seconds).toLocalTime().toString(QStringLiteral("yyyy-MM-dd"));
}

QString HomeScreenController::pageOf(int index) {
    switch (index) {
    case HomeMenu::Search:
        return QStringLiteral("SearchScreen");
    case HomeMenu::Latest:
        return QStringLiteral("LatestScreen");
    case HomeMenu::Live:
        return QStringLiteral("ChannelsScreen");
    case HomeMenu::Movies:
    case HomeMenu::Series:
        return QStringLiteral("ContentsScreen");
    case HomeMenu::CatchUp:
        return QStringLiteral("CatchUpScreen");
    case HomeMenu::Playlists:
        return QStringLiteral("PlaylistScreen");
    case HomeMenu::Settings:
        return QStringLiteral("SettingScreen");
    // Reload, Account and unknown numbers end here. choose() and enterPane() both read the empty
    // name as "opens no pane".
    default:
        return {};
    }
}

void HomeScreenController::start() {
    qCInfo(lcShell) << "home screen shown";
    // Every pane may start a picture from here on.
    MpvLibrary::preload();
    // A list of channels opened from the desktop starts where it has something to show: Live TV,
    // whose preview plays the first channel, so a stream opened on its own plays at once.
    if (m_appShell && isChannelList(m_appShell->services()))
        choose(HomeMenu::Live);
}

void HomeScreenController::afterFirstLayout() {
    if (!m_appShell || !m_appShell->services().device.hasUpdate())
        return;
    const QString description = AppLocalizations::replaceVersion(
        qtTrId("update_descr"), m_appShell->services().device.latestVersion());
    UpdateFlow& updates = m_appShell->services().updateFlow;
    m_appShell->services().dialogs.showYesNo(qtTrId("update_title"), description, 300,
                                             [&updates] { updates.run(); });
}

void HomeScreenController::onClick(int index) {
    choose(index);
}

void HomeScreenController::choose(int index) {
    // The account entry only asks for a dialog, so the selection, the searches and the backdrop
    // stay as they were.
    if (index != HomeMenu::Account) {
        if (m_appShell) {
            // The next pane opens on cleared searches.
            m_appShell->services().contentStore.setCategorySearchText({});
            m_appShell->services().contentStore.clearSearchText();
        }
        m_selectedIndex = index;
        m_backdrop.clear();
        m_backgroundAsset = settingsBackground;
    }
    const QString page = pageOf(index);
    // Movies and Series share one page name, so the content type is what tells them apart: going
    // from one to the other still emits contentPageChanged. Reload has no page and leaves the
    // shown pane in place, although it becomes the selected entry.
    if (!page.isEmpty())
        setContentPage(page, index == HomeMenu::Series ? ContentsType::series : ContentsType::movie);
    // Has to follow the reset to the settings background above, which would otherwise overwrite
    // it.
    if (index == HomeMenu::Playlists)
        m_backgroundAsset = playlistBackground;
    // The state goes out before the focus request, so whoever handles that request already sees
    // the new selection and pane.
    Q_EMIT stateChanged();
    if (!page.isEmpty())
        Q_EMIT paneFocusRequested();
    if (index == HomeMenu::Account)
        Q_EMIT accountRequested();
    else if (index == HomeMenu::Reload && m_appShell)
        m_appShell->reloadPortal();
}

// From Latest, Right on Series runs choose() and clears the searches; Right on Series again only
// asks for focus. On Account the keys go to the pane already shown.
void HomeScreenController::enterPane(int index) {
    // Right only moves the keys: the shown pane keeps its searches, and reload or the account
    // dialog need Enter.
    if (index != m_selectedIndex && !pageOf(index).isEmpty())
        choose(index);
    else
        Q_EMIT paneFocusRequested();
}

void HomeScreenController::showPlaylists() {
    choose(HomeMenu::Playlists);
}

void HomeScreenController::focusMenu() {
    // A pane playing full screen has hidden the menu.
    if (m_menuVisible)
        Q_EMIT menuFocusRequested();
}

void HomeScreenController::setCoverImage(const QString& address) {
    // The very first cover skips the delay, so the page does not wait for its first picture. The
    // flag is not reset later, so this happens once per controller.
    if (!m_coverSeen) {
        m_coverSeen = true;
        m_backdrop = address;
        Q_EMIT stateChanged();
    }
    m_pendingBackdrop = address;
    m_backdropTimer.start();
}

void HomeScreenController::showPendingBackdrop() {
    // The areas that feed covers: search, latest, movies, series and catch-up.
    static const QList<int> coverAreas{HomeMenu::Search, HomeMenu::Latest, HomeMenu::Movies, HomeMenu::Series,
                                       HomeMenu::CatchUp};
    if (coverAreas.contains(m_selectedIndex) && m_backdrop != m_pendingBackdrop) {
        m_backdrop = m_pendingBackdrop;
        Q_EMIT stateChanged();
    }
    m_pendingBackdrop.clear();
}

// Passes the current type through, so swapping the page does not switch between movies and series.
void HomeScreenController::showContentPage(const QString& page) {
    setContentPage(page, m_contentType);
}

void HomeScreenController::setContentPage(const QString& page, ContentsType type) {
    // Both values have to match: comparing the page alone would swallow the change from Movies to
    // Series.
    if (m_contentPage == page && m_contentType == type)
        return;
    m_contentPage = page;
    m_contentType = type;
    qCInfo(lcShell).noquote() << "pane:" << (page.isEmpty() ? QStringLiteral("none") : page);
    Q_EMIT contentPageChanged();
}

void HomeScreenController::setPaneFullScreen(bool fullScreen) {
    if (m_menuVisible == !fullScreen)
        return;
    m_menuVisible = !fullScreen;
    Q_EMIT stateChanged();
}

void HomeScreenController::onExit() {
    if (!m_appShell)
        return;
    m_appShell->onExit();
    qCInfo(lcShell) << "exit prompt shown";
}

void HomeScreenController::goBack() {
    // A hidden menu stands for a pane in full screen, as setPaneFullScreen() keeps the two
    // opposite.
    if (m_menuVisible)
        onExit();
}
