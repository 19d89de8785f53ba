#pragma once

#include "data/content/m3u_contents.h"

#include <QStringList>
#include <QTextStream>
#include <optional>

// `vexora-cli m3u FILE_OR_URL [--stats]`: parses an M3U list as the app does for a playlist with
// an empty store, and prints the six lists (or only their sizes) as one JSON object.
class M3uCommand {
public:
    static int run(const QStringList& args);
    static QString usage();
    // The list at a file path or an address, parsed as the app does with no marks; nothing (and
    // a message on `err`) when it cannot be read.
    static std::optional<M3uContents> load(const QString& source, QTextStream& err);
};
