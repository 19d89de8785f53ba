#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>

struct EpisodeModel {
    QString id;
    QString seriesId;
    QString title;
    QString icon;
    QString season;
    QString extension;
    QString duration; // seconds
    QString overview;
    QString m3uUrl;
    bool liked = false;
    bool watched = false;
    double progress = 0.0;

    static std::shared_ptr<EpisodeModel> fromJson(const QJsonObject& json);
};

// The episodes of one series as they are shown, season after season.
using EpisodeList = QList<std::shared_ptr<EpisodeModel>>;
