#pragma once

#include "data/records/program_model.h"

#include <QObject>
#include <QVariantMap>
#include <utility>

class TimeFormat;

// The overlay's two programme lines: the one on air (or chosen from the archive) and the next,
// as title (decoded), start and stop (clock texts), startSeconds, stopSeconds and onAir.
class ProgramStrip : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // Which of `programs` is on air at `now` (start < now < stop) and which follows it; with none
    // on air the second entry is next. Indexes are -1 when absent.
    static std::pair<int, int> liveIndexes(const ProgramList& programs, qint64 now);

    QVariantMap current() const { return m_current; }
    QVariantMap next() const { return m_next; }

    // Shows `programs[current]` and `programs[next]` (-1: none) as they stand at `now`; the clock
    // texts are empty without a time format.
    void show(const ProgramList& programs, int current, int next, qint64 now, const TimeFormat* format);

Q_SIGNALS:
    void changed();

private:
    QVariantMap m_current;
    QVariantMap m_next;
};
