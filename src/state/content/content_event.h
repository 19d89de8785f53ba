/*
 * Small records that carry a ContentBloc sender's arguments to its handler. Handlers take them by
 * value, so a waiting coroutine owns its data.
 */
#pragma once

#include "core/util/contents_type.h"
#include "state/content/content_state.h"

#include <QString>

struct LoadContents {
    QString m3uUrl; // empty for a panel playlist
};

struct SearchContentTitle {
    bool isItemSearch = true; // false: the category search text
    QString title;
};

struct ClearContentSearch {
    bool isItemSearch = true;
};

struct LikedContent {
    ContentsType contentType = ContentsType::none;
    QString id;
    bool liked = false;
};

struct WatchedContent {
    ContentsType contentType = ContentsType::none;
    QString id;
};

struct AddToContinueMovies {
    QString id;
    // Written unchanged to storage and to the movie's record.
    double progress = 0;
};

struct RemoveFromContinueMovies {
    QString id;
};

// History clearing of one kind; favourites stay.
struct ClearLocalContent {
    ContentsType contentType = ContentsType::none;
};

struct SelectChannel {
    bool isCategory = false;
    // Counts categories when isCategory is true, otherwise channels; -1 is the state's initial
    // selection.
    int index = -1;
};

struct UpdatePrograms {
    ProgramList programs;
};

struct SelectProgram {
    int index = -1;
};

struct ClearContents {};
