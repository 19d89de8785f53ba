#pragma once

#include "data/records/content_model.h"

#include <QJsonObject>
#include <QString>
#include <memory>

struct LoadEpisods {
    std::shared_ptr<ContentModel> series;
    QJsonObject details; // the panel's series details, or empty
};

struct SelectEpisod {
    bool isSeason = false; // true selects a season, false an episode of the selected season
    int index = -1;
};

struct WatchedEpisod {
    QString key; // series id, "-", episode id
};

struct AddToContinueEpisods {
    QString key; // series id, ":", episode id
    double progress = 0;
};

struct SearchEpisodsTitle {
    QString title;
};

struct ClearEpisods {};
