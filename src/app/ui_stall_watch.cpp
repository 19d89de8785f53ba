/*
 * A repeating 5 ms timer measures how late each of its ticks arrives and logs any delay above the
 * threshold.
 */
#include "app/ui_stall_watch.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcPerf, "vexora.perf", QtInfoMsg)

UiStallWatch::UiStallWatch(int thresholdMs, QObject* parent) : QObject(parent), m_thresholdMs(thresholdMs) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(intervalMs);
    connect(&m_timer, &QTimer::timeout, this, &UiStallWatch::tick);
    m_timer.start();
    m_sinceTick.start();
}

void UiStallWatch::tick() {
    // A tick arriving 65 ms after the previous one gives 60, which a threshold of 50 reports.
    const qint64 held = m_sinceTick.restart() - intervalMs;
    if (held > m_thresholdMs)
        qCInfo(lcPerf).noquote() << QStringLiteral("ui stall: %1 ms").arg(held);
}
