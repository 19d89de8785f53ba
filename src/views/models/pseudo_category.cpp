/*
 * Maps fixed category ids to kinds and back; of() compares against idOf(), so the id strings stand
 * in one place.
 */
#include "views/models/pseudo_category.h"

PseudoCategory::Kind PseudoCategory::of(const QString& id) {
    // A new kind must be added here as well as in idOf().
    for (const Kind kind : {All, Recent, ContinueWatching, Favorites}) {
        if (id == idOf(kind))
            return kind;
    }
    return None;
}

QString PseudoCategory::idOf(Kind kind) {
    switch (kind) {
    case All:
        return QStringLiteral("all");
    case Recent:
        return QStringLiteral("recent");
    case ContinueWatching:
        return QStringLiteral("continue-watching");
    case Favorites:
        return QStringLiteral("favorites");
    case None:
        break;
    }
    return {};
}
