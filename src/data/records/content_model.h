#pragma once

#include "data/records/episode_model.h"
#include "data/records/season_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>

// A movie or a series. `seasons` and `episodes` are filled only for series of an M3U list.
struct ContentModel {
    QString id;
    QString categoryId;
    QString title;
    QString icon;
    QString rating;
    QString extension;
    QString added;
    QString m3uUrl;
    QString trailer;
    QString tmdb;
    bool liked = false;
    bool watched = false;
    double progress = 0.0; // played fraction, 0 to 1
    QList<std::shared_ptr<SeasonModel>> seasons;
    QList<std::shared_ptr<EpisodeModel>> episodes;

    static std::shared_ptr<ContentModel> fromJson(const QJsonObject& json);
};
using ContentList = QList<std::shared_ptr<ContentModel>>;

