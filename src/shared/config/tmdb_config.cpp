/*
 * Reads both addresses from the configuration on each call and falls back to the public TMDB
 * hosts.
 */
#include "shared/config/tmdb_config.h"

#include "shared/config/env_config.h"

namespace {
const QString defaultApiUrl = QStringLiteral("https://api.themoviedb.org");
const QString defaultImageUrl = QStringLiteral("https://image.tmdb.org");
} // namespace

QString TmdbConfig::apiUrl() {
    return EnvConfig::value(QStringLiteral("TMDB_API_URL"), defaultApiUrl);
}

QString TmdbConfig::imageUrl() {
    return EnvConfig::value(QStringLiteral("TMDB_IMAGE_URL"), defaultImageUrl);
}

QString TmdbConfig::facePictureUrl() {
    // There is no trailing slash, so a picture path appended to it must begin with one.
    return imageUrl() + QStringLiteral("/t/p/w220_and_h330_face");
}
