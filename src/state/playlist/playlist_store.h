#pragma once

#include "data/records/play_list_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The device's playlists and which one is selected. The start-up flow carries out a selection
// and then reports it here.
class PlaylistStore : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the application")
    Q_PROPERTY(QString selectedPlaylistId READ selectedPlaylistId NOTIFY selectedPlaylistIdChanged)
public:
    explicit PlaylistStore(QObject* parent = nullptr);

    const QList<PlayListModel>& playlists() const { return m_playlists; }
    // Empty while none is selected. A new list keeps the selection.
    QString selectedPlaylistId() const { return m_selectedPlaylistId; }
    // The selected playlist; throws std::logic_error when none is selected or it left the list.
    PlayListModel currentPlaylist() const;

    void setPlaylists(const QList<PlayListModel>& playlists);
    void selectPlaylist(const QString& playlistId);

Q_SIGNALS:
    void playlistsChanged();
    void selectedPlaylistIdChanged();

private:
    QList<PlayListModel> m_playlists;
    QString m_selectedPlaylistId;
};
