#pragma once

#include "models/program_model.h"

#include <QList>
#include <memory>

// The EPG of one channel; `currentProgram` is null when nothing is on air.
struct ChannelPrograms {
    QList<std::shared_ptr<ProgramModel>> programs;
    std::shared_ptr<ProgramModel> currentProgram;
};
