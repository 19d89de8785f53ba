/*
 * Mirrors the playlist store's names into the pane and turns keys, taps and dialog buttons into
 * actions on the store, the portal and the startup flow. An entry is addressed by its index in the
 * store's list, with the index after the last standing for adding; work that outlasts a click
 * carries the playlist's id instead, since indexes shift when the list changes. Switching and
 * deleting are coroutines that share one busy flag: it is set before the first wait, and while it
 * is set a second switch or deletion ends at once. After a wait they touch the pane only through a
 * guarded pointer.
 */
#include "ui/playlists/playlist_screen_controller.h"

#include "core/config/app_configuration.h"
#include "core/log/shell_log.h"
#include "core/util/untranslated_texts.h"
#include "data/portal/playlist_repository.h"
#include "data/session/panel_session.h"
#include "data/storage/guide_source_settings.h"
#include "data/storage/storage_repository.h"
#include "state/content/content_store.h"
#include "state/playlist/playlist_store.h"
#include "state/startup_flow.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/app_shell.h"
#include "ui/theme/app_fonts.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

// Linear search by id that gives the first match, or -1 when the id is not in the list. Callers
// run it again after a wait instead of keeping an old position.
qsizetype positionOf(const QList<PlayListModel>& playlists, const QString& playlistId) {
    for (qsizetype i = 0; i < playlists.size(); ++i) {
        if (playlists.at(i).id == playlistId)
            return i;
    }
    return -1;
}

} // namespace

PlaylistScreenController::PlaylistScreenController(QObject* parent) : QObject(parent) {}

void PlaylistScreenController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    // Drops the connections to the previous shell's store; otherwise its changes would still
    // refresh a pane that now shows another shell.
    if (m_appShell)
        disconnect(&m_appShell->services().playlistStore, nullptr, this, nullptr);
    m_appShell = app;
    if (m_appShell) {
        PlaylistStore& store = m_appShell->services().playlistStore;
        connect(&store, &PlaylistStore::playlistsChanged, this, &PlaylistScreenController::followPlaylists);
        connect(&store, &PlaylistStore::selectedPlaylistIdChanged, this,
                &PlaylistScreenController::currentIndexChanged);
    }
    // Runs for a null shell too: the names become empty and the add entry moves to index 0.
    followPlaylists();
    Q_EMIT appShellChanged();
}

// Copies the names afresh from the store. They must be replaced before the focus check, because
// addIndex() counts them: with five playlists and the add entry (5) focused, dropping one makes
// addIndex() 4, so the focus is cleared. A focus on 4 stays and is then on the add entry.
void PlaylistScreenController::followPlaylists() {
    QStringList names;
    if (m_appShell) {
        for (const PlayListModel& playlist : m_appShell->services().playlistStore.playlists())
            names.append(playlist.name);
    }
    m_names = names;
    // The grid's entries register again as it builds them; a focus past the new end goes.
    if (m_focus.focusedIndex() > addIndex())
        m_focus.changeFocus(-1);
    Q_EMIT namesChanged();
    // The selected id may be unchanged and still sit at another position after the list changed.
    Q_EMIT currentIndexChanged();
}

QString PlaylistScreenController::macCopiedToast() {
    return UntranslatedTexts::copiedMacAddress();
}

QString PlaylistScreenController::keyCopiedToast() {
    return UntranslatedTexts::copiedDeviceKey();
}

int PlaylistScreenController::currentIndex() const {
    if (!m_appShell)
        return -1;
    const PlaylistStore& store = m_appShell->services().playlistStore;
    return int(positionOf(store.playlists(), store.selectedPlaylistId()));
}

// The pointer leads into the store's own list, so it must not be kept across a wait or a change of
// that list; copy the id first. Null for the add entry, an index out of range or no shell.
const PlayListModel* PlaylistScreenController::playlistAt(int index) const {
    if (!m_appShell)
        return nullptr;
    const QList<PlayListModel>& playlists = m_appShell->services().playlistStore.playlists();
    return index >= 0 && index < playlists.size() ? &playlists.at(index) : nullptr;
}

void PlaylistScreenController::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

// The add entry counts as a valid target. With five playlists (addIndex() 5), Down from 1 lands on
// 4, while Down from 3 would reach 6 and leaves the focus where it is. With nothing focused (-1),
// Right reaches entry 0.
void PlaylistScreenController::moveBy(int step) {
    const int target = m_focus.focusedIndex() + step;
    if (m_busy || target < 0 || target > addIndex())
        return;
    m_focus.changeFocus(target);
}

void PlaylistScreenController::moveRight() {
    moveBy(1);
}

void PlaylistScreenController::moveLeft() {
    // Covers both the first entry (0) and no focus (-1). The start of a later row is no edge: Left
    // from 3 goes to 2, the end of the row above.
    if (m_focus.focusedIndex() <= 0) {
        Q_EMIT menuRequested();
        return;
    }
    moveBy(-1);
}

