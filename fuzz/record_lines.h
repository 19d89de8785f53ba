/*
 * Flattens records into text and compares the text. The line() overloads print one record,
 * append() walks a list and adds nested records, and expectSame() or expect() aborts the process
 * on a mismatch. A field left out of line() is not compared, so a new record field has to be added
 * there to be checked.
 */
#pragma once

#include "data/records/category_model.h"
#include "data/records/channel_model.h"
#include "data/records/content_model.h"
#include "data/records/episode_model.h"
#include "data/records/season_model.h"

#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

// Every field of the records the fuzz targets compare, one line a record, so two conversions
// can be checked for exactly the same result and a difference printed readably.
namespace RecordLines {

// The leading word names the record type, so records of different types with equal fields still
// differ: id 5 and title News give "category|5|News".
inline QString line(const CategoryModel& c) {
    return QStringList{QStringLiteral("category"), c.id, c.title}.join(u'|');
}

inline QString line(const SeasonModel& s) {
    return QStringList{QStringLiteral("season"), s.title, s.icon, s.seasonNumber}.join(u'|');
}

inline QString line(const EpisodeModel& e) {
    return QStringList{QStringLiteral("episode"),
                       e.id,
                       e.seriesId,
                       e.title,
                       e.icon,
                       e.season,
                       e.extension,
                       e.duration,
                       e.overview,
                       e.m3uUrl,
                       QString::number(e.liked),
                       QString::number(e.watched),
                       QString::number(e.progress)}
        .join(u'|');
}

// Seasons and episodes are not part of this line; append() adds them as lines of their own after
// it.
inline QString line(const ContentModel& c) {
    return QStringList{QStringLiteral("content"),
                       c.id,
                       c.categoryId,
                       c.title,
                       c.icon,
                       c.rating,
                       c.extension,
                       c.added,
                       c.m3uUrl,
                       c.trailer,
                       c.tmdb,
                       QString::number(c.liked),
                       QString::number(c.watched),
                       QString::number(c.progress)}
        .join(u'|');
}

// A missing info prints as "-", which keeps it apart from one whose fields are empty or zero,
// "~~0~~0~~0". The inner separator differs from the "|" of the channel line that holds this text.
inline QString line(const M3uChannelInfo* m) {
    if (!m)
        return QStringLiteral("-");
    QStringList fields{m->guideId,
                       m->guideName,
                       QString::number(m->guideShiftHours),
                       m->catchUp.mode,
                       QString::number(m->catchUp.days),
                       m->catchUp.source,
                       QString::number(m->catchUp.correctionHours)};
    // Headers follow the fixed fields in the order the container gives them, so the same headers
    // in another order count as a difference.
    for (const auto& [name, value] : m->httpHeaders)
        fields << name + QStringLiteral(": ") + value;
    return fields.join(u'~');
}

// Programmes enter only by their number: two channels with three different programmes each give
// the same text here.
inline QString line(const ChannelModel& c) {
    return QStringList{QStringLiteral("channel"),
                       c.id,
                       c.title,
                       c.icon,
                       c.extension,
                       QString::number(c.tvArchived),
                       c.categoryId,
                       c.m3uUrl,
                       QString::number(c.liked),
                       QString::number(c.watched),
                       QString::number(c.programs.size()),
                       c.number,
                       line(c.m3u.get())}
        .join(u'|');
}

// Works for each record type that has a line() overload. The pointers are dereferenced unchecked,
// so the list must hold no null record.
template <typename Record> void append(QStringList& lines, const QList<std::shared_ptr<Record>>& records) {
    for (const auto& record : records) {
        lines.append(line(*record));
        // Decided at compile time, because the other record types need not have these members. A
        // series with 2 seasons and 3 episodes gives 6 lines: its own, then the seasons, then the
        // episodes.
        if constexpr (std::is_same_v<Record, ContentModel>) {
            append(lines, record->seasons);
            append(lines, record->episodes);
        }
    }
}

// Stops the run (libFuzzer keeps the input) when two results that must agree do not.
inline void expectSame(const QStringList& expected, const QStringList& actual, const char* what) {
    // Order matters as well as content: the same records in another sequence are a failure.
    if (expected == actual)
        return;
    std::fprintf(stderr, "%s: results differ (%lld against %lld lines)\n", what, qlonglong(expected.size()),
                 qlonglong(actual.size()));
    for (qsizetype i = 0; i < std::max(expected.size(), actual.size()); ++i) {
        // Past the end of the shorter list value() gives an empty string, so with 3 lines against
        // 2 the third is shown against a blank instead of reading out of range.
        const QString a = expected.value(i);
        const QString b = actual.value(i);
        if (a != b) {
            std::fprintf(stderr, "first difference at line %lld:\n  %s\n  %s\n", qlonglong(i), qPrintable(a),
                         qPrintable(b));
            // One difference is enough, since a single missing record shifts all the lines after
            // it.
            break;
        }
    }
    std::abort();
}

// A plain function and not assert(), so the check also runs in builds that define NDEBUG.
inline void expect(bool condition, const char* what) {
    if (condition)
        return;
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

} // namespace RecordLines
