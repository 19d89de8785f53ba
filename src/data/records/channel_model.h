#pragma once

#include "core/json/json_fields.h"
#include "data/records/m3u_channel_info.h"
#include "data/records/program_model.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>

// A live channel. `programs` and `currentProgram` are filled by the live TV screen, not read.
struct ChannelModel {
    QString id;
    QString title;
    QString icon;
    QString extension;
    bool tvArchived = false;
    QString categoryId;
    QString m3uUrl;
    bool liked = false;
    bool watched = false;
    // It failed to play in this session (kept in memory only).
    bool failed = false;
    // The number a viewer dials: the panel's "num", an M3U entry's tvg-chno; empty when none.
    QString number;
    // Set for M3U channels only; shared, as a record is never changed once published.
    std::shared_ptr<const M3uChannelInfo> m3u;
    QList<std::shared_ptr<ProgramModel>> programs;
    std::shared_ptr<ProgramModel> currentProgram;

    static std::shared_ptr<ChannelModel> fromJson(const QJsonObject& json);
    static std::shared_ptr<ChannelModel> fromJson(const JsonFields& json);
};
using ChannelList = QList<std::shared_ptr<ChannelModel>>;

