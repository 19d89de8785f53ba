#pragma once

#include <QList>
#include <QPair>
#include <QString>

// One thing to play: an address and the HTTP header fields sent with every request for it.
struct MediaItem {
    QString url;
    QList<QPair<QString, QString>> httpHeaders;

    bool operator==(const MediaItem&) const = default;
};