void PlaylistScreenController::moveDown() {
    moveBy(columns);
}

void PlaylistScreenController::moveUp() {
    moveBy(-columns);
}

void PlaylistScreenController::activate() {
    if (m_focus.focusedIndex() >= 0)
        runEntry(m_focus.focusedIndex());
}

void PlaylistScreenController::changeFocus(int index) {
    if (!m_busy)
        m_focus.changeFocus(index);
}

void PlaylistScreenController::runEntry(int index) {
    if (!m_appShell || m_busy || index < 0 || index > addIndex())
        return;
    if (index == addIndex()) {
        editEntry(index);
        return;
    }
    DialogService::AlertOptions options;
    options.contentPadding = QMarginsF(0, 10, 0, 20);
    // The dialog gets this controller and the index, which its buttons hand back to the entry
    // methods below.
    options.contentProperties = {{QStringLiteral("controller"), QVariant::fromValue<QObject*>(this)},
                                 {QStringLiteral("index"), index}};
    m_appShell->services().dialogs.showAlert(QUrl(QStringLiteral("qrc:/Vexora/PlaylistActionDialog.qml")),
                                             m_names.at(index), DialogService::fitContent, 300, options);
}

void PlaylistScreenController::connectEntry(int index) {
    if (!m_appShell)
        return;
    m_appShell->services().dialogs.dismissAlert();
    // Looked up again by index, as the list may have grown shorter while the dialog was open; then
    // nothing is opened.
    if (const PlayListModel* playlist = playlistAt(index))
        connectPlaylist(playlist->id);
}

// Serves both changing and adding: a null playlist is accepted only at addIndex(), and the form
// then gets an empty id, name and address.
void PlaylistScreenController::editEntry(int index) {
    if (!m_appShell)
        return;
    DialogService& dialogs = m_appShell->services().dialogs;
    const PlayListModel* playlist = playlistAt(index);
    if (!playlist && index != addIndex())
        return;
    if (playlist && playlist->isDemo) {
        dialogs.dismissAlert();
        dialogs.showToast(qtTrId("cant_edit_demo"));
        return;
    }
    // The portal knows neither a protected nor a local playlist's entry: it can change neither.
    if (playlist && (playlist->isProtected || playlist->isLocal)) {
        dialogs.dismissAlert();
        dialogs.showToast(UntranslatedTexts::protectedPlaylist());
        return;
    }
    DialogService::AlertOptions options;
    options.contentPadding = QMarginsF(30, 10, 30, 10);
    options.titleFont = AppFonts::headlineMedium();
    options.contentProperties = {
        {QStringLiteral("appShell"), QVariant::fromValue<QObject*>(m_appShell.data())},
        {QStringLiteral("playlistId"), playlist ? playlist->id : QString()},
        {QStringLiteral("initialName"), playlist ? playlist->name : QString()},
        {QStringLiteral("initialAddress"), playlist ? playlist->url : QString()},
    };
    // Replaces the action dialog when it is open, so the keys stay in a dialog.
    dialogs.showAlert(QUrl(QStringLiteral("qrc:/Vexora/EditPlaylistWidget.qml")),
                      qtTrId(playlist ? "str_edit_playlist" : "add_playlist"), 450, 500, options);
}

void PlaylistScreenController::deleteEntry(int index) {
    if (!m_appShell)
        return;
    DialogService& dialogs = m_appShell->services().dialogs;
    dialogs.dismissAlert();
    const PlayListModel* playlist = playlistAt(index);
    if (!playlist)
        return;
    // The id is copied now because the answer comes later, when the index or the pointer may no
    // longer fit the list. The callback likewise checks that the pane still exists.
    const QString playlistId = playlist->id;
    QPointer<PlaylistScreenController> self(this);
    dialogs.showYesNo(qtTrId("delete_playlist"), qtTrId("delete_playlist_desc"), 250, [self, playlistId] {
        if (self)
            self->deletePlaylist(playlistId);
    });
}

bool PlaylistScreenController::offersGuide(int index) const {
    const PlayListModel* playlist = playlistAt(index);
    if (!playlist)
        return false;
    const AppServices& services = m_appShell->services();
    // The panel describes only the playlist that is open, so its answer counts for the selected id
    // alone; in other cases the remembered lists decide.
    if (playlist->id == services.playlistStore.selectedPlaylistId() && services.panel.isM3u())
        return true;
    return services.guideSources.remembersList(playlist->id);
}

