#pragma once

#include "core/util/contents_type.h"

#include <QString>

// Which store key holds what for each kind of content; empty for a kind that has no such list.
class ContentKeys {
public:
    static QString favorites(ContentsType type);
    static QString watched(ContentsType type);
    static QString lockedCategories(ContentsType type);
    // The cached panel list of the kind's categories or items.
    static QString cachedList(ContentsType type, bool categories);
    // Episodes have a continue-watching list of their own; every other kind is filed with the movies.
    static QString continueWatching(ContentsType type);
};
