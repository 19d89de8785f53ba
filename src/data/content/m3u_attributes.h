#pragma once

#include "data/records/m3u_channel_info.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <memory>
#include <optional>

// Reads what an M3U list says about its live channels beyond name, logo and group: the guide
// addresses and archive defaults of the #EXTM3U line, and each channel's guide ids, number,
// archive and HTTP header fields (#EXTVLCOPT, #EXTHTTP and the `|Name=value` address suffix).
// Attribute names are matched in any case; values stand in double or single quotes.
class M3uAttributes {
public:
    using HttpHeaders = QList<QPair<QString, QString>>;

    // The #EXTM3U line: its guide addresses and what channels without their own values take.
    struct ListHeader {
        QStringList guideAddresses;
        QString catchUpMode;
        std::optional<int> catchUpDays;
        QString catchUpSource;
        std::optional<double> catchUpCorrectionHours;
        std::optional<double> guideShiftHours;
        // What a channel that names none of its own attributes gets; null when the line sets
        // no defaults. One object shared by all such channels.
        std::shared_ptr<const M3uChannelInfo> defaultsOnly;
    };

    // What one live channel entry adds to its record.
    struct Channel {
        QString url;                                // the address without its `|...` suffix
        QString number;                             // as written; empty when none is valid
        std::shared_ptr<const M3uChannelInfo> info; // null when the entry and header say nothing
        bool archived = false;
    };

    // `text` holds the #EXTM3U line (the first one counts), up to its end or beyond.
    static ListHeader listHeader(QStringView text);
    // `line` is the #EXTINF line after its marker, `extraLines` the entry's other lines (only
    // #EXTVLCOPT: and #EXTHTTP: ones are read), `address` the address line as written.
    // `title` is shared as the guide name when tvg-name reads the same, saving a copy per channel.
    static Channel channel(QStringView line, const QList<QStringView>& extraLines, QStringView address,
                           const ListHeader& header, const QString& title = {});

    // The header fields of a `Name=value&Name2=value2` address suffix, values percent-decoded, a
    // leading `!` dropped from a name; fields that fail `acceptedHeader` are left out.
    static HttpHeaders suffixHeaders(QStringView suffix);
    // A field name made of token characters and a value without CR, LF or NUL; others could add
    // a header line or a player option of their own, so they are dropped.
    static bool acceptedHeader(QStringView name, QStringView value);
    // "User-Agent", "Referer", "Origin" and "Cookie" in their usual spelling for any case (and
    // "referrer"); other names as written.
    static QString canonicalHeaderName(QStringView name);
    // The fields to open a channel's stream (live or catch-up) with: its own, and the playlist's
    // user agent as `http-user-agent` when the channel names no User-Agent.
    static HttpHeaders streamHeaders(const M3uChannelInfo* info, const QString& playlistUserAgent);
    // Sets `name` to `value`, replacing a field of the same name in any case where it stood.
    static void setHeader(HttpHeaders& headers, const QString& name, const QString& value);
};
