#pragma once

#include <QString>

// The categories that no panel sends and every category list starts with, the one table of their
// ids and names. What each holds is up to the screen showing it.
struct PseudoCategory {
    enum Kind { None, All, Recent, ContinueWatching, Favorites };

    // None for a panel's own category id.
    static Kind of(const QString& id);
    static QString idOf(Kind kind);
    // The translation id of its name; empty for None.
    static QString textIdOf(Kind kind);
    // The name a category record carries, in English.
    static QString titleOf(Kind kind);
};
