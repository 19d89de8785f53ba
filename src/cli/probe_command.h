#pragma once

#include <QStringList>

// `vexora-cli probe URL [--user-agent UA] [--seconds S]`: opens a stream in the media engine
// without output, waits until it plays or fails, and prints what the engine found as JSON.
class ProbeCommand {
public:
    static int run(const QStringList& args);
    static QString usage();
};
