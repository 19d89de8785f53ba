#pragma once

#include "state/bloc.h"
#include "state/playlist/play_list_event.h"
#include "state/playlist/play_list_state.h"

#include <QCoroTask>

// The device's playlists and which one is selected. The start-up flow carries out a selection
// and then reports it here.
class PlayListBloc : public Bloc<PlayListState> {
    Q_OBJECT

public:
    explicit PlayListBloc(QObject* parent = nullptr) : Bloc(PlayListState(), parent) {}

    QCoro::Task<> updatePlayLists(QList<PlayListModel> list);
    QCoro::Task<> selectPlayList(QString playlistId);

    // The selected playlist; throws std::logic_error when none is selected.
    PlayListModel getCurrentPlaylst() const;

private:
    QCoro::Task<> onUpdatePlayLists(UpdatePlayLists event);
    QCoro::Task<> onSelectPlayList(SelectPlayList event);
};
