/*
 * Picks the two programmes for the overlay and turns them into maps of display values. liveIndexes
 * only finds positions; show takes positions into the same list, from there or from elsewhere, and
 * emits changed only when one of the two maps differs.
 */
#include "ui/player_bar/program_strip.h"

#include "core/codec/base64_text.h"
#include "state/preferences/time_format.h"

#include <QDateTime>

std::pair<int, int> ProgramStrip::liveIndexes(const ProgramList& programs, qint64 now) {
    for (int i = 0; i < programs.size(); ++i) {
        const auto& program = programs.at(i);
        if (program && program->onAirAt(now))
            return {i, i + 1 < programs.size() ? i + 1 : -1};
    }
    // With nothing on air, a list of one entry gives {-1, -1}.
    return {-1, programs.size() > 1 ? 1 : -1};
}

void ProgramStrip::show(const ProgramList& programs, int current, int next, qint64 now,
                        const TimeFormat* format) {
    const auto clock = [format](qint64 seconds) {
        return format ? format->format(QDateTime::fromSecsSinceEpoch(seconds)) : QString();
    };
    const auto info = [&](int index) {
        QVariantMap map;
        // Also covers a null entry inside the range: the line is then an empty map.
        if (index < 0 || index >= programs.size() || !programs.at(index))
            return map;
        const ProgramModel& program = *programs.at(index);
        const qint64 start = program.startSeconds();
        const qint64 stop = program.stopSeconds();
        map.insert(QStringLiteral("title"), Base64Text::decode(program.title).value_or(QString()));
        map.insert(QStringLiteral("start"), clock(start));
        map.insert(QStringLiteral("stop"), clock(stop));
        map.insert(QStringLiteral("startSeconds"), start);
        map.insert(QStringLiteral("stopSeconds"), stop);
        // Strict at both ends: a programme from 100 to 200 is on air at 101, but not at 100 or
        // 200.
        map.insert(QStringLiteral("onAir"), start < now && now < stop);
        return map;
    };
    QVariantMap currentInfo = info(current);
    QVariantMap nextInfo = info(next);
    // The maps hold onAir and the clock texts, so passing time or another time format counts as a
    // change too.
    if (currentInfo == m_current && nextInfo == m_next)
        return;
    m_current = std::move(currentInfo);
    m_next = std::move(nextInfo);
    Q_EMIT changed();
}
