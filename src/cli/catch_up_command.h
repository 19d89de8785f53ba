#pragma once

#include <QStringList>

// `vexora-cli catchup LIST CHANNEL START END [--now T]`: the address and header fields the app
// would open for a past programme of an M3U channel, or why there is none. LIST is a file path
// or an address, CHANNEL a number or a name, times epoch seconds or ISO 8601 (local time unless
// the text names its offset); the device's time zone fills wall-clock placeholders.
class CatchUpCommand {
public:
    static int run(const QStringList& args);
    static QString usage();
};
