#pragma once

#include "models/play_list_model.h"
#include "shared/extensions/app_context.h"

#include <QList>
#include <QString>

struct UpdatePlayLists {
    QList<PlayListModel> urls;
};

struct SelectPlayList {
    AppContext context;
    QString playlistId;
    bool alreadySelected = false; // the selection itself was already carried out by the caller
};
