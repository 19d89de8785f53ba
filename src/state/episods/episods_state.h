#pragma once

#include "data/records/episod_model.h"
#include "data/records/season_model.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

enum class EpisodsProcessStatus {
    INIT,
    LOADING,
    LOADED,
    FAILED,
    SEARCH,
    WATCH,
    WATCHED,
    SELECT_SEASON,
    SELECTED_SEASON,
    SELECT_EPISOD,
    SELECTED_EPISOD,
};

// The fields copyWith may replace, named with designated initializers: {.searchTitle = text}.
struct EpisodsChanges {
    std::optional<SeasonList> seasons{};
    std::optional<EpisodList> episods{};
    std::optional<QString> searchTitle{};
    std::optional<int> selectedSeasonIndex{};
    std::optional<int> selectedEpisodIndex{};
};

// The seasons and episodes of the one series that is open.
struct EpisodsState {
    EpisodsProcessStatus status = EpisodsProcessStatus::INIT;
    SeasonList seasons;
    EpisodList episods; // season after season
    QString searchTitle;
    int selectedSeasonIndex = 0;
    int selectedEpisodIndex = -1; // within the selected season

    EpisodsState copyWith(EpisodsProcessStatus newStatus, EpisodsChanges changes = {}) const;

    // Records compare by identity; the two indices do not take part.
    bool operator==(const EpisodsState& other) const;
};
