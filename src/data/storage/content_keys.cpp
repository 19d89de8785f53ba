/*
 * Maps a content kind to the store key of one of its lists by a stateless switch. A kind that
 * falls to the default gets a null QString; StorageRepository tests the favourites, watched and
 * locked keys with isEmpty() before using the data box, so such a kind reads as an empty list.
 */
#include "data/storage/content_keys.h"

#include "data/storage/storage_keys.h"

QString ContentKeys::favorites(ContentsType type) {
    switch (type) {
    case ContentsType::movie:
        return StorageKeys::favoriteMovies;
    case ContentsType::episode:
        return StorageKeys::favoriteEpisodes;
    case ContentsType::series:
        return StorageKeys::favoriteSeries;
    case ContentsType::channel:
        return StorageKeys::favoriteChannels;
    default:
        return {};
    }
}

QString ContentKeys::watched(ContentsType type) {
    switch (type) {
    case ContentsType::movie:
        return StorageKeys::watchedMovies;
    case ContentsType::episode:
        return StorageKeys::watchedEpisodes;
    case ContentsType::series:
        return StorageKeys::watchedSeries;
    case ContentsType::channel:
        return StorageKeys::watchedChannels;
    default:
        return {};
    }
}

// Episodes take the default branch here and in cachedList(), so they have neither locks nor a
// cached panel list of their own.
QString ContentKeys::lockedCategories(ContentsType type) {
    switch (type) {
    case ContentsType::movie:
        return StorageKeys::lockedMovies;
    case ContentsType::series:
        return StorageKeys::lockedSeries;
    case ContentsType::channel:
        return StorageKeys::lockedChannels;
    default:
        return {};
    }
}

// `categories` picks between two keys of one kind: a series gives saved-series-categories with
// true and saved-series with false.
QString ContentKeys::cachedList(ContentsType type, bool categories) {
    switch (type) {
    case ContentsType::movie:
        return categories ? StorageKeys::savedMovieCategories : StorageKeys::savedMovies;
    case ContentsType::series:
        return categories ? StorageKeys::savedSeriesCategories : StorageKeys::savedSeries;
    case ContentsType::channel:
        return categories ? StorageKeys::savedChannelCategories : StorageKeys::savedChannels;
    default:
        return {};
    }
}

// Has no empty result, unlike the other lookups, so an isEmpty() test on the key filters out no
// kind.
QString ContentKeys::continueWatching(ContentsType type) {
    return type == ContentsType::episode ? StorageKeys::continueWatchEpisodes
                                        : StorageKeys::continueWatchMovies;
}
