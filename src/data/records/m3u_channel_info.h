#pragma once

#include <QList>
#include <QPair>
#include <QString>

// An M3U channel's archive as its entry (or the list's header) describes it. `mode` is lower
// case ("default", "append", "shift", "flussonic", "flussonic-hls", "flussonic-ts", "fs", "xc",
// "vod"); empty means the channel has no catch-up.
struct M3uCatchUp {
    QString mode;
    int days = 0;
    QString source;              // catchup-source: a whole template, or a suffix in append mode
    double correctionHours = 0;  // catchup-correction

    bool operator==(const M3uCatchUp&) const = default;
};

// What an M3U entry says about its channel beyond its name, logo and group: how its guide is
// found, its archive, and the HTTP header fields its streams need (live and catch-up alike).
struct M3uChannelInfo {
    QString guideId;    // tvg-id
    QString guideName;  // tvg-name
    double guideShiftHours = 0; // tvg-shift, the entry's or else the header's
    M3uCatchUp catchUp;
    // Header name and value pairs in the order the entry gives them ("User-Agent", "Referer",
    // "Origin", ...); the playlist's user agent applies where none is named.
    QList<QPair<QString, QString>> httpHeaders;

    bool operator==(const M3uChannelInfo&) const = default;
};
