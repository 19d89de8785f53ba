/*
 * Keeps a fixed table of demo channels and writes it out as an M3U playlist. m3u() walks the table
 * and gives each channel its attributes, its catch-up offer, the header its guard demands and its
 * live address. A request handler can look the same rows up with find() and compare headers
 * through guardHeader() and guardValue(). Both sides draw on the same constants, so what the
 * playlist tells a player to send is what the guard expects.
 */
#include "demo_channels.h"

namespace {

using CatchUp = DemoChannels::CatchUp;
using Guard = DemoChannels::Guard;

// These three go into the playlist as they are, kOrigin inside a JSON string, so they must hold no
// quotes, backslashes or line breaks.
const QByteArray kUserAgent = "VexoraDemoBox/2.1";
const QByteArray kReferer = "http://partner.vexora.invalid/watch";
const QByteArray kOrigin = "http://studio.vexora.invalid";

} // namespace

const QList<DemoChannels::Channel>& DemoChannels::all() {
    // Built on the first call and kept until the program ends, so the pointers find() returns stay
    // valid. Numbers and slugs must be unique, and no slug may read like another row's number,
    // because find() stops at the first match. Rows without catch-up have 0 days.
    static const QList<Channel> channels{
        {101, "news", "Vexora News", "News", "News", CatchUp::defaultEpoch, 7, Guard::none, false},
        {102, "weather", "Vexora Weather", "News", "Weather", CatchUp::defaultRange, 2, Guard::none, false},
        {110, "sport", "Vexora Sport", "Sports", "Sports", CatchUp::append, 3, Guard::none, false},
        {205, "kids", "Vexora Kids", "Kids", "Children", CatchUp::shift, 5, Guard::none, false},
        {206, "music", "Vexora Music", "Music", "Music", CatchUp::legacyShift, 3, Guard::none, false},
        {301, "docs", "Vexora Docs", "Documentary", "Documentary", CatchUp::xc, 7, Guard::none, false},
        {302, "cinema", "Vexora Cinema", "Movies", "Film", CatchUp::flussonicHls, 4, Guard::none, false},
        {303, "arena", "Vexora Arena", "Sports", "Sports", CatchUp::flussonicTs, 2, Guard::none, false},
        {401, "lounge", "Vexora Lounge", "Premium", "Entertainment", CatchUp::none, 0, Guard::userAgent, false},
        {402, "partner", "Vexora Partner", "Premium", "Entertainment", CatchUp::none, 0, Guard::referer, false},
        {403, "relay", "Vexora Relay", "Premium", "Entertainment", CatchUp::none, 0, Guard::refererPipe, false},
        {404, "studio", "Vexora Studio", "Premium", "Talk", CatchUp::none, 0, Guard::origin, false},
        {510, "local", "Vexora Local", "Regional", "Local", CatchUp::none, 0, Guard::none, true},
    };
    return channels;
}

const DemoChannels::Channel* DemoChannels::find(const QString& slugOrNumber) {
    for (const Channel& channel : all()) {
        // The comparison is exact and case-sensitive: "news" and "101" give the same row, "News"
        // gives none.
        if (channel.slug == slugOrNumber || QString::number(channel.number) == slugOrNumber)
            return &channel;
    }
    return nullptr;
}

QByteArray DemoChannels::guardValue(Guard guard) {
    // Without a default label the compiler can warn when a new guard is not handled. The two
    // referer guards share a value because they differ only in how m3u() writes it.
    switch (guard) {
    case Guard::userAgent:
        return kUserAgent;
    case Guard::referer:
    case Guard::refererPipe:
        return kReferer;
    case Guard::origin:
        return kOrigin;
    case Guard::none:
        break;
    }
    return {};
}

// Has to be kept in step with guardValue(), as the two are used as a pair: the header to read and
// the text it must hold.
QByteArray DemoChannels::guardHeader(Guard guard) {
    switch (guard) {
    case Guard::userAgent:
        return "User-Agent";
    case Guard::referer:
    case Guard::refererPipe:
        return "Referer";
    case Guard::origin:
        return "Origin";
    case Guard::none:
        break;
    }
    return {};
}

// Several kinds share a name because they differ in address or attribute, not in mode. These are
// the same words the channel routes record for their requests.
QString DemoChannels::modeName(CatchUp catchUp) {
    switch (catchUp) {
    case CatchUp::defaultEpoch:
    case CatchUp::defaultRange:
        return QStringLiteral("default");
    case CatchUp::append:
        return QStringLiteral("append");
    case CatchUp::shift:
    case CatchUp::legacyShift:
        return QStringLiteral("shift");
    case CatchUp::xc:
        return QStringLiteral("xc");
    case CatchUp::flussonicHls:
    case CatchUp::flussonicTs:
        return QStringLiteral("flussonic");
    case CatchUp::none:
        break;
    }
    return QStringLiteral("live");
}

