#pragma once

#include "data/records/category_model.h"
#include "data/records/channel_model.h"
#include "data/records/content_model.h"
#include "data/records/program_model.h"

#include <QList>
#include <QString>
#include <memory>
#include <optional>

enum class ContentProcessStatus {
    INIT,
    LOADING,
    LOADED,
    FAILED,
    SEARCH,
    SEARCHED,
    LIKE,
    LIKED,
    WATCH,
    WATCHED,
    CLEAR,
    CLEARED,
    SELECTED_CATEGORY,
    SELECTED_CONTENT,
    SELECT_PROGRAM,
    SELECTED_PROGRAM,
    UPDATE_PROGRAMS,
    UPDATED_PROGRAMS,
};

using CategoryList = QList<std::shared_ptr<CategoryModel>>;
using ContentList = QList<std::shared_ptr<ContentModel>>;
using ChannelList = QList<std::shared_ptr<ChannelModel>>;
using ProgramList = QList<std::shared_ptr<ProgramModel>>;

// The fields copyWith may replace; designated initializers name them: {.searchTitle = text}.
struct ContentChanges {
    std::optional<CategoryList> movieCategories{};
    std::optional<CategoryList> seriesCategories{};
    std::optional<CategoryList> channelCategories{};
    std::optional<ContentList> movies{};
    std::optional<ContentList> series{};
    std::optional<ChannelList> channels{};
    std::optional<QString> searchTitle{};
    std::optional<QString> secondSearchTitle{};
    std::optional<int> selectedChannelCategoryIndex{};
    std::optional<int> selectedChannelIndex{};
    std::optional<ProgramList> programs{};
    std::optional<int> selectedProgramIndex{};
};

// The loaded content of the current playlist. Lists hold shared records: a state holder changes a
// record in place and publishes it again in a new list.
struct ContentState {
    ContentProcessStatus status = ContentProcessStatus::INIT;
    CategoryList movieCategories;
    CategoryList seriesCategories;
    CategoryList channelCategories;
    ContentList movies;
    ContentList series;
    ChannelList channels;
    QString searchTitle;       // filters channels, movies and series
    QString secondSearchTitle; // filters categories
    int selectedChannelCategoryIndex = -1;
    int selectedChannelIndex = -1;
    std::optional<ProgramList> programs; // absent until the catch-up screen sends some
    int selectedProgramIndex = -1;

    ContentState copyWith(ContentProcessStatus newStatus, ContentChanges changes = {}) const;

    // Records compare by identity. The category search text and the programme fields do not take
    // part: changing only them publishes nothing.
    bool operator==(const ContentState& other) const;
};
