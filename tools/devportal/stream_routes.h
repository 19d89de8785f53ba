#pragma once

#include <QString>

class DevPortalServer;
class QHttpServerRequest;
class QHttpServerResponder;
class QHttpServerResponse;

// The panel's stream addresses, served from the generated media directory (--media):
// live/USER/PASS/ID.ts loops like a live channel; movie/…/ID.EXT, series/…/ID.EXT and
// streaming/timeshift.php are files with byte ranges. Any id plays the fixture of its kind;
// wrong credentials get 403. A live stream id with a --stream-fault fails that way, on the live
// address and on timeshift.php?stream=ID alike. Every stream counts as a connection of its line
// (StreamConnections), the panel's for the user it names.
class StreamRoutes {
public:
    // What a stream request asked for, as its log line names it: the channel and "live" or the
    // catch-up mode; and the line (account) whose connection it is.
    struct Asked {
        QString channel;
        QString mode;
        QString line;
    };

    static void install(DevPortalServer& server);

    // The live loop of stream `streamId` (or the way its --stream-fault, given for the stream id
    // or for the rich list channel's slug or number, makes it fail).
    static void playLive(DevPortalServer& server, const QString& streamId, const Asked& asked,
                         const QHttpServerRequest& request, QHttpServerResponder& responder);
    // Logs the request and answers with `response`: a refused connection for an error status,
    // else one counted on the line, unless the line's limit refuses it.
    static void answer(DevPortalServer& server, const QHttpServerResponse& response, const Asked& asked,
                       const QHttpServerRequest& request, QHttpServerResponder& responder);
    // The file `relative` of the media directory.
    static QString mediaPath(const DevPortalServer& server, const QString& relative);

    // The fixture that answers a movie or series request, relative to the media directory;
    // empty for an unknown name.
    static QString fixtureFor(const QString& kind, const QString& fileName);

    // Answers with `path`, or the part the request's Range header asks for.
    static QHttpServerResponse fileResponse(const QString& path, const QHttpServerRequest& request);
};
