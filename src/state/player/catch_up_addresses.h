#pragma once

#include <QString>

struct ChannelModel;
struct ProgramModel;

// A past programme's address, or why it has none.
struct CatchUpAddress {
    QString url;
    QString reason;
};

// Where a past programme of a channel plays from. Screens ask only this; how an address is made
// (a panel's timeshift route, an M3U channel's own template) is the implementation's business.
class CatchUpAddresses {
public:
    virtual ~CatchUpAddresses() = default;

    // No url (and a reason) when the programme cannot be played from the archive. The channel's
    // own HTTP header fields (ChannelModel::m3u) apply to the address as to the live stream.
    virtual CatchUpAddress programAddress(const ChannelModel& channel, const ProgramModel& program) const = 0;
};