void PlaylistScreenController::guideEntry(int index) {
    if (!m_appShell || !offersGuide(index))
        return;
    // Not null here: offersGuide() is false when there is no playlist at this index.
    const PlayListModel* playlist = playlistAt(index);
    DialogService::AlertOptions options;
    options.contentPadding = QMarginsF(30, 10, 30, 20);
    options.titleFont = AppFonts::headlineMedium();
    options.contentProperties = {
        {QStringLiteral("appShell"), QVariant::fromValue<QObject*>(m_appShell.data())},
        {QStringLiteral("playlistId"), playlist->id},
    };
    // Replaces the action dialog, so the keys stay in a dialog.
    m_appShell->services().dialogs.showAlert(
        QUrl(QStringLiteral("qrc:/Vexora/GuideSourcesWidget.qml")),
        qtTrId("guide_sources") + QStringLiteral(" \u2013 ") + playlist->name, 560, 860, options);
}

void PlaylistScreenController::openManagementPage() {
    if (!m_appShell)
        return;
    const QUrl page(m_appShell->services().configuration.playlistManagementUrl());
    // Without a browser the page simply does not open; the pane shows its address anyway.
    if (page.isValid() && !page.isEmpty())
        QDesktopServices::openUrl(page);
}

// Takes the id by value so that the coroutine owns it across the wait; a reference could outlive
// the caller's string.
QCoro::Task<> PlaylistScreenController::connectPlaylist(QString playlistId) {
    if (!m_appShell || m_busy)
        co_return;
    // The playlist in use opens again only when its content is not there (a cancelled load).
    if (m_appShell->services().playlistStore.selectedPlaylistId() == playlistId &&
        m_appShell->services().contentStore.status() == ContentStore::Status::Loaded)
        co_return;
    QPointer<PlaylistScreenController> self(this);
    qCInfo(lcShell) << "playlists: connect" << playlistId;
    setBusy(true);
    auto selection = m_appShell->services().startupFlow.selectPlaylist(playlistId);
    co_await selection;
    // Busy ends however the selection went, as its outcome is not looked at here. The pane may
    // have been destroyed meanwhile.
    if (self)
        setBusy(false);
}

QCoro::Task<> PlaylistScreenController::deletePlaylist(QString playlistId) {
    if (!m_appShell || m_busy)
        co_return;
    QPointer<PlaylistScreenController> self(this);
    // A guarded copy of its own, since m_appShell cannot be read once the pane is gone.
    QPointer<AppShell> app = m_appShell;
    // The services outlive the pane and the shell; the references are good after every wait.
    const AppServices services = m_appShell->services();
    DialogService& dialogs = services.dialogs;
    PlaylistStore& store = services.playlistStore;
    const qsizetype found = positionOf(store.playlists(), playlistId);
    if (found < 0)
        co_return;
    if (store.playlists().at(found).isDemo) {
        dialogs.showToast(qtTrId("cant_delete_demo"));
        co_return;
    }
    if (store.playlists().at(found).isLocal) {
        dialogs.showToast(UntranslatedTexts::protectedPlaylist());
        co_return;
    }

    setBusy(true);
    dialogs.showProgressing();
    auto request = services.playlists.deletePlaylist(playlistId);
    const bool deleted = co_await request;
    dialogs.closeProgressing();
    // The portal decides first: on a refusal the list, the selection and the stored data stay as
    // they were.
    if (!deleted) {
        dialogs.showToast(UntranslatedTexts::playlistNotDeleted(), toastBottom, toastWidth);
        if (self)
            setBusy(false);
        co_return;
    }
    dialogs.showToast(UntranslatedTexts::playlistDeleted(), toastBottom, toastWidth);
    qCInfo(lcShell) << "playlists: deleted" << playlistId;

    // The list may have changed while the portal answered.
    QList<PlayListModel> playlists = store.playlists();
    const qsizetype position = positionOf(playlists, playlistId);
    const bool wasSelected = store.selectedPlaylistId() == playlistId;
    if (wasSelected) {
        // Its content leaves the screen before its box closes under it.
        services.contentStore.clear();
    }
    services.storage.closeDataStorage(playlistId);
    services.guideSources.forget(playlistId);
    // The neighbour is the entry before, or the second one when the first is deleted: position 2
    // gives 1, position 0 gives 1. Two entries at least are needed for that index to exist, and
    // position is -1 if the list lost the playlist during the request.
    if (wasSelected && playlists.size() >= 2 && position >= 0) {
        const QString neighbour = playlists.at(position > 0 ? position - 1 : 1).id;
        auto selection = services.startupFlow.selectPlaylist(neighbour);
        co_await selection;
        playlists = store.playlists();
    }
    // Searched anew because the selection was another wait, after which the earlier position may
    // point at a different playlist.
    const qsizetype remove = positionOf(playlists, playlistId);
    if (remove >= 0) {
        playlists.removeAt(remove);
        store.setPlaylists(playlists);
    }
    if (self)
        setBusy(false);
    // Tests the local copy, which is empty once the last playlist was removed. It depends on the
    // shell and not on the pane, so the return to the splash screen happens even if the pane has
    // closed.
    if (playlists.isEmpty() && app) {
        // Nothing left to show: the splash screen waits with the device's identity.
        services.contentStore.clear();
        app->reloadPortal();
    }
}
