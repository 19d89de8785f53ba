#pragma once

#include <QString>

// Base addresses of the TMDB API and its picture server. The configuration file may point them
// elsewhere (TMDB_API_URL, TMDB_IMAGE_URL), which is how tests and the demo keep TMDB on loopback.
class TmdbConfig {
public:
    static QString apiUrl();
    static QString imageUrl();
    // Prefix of every cast and poster picture.
    static QString facePictureUrl();
};
