#pragma once

#include <QString>

// Where the player keeps its files on a Linux desktop, after the XDG base directories: the
// store under the data folder, pictures and guides under the cache folder (both can be fetched
// again), the log under the state folder. Nothing is written beside the executable.
class DesktopPlaces {
public:
    // $XDG_DATA_HOME/vexora/localData (~/.local/share/vexora/localData): the store's boxes.
    static QString dataPath();
    // $XDG_CACHE_HOME/vexora (~/.cache/vexora).
    static QString cachePath();
    // $XDG_STATE_HOME/vexora (~/.local/state/vexora): what the program leaves for a report.
    static QString statePath();
    // Creates `path` with its parents, readable by its owner alone; false when it cannot be made.
    static bool prepare(const QString& path);
};
