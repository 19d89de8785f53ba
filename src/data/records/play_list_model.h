#pragma once

#include <QJsonValue>
#include <QString>

// One playlist of the device as the portal lists it: a panel login or an M3U address.
struct PlayListModel {
    QString id;
    QString url;
    QString name;
    bool isProtected = false;
    bool isDemo = false; // id "0": the demo playlist, which cannot be edited or deleted
    // Named on the command line, not by the portal: the portal can neither change nor delete it.
    bool isLocal = false;

    // Throws std::invalid_argument when `json` is not an object or its "url" is not a text.
    static PlayListModel fromJson(const QJsonValue& json);

    bool operator==(const PlayListModel&) const = default;
};
