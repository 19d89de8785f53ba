/*
 * Formats the current time with the pattern and signals a change only when the resulting text
 * differs, so most timer ticks cost bindings nothing when the pattern shows no seconds.
 */
#include "ui/controls/time_counter_controller.h"

#include <QDateTime>
#include <QLocale>

TimeCounterController::TimeCounterController(QObject* parent) : QObject(parent) {
    m_timerSubscription.setInterval(refreshMs);
    connect(&m_timerSubscription, &QTimer::timeout, this, &TimeCounterController::refresh);
    m_timerSubscription.start();
    // The first timeout comes a full interval later.
    refresh();
}

void TimeCounterController::setPattern(const QString& pattern) {
    if (m_pattern == pattern)
        return;
    m_pattern = pattern;
    Q_EMIT patternChanged();
    // A new pattern shows without waiting for the next tick.
    refresh();
}

void TimeCounterController::refresh() {
    // Month names and AM/PM in English whatever the system locale, as everywhere else.
    const QString text = QLocale::c().toString(QDateTime::currentDateTime(), m_pattern);
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}
