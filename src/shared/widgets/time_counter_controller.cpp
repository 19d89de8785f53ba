/*
 * Keeps a clock text current from a repeating timer, and signals only when the formatted text
 * differs from the last one.
 */
#include "shared/widgets/time_counter_controller.h"

#include "repositories/util/util_repository.h"
#include "shared/config/service_registry.h"

#include <QDateTime>

TimeCounterController::TimeCounterController(QObject* parent) : QObject(parent) {
    m_timerSubscription.setInterval(refreshMs);
    connect(&m_timerSubscription, &QTimer::timeout, this, &TimeCounterController::refresh);
    m_timerSubscription.start();
    // Fills the text right away instead of one interval later.
    refresh();
}

void TimeCounterController::refresh() {
    const QString text = locate<UtilRepository>().formatTime(QDateTime::currentDateTime());
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT textChanged();
}
