#pragma once

#include "data/records/m3u_channel_info.h"

#include <QString>
#include <QTimeZone>

// The address a past programme of an M3U channel plays from: the channel's catch-up mode turns
// its live address (or its catchup-source) into a template, whose placeholders then take the
// programme's times. docs/catch-up.md lists the modes, the placeholders and the conventions.
class M3uCatchUpTemplate {
public:
    // An address, or the reason there is none.
    struct Result {
        QString url;
        QString reason;
    };

    // The times a template is filled with, all epoch seconds.
    struct Times {
        qint64 start = 0;
        qint64 stop = 0; // 0 when unknown
        qint64 now = 0;
        // Hours taken off the broken-down wall-clock fields only: tvg-shift + catchup-correction.
        double wallClockShiftHours = 0;
    };

    // `liveUrl` is the channel's address without its `|...` header suffix.
    static Result address(const QString& liveUrl, const M3uCatchUp& catchUp, double guideShiftHours,
                          qint64 start, qint64 stop, qint64 now, const QTimeZone& zone);

    // The template the channel's mode makes of its live address and catch-up source.
    static Result pattern(const QString& liveUrl, const M3uCatchUp& catchUp);
    // Every placeholder of `pattern` replaced, wall-clock fields in `zone`.
    static Result expand(const QString& pattern, const Times& times, const QTimeZone& zone);
};
