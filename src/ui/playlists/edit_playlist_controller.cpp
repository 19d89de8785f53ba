/*
 * Checks the playlist form, sends it to the repository and merges the stored result into the
 * playlist store. onOk starts the save coroutine, which runs check first and reports a problem
 * both on the form and as a toast, then suspends for the request. The form may be destroyed during
 * that wait, so the code after it works with locals and service references, and touches the form
 * only through a guarded pointer.
 */
#include "ui/playlists/edit_playlist_controller.h"

#include "core/log/shell_log.h"
#include "core/util/network_address.h"
#include "core/util/untranslated_texts.h"
#include "data/portal/playlist_repository.h"
#include "state/playlist/playlist_store.h"
#include "state/startup_flow.h"
#include "ui/controls/dialog_service.h"
#include "ui/shell/app_shell.h"

namespace {

// Expects a trimmed name. The playlist being edited is skipped by its id, so saving it under its
// own name passes; for another playlist, a stored " Home " clashes with "home".
std::optional<QString> nameProblem(const QList<PlayListModel>& playlists, const QString& playlistId,
                                   const QString& name) {
    if (name.isEmpty())
        return UntranslatedTexts::playlistNameRequired();
    // Two playlists of one name cannot be told apart in the grid.
    for (const PlayListModel& playlist : playlists) {
        if (playlist.id != playlistId && playlist.name.trimmed().compare(name, Qt::CaseInsensitive) == 0)
            return UntranslatedTexts::duplicatePlaylistName(name);
    }
    return std::nullopt;
}

std::optional<QString> addressProblem(const QString& address) {
    // The first problem found wins, so an empty address is reported as missing and not as
    // malformed.
    if (address.isEmpty())
        return qtTrId("m3u_is_required");
    if (NetworkAddress::hasUnsafeCharacters(address))
        return UntranslatedTexts::unsafeAddress();
    if (!NetworkAddress::hasSchemeAndHost(address))
        return UntranslatedTexts::invalidUrl();
    return std::nullopt;
}

} // namespace

std::optional<EditPlaylistController::Problem>
EditPlaylistController::check(const QList<PlayListModel>& playlists, const QString& playlistId,
                              const QString& name, const QString& address) {
    const std::optional<QString> byName = nameProblem(playlists, playlistId, name.trimmed());
    const std::optional<QString> byAddress = addressProblem(address.trimmed());
    if (!byName && !byAddress)
        return std::nullopt;
    // There is one message but two flags: with both fields wrong the name's message is shown, and
    // both fields are still marked.
    return Problem{byName ? *byName : *byAddress, byName.has_value(), byAddress.has_value()};
}

EditPlaylistController::EditPlaylistController(QObject* parent) : QObject(parent) {}

void EditPlaylistController::setAppShell(AppShell* app) {
    if (m_appShell == app)
        return;
    m_appShell = app;
    Q_EMIT appShellChanged();
}

void EditPlaylistController::setPlaylistId(const QString& playlistId) {
    if (m_playlistId == playlistId)
        return;
    m_playlistId = playlistId;
    Q_EMIT playlistIdChanged();
}

void EditPlaylistController::setValidity(bool name, bool address, const QString& error) {
    if (m_nameValid == name && m_addressValid == address && m_errorText == error)
        return;
    m_nameValid = name;
    m_addressValid = address;
    m_errorText = error;
    Q_EMIT validityChanged();
}

void EditPlaylistController::setBusy(bool busy) {
    if (m_busy == busy)
        return;
    m_busy = busy;
    Q_EMIT busyChanged();
}

void EditPlaylistController::onOk(const QString& name, const QString& address) {
    // The returned task is dropped on purpose: a QCoro task starts at once and runs on without its
    // handle.
    save(name, address);
}

// The texts are taken by value because the coroutine outlives the caller's strings once it
// suspends.
QCoro::Task<bool> EditPlaylistController::save(QString name, QString address) {
    // The busy flag turns away a second save while one is under way.
    if (!m_appShell || m_busy)
        co_return false;
    // The services outlive the form and the shell; the references are good after the wait.
    const AppServices services = m_appShell->services();
    DialogService& dialogs = services.dialogs;
    PlaylistStore& store = services.playlistStore;
    // Copied before the wait, since the property may change or the form may be gone afterwards.
    const QString playlistId = m_playlistId;
    const bool adding = playlistId.isEmpty();

    if (const std::optional<Problem> problem = check(store.playlists(), playlistId, name, address)) {
        setValidity(!problem->name, !problem->address, problem->message);
        dialogs.showToast(problem->message, toastBottom, toastWidth);
        co_return false;
    }
    setValidity(true, true, {});

    QPointer<EditPlaylistController> self(this);
    setBusy(true);
    dialogs.showProgressing();
    auto request = services.playlists.editPlaylist(playlistId, name.trimmed(), address.trimmed());
    const std::optional<PlayListModel> stored = co_await request;
    // Closed whether or not the form still exists; otherwise the progress display would stay up.
    dialogs.closeProgressing();
    if (self)
        setBusy(false);
    if (!stored) {
        const QString message = UntranslatedTexts::playlistNotSaved(adding);
        // Both fields stay marked valid, as they passed the check; just the error text is set.
        if (self)
            setValidity(true, true, message);
        dialogs.showToast(message, toastBottom, toastWidth);
        co_return false;
    }
    qCInfo(lcShell) << "playlists:" << (adding ? "added" : "changed") << stored->id;

    // A changed playlist keeps its place; a new one, or one that left the list meanwhile, goes last.
    QList<PlayListModel> playlists = store.playlists();
    // The list was read again after the wait, so changes made to it meanwhile are kept. -1 means
    // no place was found, and the playlist is appended.
    qsizetype position = -1;
    for (qsizetype i = 0; i < playlists.size() && !adding; ++i) {
        if (playlists.at(i).id == playlistId)
            position = i;
    }
    if (position >= 0)
        playlists[position] = *stored;
    else
        playlists.append(*stored);
    store.setPlaylists(playlists);
    dialogs.showToast(UntranslatedTexts::playlistSaved(adding), toastBottom, toastWidth);
    // Unless the form went already and the dialog shown now is another one.
    if (self)
        dialogs.dismissAlert();
    // The sole playlist is selected at once, whether it was just added or changed. The form is not
    // touched from here on, as it may be gone.
    if (playlists.size() == 1) {
        auto selection = services.startupFlow.selectPlaylist(stored->id);
        co_await selection;
    }
    co_return true;
}
