/*
 * Collects typed digits as text and, through dial(), turns them into a single report, either a row
 * or the number that found none; a single-shot timer, restarted by each digit, ends the wait.
 */
#include "ui/live/number_dial.h"

NumberDial::NumberDial(QObject* parent) : QObject(parent) {
    m_pause.setSingleShot(true);
    m_pause.setInterval(defaultPause);
    connect(&m_pause, &QTimer::timeout, this, &NumberDial::dial);
}

void NumberDial::typeDigit(int digit) {
    if (digit < 0 || digit > 9)
        return;
    setTyped(m_typed + QChar(u'0' + digit));
    // No sixth digit can follow: there is nothing to wait for.
    if (m_typed.size() >= maxDigits)
        dial();
    else
        m_pause.start();
}

void NumberDial::confirm() {
    if (!m_typed.isEmpty())
        dial();
}

void NumberDial::cancel() {
    m_pause.stop();
    setTyped({});
}

void NumberDial::setTyped(const QString& typed) {
    if (m_typed == typed)
        return;
    m_typed = typed;
    Q_EMIT typedChanged();
}

void NumberDial::dial() {
    m_pause.stop();
    // The number is copied and cleared before the report, so receivers already see an empty dial.
    const QString number = m_typed;
    setTyped({});
    if (number.isEmpty())
        return;
    const int row = m_channels ? m_channels->rowOfNumber(number) : -1;
    if (row < 0)
        Q_EMIT notFound(number);
    else
        Q_EMIT dialled(row);
}
