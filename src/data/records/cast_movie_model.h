#pragma once

#include <QJsonObject>
#include <QString>
#include <memory>

// A movie in which a cast member played, as TMDB lists it.
struct CastMovieModel {
    QString id;
    QString title;
    QString icon;
    QString overview;
    QString releaseDate;
    QString key;
    QString voteAverage;

    // `pictureBase` is the TMDB picture prefix the poster path is appended to.
    static std::shared_ptr<CastMovieModel> fromJson(const QJsonObject& json, const QString& pictureBase);
};
