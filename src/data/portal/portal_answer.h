#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// The portal's decoded answer to "authenticate": the device's identity, the update on offer,
// the TMDB key and the playlists.
struct PortalAnswer {
    QString macAddress;
    QString deviceKey;
    QString latestVersion;
    QString updateLink;
    QString updateSha256;
    std::optional<QString> tmdbKey;
    bool parentSynced = false;
    // Nothing when "urls" is not a list.
    std::optional<QJsonArray> urls;

    // Throws std::invalid_argument on members of the wrong type or a missing "windows" object.
    static PortalAnswer fromJson(const QJsonObject& answer);
};
