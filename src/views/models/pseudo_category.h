#pragma once

#include <QString>

// The categories that no panel sends and every category list starts with. What each holds is
// up to the screen showing it.
struct PseudoCategory {
    enum Kind { None, All, Recent, ContinueWatching, Favorites };

    // None for a panel's own category id.
    static Kind of(const QString& id);
    static QString idOf(Kind kind);
};
