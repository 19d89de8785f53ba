#pragma once

#include <QHash>
#include <QSet>
#include <QString>

// The user's marks on one kind of content, as read from the store, in a form quick to look up
// while a large list is converted.
struct ContentMarks {
    QSet<QString> favorites;
    QSet<QString> watched;
    QHash<QString, double> progress; // movie id → played fraction
};
