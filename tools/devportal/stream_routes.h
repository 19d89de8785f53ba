#pragma once

#include <QString>

class DevPortalServer;
class QHttpServerRequest;
class QHttpServerResponse;

// The panel's stream addresses, served from the generated media directory (--media):
// live/USER/PASS/ID.ts loops like a live channel; movie/…/ID.EXT, series/…/ID.EXT and
// streaming/timeshift.php are files with byte ranges. Any id plays the fixture of its kind;
// wrong credentials get 403. A live stream id with a --stream-fault fails that way, on the live
// address and on timeshift.php?stream=ID alike.
class StreamRoutes {
public:
    static void install(DevPortalServer& server);

    // The fixture that answers a movie or series request, relative to the media directory;
    // empty for an unknown name.
    static QString fixtureFor(const QString& kind, const QString& fileName);

    // Answers with `path`, or the part the request's Range header asks for.
    static QHttpServerResponse fileResponse(const QString& path, const QHttpServerRequest& request);
};
