#pragma once

#include <QStringList>

// `vexora-cli guide FILE|URL --stats [--playlist M3U_FILE_OR_URL] [--output GUIDE_FILE]
// [--timeout SECONDS]`: imports an XMLTV guide as the app does (streaming, for the playlist's
// channels, or every guide channel without a playlist) and prints what it read, what it kept,
// the time it took and the peak memory as one JSON object. Exits 1 with the reason on stderr
// when the guide could not be read whole.
class GuideCommand {
public:
    static int run(const QStringList& args);
    static QString usage();
};
