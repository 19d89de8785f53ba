#pragma once

#include "models/program_model.h"

#include <QList>
#include <memory>

// The EPG of one channel, in time order (by start; the panel's order among equal starts).
// `currentProgram` is the first whose start < now < stop, null when nothing is on air.
struct ChannelPrograms {
    QList<std::shared_ptr<ProgramModel>> programs;
    std::shared_ptr<ProgramModel> currentProgram;
};
