/*
 * Turns the portal's log lines into counters. The portal's thread enters through sink() and add(),
 * which parses a line, updates the counts under the mutex and emits added(). Readers on other
 * threads take the same mutex, and waitUntilOpenAtMost() sleeps in an event loop that added()
 * wakes.
 */
#include "connection_log.h"

#include <QEventLoop>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QTimer>

std::function<void(const QString&)> ConnectionLog::sink() {
    return [this](const QString& line) { add(line); };
}

void ConnectionLog::add(const QString& line) {
    // A line "connection opened line=a ip=x open=2" gives the kind "opened", the line "a" and the
    // count 2. Text that does not match is still kept in m_lines but changes no count.
    static const QRegularExpression fields(
        QStringLiteral("^connection (opened|closed|refused) line=(\\S+) .*\\bopen=(\\d+)"));
    const QRegularExpressionMatch match = fields.match(line);
    {
        const QMutexLocker lock(&m_mutex);
        m_lines.append(line);
        if (match.hasMatch()) {
            const QString kind = match.captured(1);
            const int open = match.captured(3).toInt();
            // The logged count replaces the stored one instead of adjusting it, so closing needs
            // no subtraction here.
            m_open.insert(match.captured(2), open);
            if (kind == QLatin1String("opened"))
                m_highestOpen = qMax(m_highestOpen, open);
            else if (kind == QLatin1String("refused"))
                ++m_refusals;
            else if (line.contains(QLatin1String(" by=limit ")))
                ++m_limitCloses;
        }
    }
    // Emitted after the lock is released: a slot connected directly that calls openNow() would
    // otherwise wait for a mutex its own thread holds.
    Q_EMIT added();
}

QStringList ConnectionLog::lines() const {
    const QMutexLocker lock(&m_mutex);
    return m_lines;
}

int ConnectionLog::highestOpen() const {
    const QMutexLocker lock(&m_mutex);
    return m_highestOpen;
}

int ConnectionLog::limitCloses() const {
    const QMutexLocker lock(&m_mutex);
    return m_limitCloses;
}

int ConnectionLog::refusals() const {
    const QMutexLocker lock(&m_mutex);
    return m_refusals;
}

// Sums over lines, unlike highestOpen(): with 2 open on one line and 1 on another this gives 3.
int ConnectionLog::openNow() const {
    const QMutexLocker lock(&m_mutex);
    int open = 0;
    for (const int count : m_open)
        open += count;
    return open;
}

bool ConnectionLog::waitUntilOpenAtMost(int most, int timeoutMs) {
    QEventLoop loop;
    // Queued to this thread: the signal comes from the portal's.
    connect(this, &ConnectionLog::added, &loop, [this, most, &loop] {
        if (openNow() <= most)
            loop.quit();
    });
    // Looked at once connected, so that a line written meanwhile is not missed.
    if (openNow() <= most)
        return true;
    // Exit code 1 marks the timeout, while quit() ends the loop with 0. With the loop as context,
    // the timer's call is dropped if the loop is gone first.
    QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.exit(1); });
    return loop.exec() == 0;
}
