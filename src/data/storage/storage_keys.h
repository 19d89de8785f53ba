#pragma once

#include <QString>

// Every key of the local store, in one place. Code never spells a key as a literal elsewhere.
namespace StorageKeys {

// Box names.
inline const QString coreBoxName = QStringLiteral("hive-vexora-box");
inline const QString dataBoxPrefix = QStringLiteral("ulo-");

// Core box.
inline const QString deviceId = QStringLiteral("device-id");
inline const QString macAddress = QStringLiteral("mac-address");
inline const QString deviceKey = QStringLiteral("device-key");
inline const QString playlists = QStringLiteral("playlists");
inline const QString recentPlaylistId = QStringLiteral("recent-playlist-id");
inline const QString languageCode = QStringLiteral("language-code");
inline const QString lockCode = QStringLiteral("lock-code");
inline const QString timeFormat = QStringLiteral("time-format");
inline const QString streamFormat = QStringLiteral("stream-format");
inline const QString sortChannelType = QStringLiteral("sort-channel-type");
inline const QString visibleArchiveIcon = QStringLiteral("visible-archive-icon");
inline const QString channelAutoPlay = QStringLiteral("channel-auto-play");
inline const QString contentUpdatePeriod = QStringLiteral("content-update-period");
inline const QString savedContentUpdateDate = QStringLiteral("saved-content-update-date");
inline const QString subtitleEnabled = QStringLiteral("subtitle-enabled");
inline const QString subtitleSize = QStringLiteral("subtitle-size");
inline const QString subtitleColor = QStringLiteral("subtitle-color");
inline const QString subtitleBackgroundColor = QStringLiteral("subtitle-background-color");
inline const QString pipPosition = QStringLiteral("pip-position");
// Followed by a playlist id: that playlist's guide sources as one JSON object, {"list": [address…],
// "added": [address…], "offsets": {address: hours}, "outcomes": {address: text}}.
inline const QString guideSourcesPrefix = QStringLiteral("guide-sources-");

// Data box (one per playlist).
inline const QString savedMovieCategories = QStringLiteral("saved-movie-categories");
inline const QString savedSeriesCategories = QStringLiteral("saved-series-categories");
inline const QString savedChannelCategories = QStringLiteral("saved-channel-categories");
inline const QString savedMovies = QStringLiteral("saved-movies");
inline const QString savedSeries = QStringLiteral("saved-series");
inline const QString savedChannels = QStringLiteral("saved-channels");
inline const QString savedM3uData = QStringLiteral("saved-m3u-data");
// Per guide address: the validators and time of its last import and the channels it matched.
inline const QString guideState = QStringLiteral("guide-state");
inline const QString favoriteMovies = QStringLiteral("favorite-movies");
inline const QString favoriteSeries = QStringLiteral("favorite-series");
inline const QString favoriteChannels = QStringLiteral("favorite-channels");
// "episods": the spelling stored files already carry; it stays.
inline const QString favoriteEpisodes = QStringLiteral("favorite-episods");
inline const QString watchedMovies = QStringLiteral("watched-movies");
inline const QString watchedSeries = QStringLiteral("watched-series");
inline const QString watchedChannels = QStringLiteral("watched-channels");
// "episods": as stored.
inline const QString watchedEpisodes = QStringLiteral("watched-episods");
inline const QString continueWatchMovies = QStringLiteral("continue-watch-movies");
// "episods": as stored.
inline const QString continueWatchEpisodes = QStringLiteral("continue-watch-episods");
inline const QString lockedMovies = QStringLiteral("locked-movies");
inline const QString lockedSeries = QStringLiteral("locked-series");
inline const QString lockedChannels = QStringLiteral("locked-channels");
inline const QString categoryOrderMovie = QStringLiteral("category-order-movie");
inline const QString categoryOrderSeries = QStringLiteral("category-order-series");
inline const QString categoryOrderChannel = QStringLiteral("category-order-channel");
inline const QString userAgent = QStringLiteral("user-agent");

} // namespace StorageKeys
