#pragma once

#include <QString>

// Texts users see that have no catalogue key: they stay in English exactly as the system has
// always shown them (the misspelling included). Giving one a key is a change here alone.
class UntranslatedTexts {
public:
    // The account dialog's expiry of an account without one.
    static QString unlimited();
    static QString restartToUpdate();
    static QString updateFailed();
    // Under the PIN prompt's field after a wrong code.
    static QString wrongPin();
    // The title of season `number` of an M3U series.
    static QString seasonTitle(int number);
    // Toasts of the favourite button on the detail screens.
    static QString addedToFavorite();
    static QString removedFromFavorite();
    // A detail screen could not make sense of what it was given or what it received.
    static QString detailsFailed();
    // The playlist form and the playlists pane.
    static QString invalidUrl();
    static QString playlistNameRequired();
    static QString unsafeAddress();
    static QString duplicatePlaylistName(const QString& name);
    static QString protectedPlaylist();
    static QString copiedMacAddress();
    static QString copiedDeviceKey();
    // The portal's answer to an added (`added`) or changed playlist, and to a deletion.
    static QString playlistSaved(bool added);
    static QString playlistNotSaved(bool added);
    static QString playlistDeleted();
    static QString playlistNotDeleted();
    // The sample line of the subtitle settings' preview.
    static QString subtitleSample();
};
