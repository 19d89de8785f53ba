#pragma once

#include <QString>

struct ChannelModel;
struct ProgramModel;

// Where a past programme of a channel plays from. Screens ask only this; how an address is made
// (a panel's timeshift route, an M3U channel's own template) is the implementation's business.
class CatchUpAddresses {
public:
    virtual ~CatchUpAddresses() = default;

    // Empty when the programme cannot be played from the archive.
    virtual QString programAddress(const ChannelModel& channel, const ProgramModel& program) const = 0;
};
