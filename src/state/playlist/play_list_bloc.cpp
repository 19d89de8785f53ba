/*
 * Publishes playlist changes as new states. Each public method wraps its argument in an event and
 * hands it to the matching handler, which copies the current state with only the affected fields
 * replaced.
 */
#include "state/playlist/play_list_bloc.h"

#include <stdexcept>

QCoro::Task<> PlayListBloc::updatePlayLists(QList<PlayListModel> list) {
    return onUpdatePlayLists(UpdatePlayLists{std::move(list)});
}

QCoro::Task<> PlayListBloc::selectPlayList(QString playlistId) {
    return onSelectPlayList(SelectPlayList{std::move(playlistId)});
}

QCoro::Task<> PlayListBloc::onUpdatePlayLists(UpdatePlayLists event) {
    publish(state().copyWith(PlayListProcessStatus::UPDATED, std::move(event.urls)));
    co_return;
}

QCoro::Task<> PlayListBloc::onSelectPlayList(SelectPlayList event) {
    // The nullopt keeps the list already held; the id is not checked against it.
    publish(state().copyWith(PlayListProcessStatus::SELECTED, std::nullopt, event.playlistId));
    co_return;
}

PlayListModel PlayListBloc::getCurrentPlaylst() const {
    for (const PlayListModel& playlist : state().playlists.value_or(QList<PlayListModel>())) {
        if (state().selectedPlaylistId && playlist.id == *state().selectedPlaylistId)
            return playlist;
    }
    // Also reached when the selected id is not in the list.
    throw std::logic_error("no selected playlist");
}
