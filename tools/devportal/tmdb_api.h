#pragma once

class DevPortalServer;

// A stand-in for TMDB's v3 API and picture server over the panel catalogue:
// /3/movie/ID/credits, /3/person/ID/movie_credits and generated SVG faces and posters at
// /t/p/SIZE/FILE. Requests without the key of --tmdb-key get TMDB's 401 answer, unknown ids its
// 404 answer. Pictures need no key, as on TMDB.
class TmdbApi {
public:
    static void install(DevPortalServer& server);
};
