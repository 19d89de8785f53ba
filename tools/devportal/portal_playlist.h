#pragma once

#include <QJsonObject>
#include <QString>

// One playlist of a device, in the form the app reads ("id", "name", "url", "is_protected").
struct PortalPlaylist {
    qint64 id = 0;
    QString name;
    QString url;
    bool isProtected = false;

    QJsonObject toJson() const {
        return {{QStringLiteral("id"), QString::number(id)},
                {QStringLiteral("name"), name},
                {QStringLiteral("url"), url},
                {QStringLiteral("is_protected"), isProtected ? QStringLiteral("1") : QStringLiteral("0")}};
    }
};
