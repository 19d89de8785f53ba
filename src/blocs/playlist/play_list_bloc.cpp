/*
 * Each public call packs its arguments into an event and returns the matching handler's task. The
 * handler copies the current state with the changed parts and publishes it.
 */
#include "blocs/playlist/play_list_bloc.h"

#include "repositories/playlist/playlist_repository.h"
#include "shared/config/service_registry.h"

QCoro::Task<> PlayListBloc::updatePlayLists(QList<PlayListModel> list) {
    return onUpdatePlayLists(UpdatePlayLists{std::move(list)});
}

QCoro::Task<> PlayListBloc::selectPlayList(AppContext context, QString playlistId, bool alreadySelected) {
    return onSelectPlayList(SelectPlayList{std::move(context), std::move(playlistId), alreadySelected});
}

QCoro::Task<> PlayListBloc::onUpdatePlayLists(UpdatePlayLists event) {
    publish(state().copyWith(PlayListProcessStatus::UPDATED, std::move(event.urls)));
    co_return;
}

QCoro::Task<> PlayListBloc::onSelectPlayList(SelectPlayList event) {
    // The selection is awaited before the state is published, so an exception from it leaves the
    // published state as it was.
    if (!event.alreadySelected) {
        auto selection = locate<PlaylistRepository>().select(event.context, event.playlistId, false);
        co_await selection;
    }
    publish(state().copyWith(PlayListProcessStatus::SELECTED, std::nullopt, event.playlistId));
}
