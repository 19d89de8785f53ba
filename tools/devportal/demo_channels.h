#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The hand-made channels of the rich M3U list (/lists/rich.m3u): one for each way an M3U list
// offers catch-up, and a few that play only with a header the list names. Their guide ids are
// the ones the generated guide uses.
class DemoChannels {
public:
    // How a channel offers past programmes, as the list's attributes say.
    enum class CatchUp { none, defaultEpoch, defaultRange, append, shift, legacyShift, xc, flussonicHls, flussonicTs };
    // The header a channel refuses to play without.
    enum class Guard { none, userAgent, referer, refererPipe, origin };

    struct Channel {
        int number;
        QString slug; // its path segment
        QString name;
        QString group;
        QString category; // of its programmes
        CatchUp catchUp;
        int catchUpDays;
        Guard guard;
        // Listed in the small second guide instead of the main one.
        bool extraGuideOnly;

        QString tvgId() const { return slug + QStringLiteral(".demo"); }
    };

    static const QList<Channel>& all();
    // The channel with `slug`, or with `number` as text (the xc shape names channels by number).
    static const Channel* find(const QString& slugOrNumber);

    // The header value a guarded channel wants.
    static QByteArray guardValue(Guard guard);
    static QByteArray guardHeader(Guard guard);

    // The catch-up mode's name in the log.
    static QString modeName(CatchUp catchUp);

    // The list: header with both guide addresses, the channels above with their attributes,
    // then `vodEntries` (the catalogue's movies and episodes). `base` ends with '/'.
    static QByteArray m3u(const QString& base, const QString& user, const QString& password,
                          const QByteArray& vodEntries);
    // The channel's live address.
    static QString liveAddress(const Channel& channel, const QString& base, const QString& user,
                               const QString& password);
};
