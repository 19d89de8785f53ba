/*
 * Snapshot of the playlists, the selection and the last step taken, changed by building a copy.
 */
#pragma once

#include "data/records/play_list_model.h"

#include <QList>
#include <QString>
#include <optional>

enum class PlayListProcessStatus { INIT, UPDATED, SELECTED };

struct PlayListState {
    PlayListProcessStatus status = PlayListProcessStatus::INIT;
    std::optional<QList<PlayListModel>> playlists;
    std::optional<QString> selectedPlaylistId;

    /* A nullopt argument means keep the present value, so a copy can replace a list or selection
       but not unset it; an empty list still counts as a value. */
    PlayListState copyWith(std::optional<PlayListProcessStatus> newStatus,
                           std::optional<QList<PlayListModel>> newPlaylists = std::nullopt,
                           std::optional<QString> newSelectedPlaylistId = std::nullopt) const {
        return {newStatus.value_or(status), newPlaylists ? newPlaylists : playlists,
                newSelectedPlaylistId ? newSelectedPlaylistId : selectedPlaylistId};
    }

    bool operator==(const PlayListState&) const = default;
};
