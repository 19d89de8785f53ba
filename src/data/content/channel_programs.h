#pragma once

#include "data/records/program_model.h"

#include <QJsonObject>
#include <QList>
#include <memory>

// The EPG of one channel, in time order (by start; the panel's order among equal starts).
// `currentProgram` is the first whose start < now < stop, null when nothing is on air.
struct ChannelPrograms {
    QList<std::shared_ptr<ProgramModel>> programs;
    std::shared_ptr<ProgramModel> currentProgram;

    // The programmes of a get_simple_data_table (or get_short_epg) answer. Listing times are the panel's
    // clock and move by `timeOffset` seconds; a listing without both times is left out, and an answer without
    // an "epg_listings" list is no programmes. `onlyArchived` keeps the catch-up ones.
    static ChannelPrograms fromAnswer(const QJsonObject& answer, qint64 timeOffset, qint64 now,
                                      bool onlyArchived);
};
