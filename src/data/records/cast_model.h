#pragma once

#include <QJsonObject>
#include <QString>
#include <memory>

// A cast member of a movie, as TMDB lists it.
struct CastModel {
    QString id;
    QString name;
    QString icon;

    // `pictureBase` is the TMDB picture prefix the profile path is appended to.
    static std::shared_ptr<CastModel> fromJson(const QJsonObject& json, const QString& pictureBase);
};
