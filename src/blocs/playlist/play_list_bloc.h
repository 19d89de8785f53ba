/*
 * Public coroutines build an event and pass it to a private handler, which publishes the next
 * state.
 */
#pragma once

#include "blocs/bloc.h"
#include "blocs/playlist/play_list_event.h"
#include "blocs/playlist/play_list_state.h"

#include <QCoroTask>

// The device's playlists and which one is selected.
class PlayListBloc : public Bloc<PlayListState> {
    Q_OBJECT

public:
    explicit PlayListBloc(QObject* parent = nullptr) : Bloc(PlayListState(), parent) {}

    QCoro::Task<> updatePlayLists(QList<PlayListModel> list);
    QCoro::Task<> selectPlayList(AppContext context, QString playlistId, bool alreadySelected);

private:
    QCoro::Task<> onUpdatePlayLists(UpdatePlayLists event);
    // The event is taken by value so that it lives in the coroutine's frame across the wait.
    QCoro::Task<> onSelectPlayList(SelectPlayList event);
};
