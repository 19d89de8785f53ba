#pragma once

#include "data/records/category_model.h"
#include "data/records/channel_model.h"
#include "data/records/content_model.h"

#include <QList>
#include <QStringList>
#include <memory>

// The six lists an M3U list yields. All lists empty is the empty result.
struct M3uContents {
    QList<std::shared_ptr<CategoryModel>> movieCategories;
    QList<std::shared_ptr<CategoryModel>> seriesCategories;
    QList<std::shared_ptr<CategoryModel>> channelCategories;
    QList<std::shared_ptr<ContentModel>> movies;
    QList<std::shared_ptr<ContentModel>> series;
    QList<std::shared_ptr<ChannelModel>> channels;
    // The guide addresses of the #EXTM3U line (url-tvg, x-tvg-url, tvg-url), in order, each once.
    QStringList guideAddresses;

    bool isEmpty() const {
        return movieCategories.isEmpty() && seriesCategories.isEmpty() && channelCategories.isEmpty() &&
               movies.isEmpty() && series.isEmpty() && channels.isEmpty();
    }
};
