/*
 * Maps the built-in categories to their ids, translation ids and English names, and an id back to
 * its kind. The lookup compares against idOf, so the id spellings exist in one place only.
 */
#include "data/records/pseudo_category.h"

PseudoCategory::Kind PseudoCategory::of(const QString& id) {
    // None is not tried; an empty or unknown id falls through to it below. A kind added to the
    // enum must be added to this list too, or its id will not be recognised.
    for (const Kind kind : {All, Recent, ContinueWatching, Favorites}) {
        if (id == idOf(kind))
            return kind;
    }
    return None;
}

QString PseudoCategory::idOf(Kind kind) {
    // Without a default label, a compiler that warns about unhandled enum values can point out a
    // new kind.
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

// Not interchangeable with idOf: Recent is "recent" there but "recently_viewed" here.
QString PseudoCategory::textIdOf(Kind kind) {
    switch (kind) {
    case All:
        return QStringLiteral("all");
    case Recent:
        return QStringLiteral("recently_viewed");
    case ContinueWatching:
        return QStringLiteral("resume_to_watch");
    case Favorites:
        return QStringLiteral("favorite");
    case None:
        break;
    }
    return {};
}

QString PseudoCategory::titleOf(Kind kind) {
    switch (kind) {
    case All:
        return QStringLiteral("ALL");
    case Recent:
        return QStringLiteral("Recently Viewed");
    case ContinueWatching:
        return QStringLiteral("Resume to Watch");
    case Favorites:
        return QStringLiteral("Favorites");
    case None:
        break;
    }
    return {};
}
