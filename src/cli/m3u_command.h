#pragma once

#include <QStringList>

// `vexora-cli m3u FILE_OR_URL [--stats]`: parses an M3U list as the app does for a playlist with
// an empty store, and prints the six lists (or only their sizes) as one JSON object.
class M3uCommand {
public:
    static int run(const QStringList& args);
    static QString usage();
};