QString DemoChannels::liveAddress(const Channel& channel, const QString& base, const QString& user,
                                  const QString& password) {
    // `base` must end with a slash, since the path follows it directly. The xc and flussonic
    // channels get addresses in their own scheme because their attributes carry no source
    // template, so a player has only this address to derive the past one from.
    switch (channel.catchUp) {
    case CatchUp::xc:
        return QStringLiteral("%1live/%2/%3/%4.m3u8").arg(base, user, password).arg(channel.number);
    case CatchUp::flussonicHls:
        return QStringLiteral("%1fs/%2/index.m3u8").arg(base, channel.slug);
    case CatchUp::flussonicTs:
        return QStringLiteral("%1fs/%2/mpegts").arg(base, channel.slug);
    default:
        return QStringLiteral("%1channels/%2.ts").arg(base, channel.slug);
    }
}

namespace {

// The attributes after the channel's identity that say how it offers past programmes.
QString catchUpAttributes(const DemoChannels::Channel& channel, const QString& base) {
    // Starts with a space, as do the other attributes here, so the pieces can be joined without
    // separators.
    const QString days = QStringLiteral(" catchup-days=\"%1\"").arg(channel.catchUpDays);
    switch (channel.catchUp) {
    case CatchUp::defaultEpoch:
        // arg() replaces only the % markers; the names in braces stay in the text for the player
        // to fill in.
        return QStringLiteral(" catchup=\"default\" catchup-source=\"%1channels/%2/archive-{utc}-{duration}.ts\"")
                   .arg(base, channel.slug) +
               days;
    case CatchUp::defaultRange:
        return QStringLiteral(" catchup=\"default\" catchup-source=\"%1channels/%2/range-${start}-${end}.ts\"")
                   .arg(base, channel.slug) +
               days;
    case CatchUp::append:
        // The template is only a query, which the player adds to the live address, giving
        // "channels/sport.ts?start=...".
        return QStringLiteral(" catchup=\"append\" catchup-source=\"?start={utc:YmdHMS}&end={utcend:YmdHMS}\"") +
               days;
    case CatchUp::shift:
        return QStringLiteral(" catchup=\"shift\"") + days;
    case CatchUp::legacyShift:
        // The day count is the attribute's own value here, so no catchup-days follows: "music"
        // gets timeshift="3".
        return QStringLiteral(" timeshift=\"%1\"").arg(channel.catchUpDays);
    case CatchUp::xc:
        return QStringLiteral(" catchup=\"xc\"") + days;
    case CatchUp::flussonicHls:
    case CatchUp::flussonicTs:
        return QStringLiteral(" catchup=\"flussonic\"") + days;
    case CatchUp::none:
        break;
    }
    return {};
}

} // namespace

QByteArray DemoChannels::m3u(const QString& base, const QString& user, const QString& password,
                             const QByteArray& vodEntries) {
    QByteArray out = QStringLiteral("#EXTM3U url-tvg=\"%1guide/demo.xml.gz\" x-tvg-url=\"%1guide/extra.xml\"\n")
                         .arg(base)
                         .toUtf8();
    for (const Channel& channel : all()) {
        // The first arg() call fills %1 to %3 in one pass; each later call fills the lowest marker
        // left, so the number must come before the group. The number is used twice: channel 101
        // gets the logo "101.svg" and tvg-chno "101".
        out += QStringLiteral("#EXTINF:-1 tvg-id=\"%1\" tvg-name=\"%2\" tvg-logo=\"%3images/logo/%4.svg\" "
                              "tvg-chno=\"%4\" group-title=\"%5\"")
                   .arg(channel.tvgId(), channel.name, base)
                   .arg(channel.number)
                   .arg(channel.group)
                   .toUtf8();
        out += catchUpAttributes(channel, base).toUtf8();
        out += ',' + channel.name.toUtf8() + '\n';
        // Kept back until the guard is handled, since one kind of guard extends the address
        // itself.
        QString address = liveAddress(channel, base, user, password);
        // Option lines must stand between #EXTINF and the address, because players apply them to
        // the next address they read.
        switch (channel.guard) {
        case Guard::userAgent:
            out += "#EXTVLCOPT:http-user-agent=" + kUserAgent + '\n';
            break;
        case Guard::referer:
            out += "#EXTVLCOPT:http-referrer=" + kReferer + '\n';
            break;
        case Guard::refererPipe:
            // Here the header travels on the address line, after a "|", and no separate option
            // line is written.
            address += QStringLiteral("|Referer=") + QString::fromLatin1(kReferer);
            break;
        case Guard::origin:
            out += "#EXTHTTP:{\"Origin\":\"" + kOrigin + "\"}\n";
            break;
        case Guard::none:
            break;
        }
        out += address.toUtf8() + '\n';
    }
    // The entries are added unchanged. The last channel's line ends with a newline, so they begin
    // on a line of their own.
    return out + vodEntries;
}
