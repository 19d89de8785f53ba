/*
 * Holds the playlists and the selected id, and signals a change only when a setter receives a
 * different value. Looking up the selection scans the list for its id.
 */
#include "state/playlist/playlist_store.h"

#include <stdexcept>

PlaylistStore::PlaylistStore(QObject* parent) : QObject(parent) {}

PlayListModel PlaylistStore::currentPlaylist() const {
    for (const PlayListModel& playlist : m_playlists) {
        // An empty selection matches nothing, even a playlist whose id is empty.
        if (!m_selectedPlaylistId.isEmpty() && playlist.id == m_selectedPlaylistId)
            return playlist;
    }
    throw std::logic_error("no selected playlist");
}

void PlaylistStore::setPlaylists(const QList<PlayListModel>& playlists) {
    if (m_playlists == playlists)
        return;
    m_playlists = playlists;
    Q_EMIT playlistsChanged();
}

void PlaylistStore::selectPlaylist(const QString& playlistId) {
    if (m_selectedPlaylistId == playlistId)
        return;
    m_selectedPlaylistId = playlistId;
    Q_EMIT selectedPlaylistIdChanged();
}
