/*
 * Plain argument carriers for the playlist bloc's update and selection handlers.
 */
#pragma once

#include "data/records/play_list_model.h"

#include <QList>
#include <QString>

struct UpdatePlayLists {
    QList<PlayListModel> urls;
};

struct SelectPlayList {
    QString playlistId;
};
