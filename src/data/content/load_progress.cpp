/*
 * Keeps one row per list of the running load and tells listeners when the figures change. begin
 * sets up the rows, received and read fill them, and end stops the timers; outside that span both
 * are ignored. Frequent updates are gathered by m_announce, while starting, ending and a change of
 * the waiting state are signalled at once.
 */
#include "data/content/load_progress.h"

#include "core/log/shell_log.h"

#include <QVariantMap>
#include <algorithm>

LoadProgress::LoadProgress(QObject* parent) : QObject(parent) {
    m_announce.setSingleShot(true);
    m_announce.setInterval(announceEveryMs);
    connect(&m_announce, &QTimer::timeout, this, &LoadProgress::changed);
    m_waitCheck.setInterval(500);
    connect(&m_waitCheck, &QTimer::timeout, this, &LoadProgress::checkWaiting);
}

qint64 LoadProgress::bytesReceived() const {
    qint64 total = 0;
    for (const Row& row : m_rows) {
        for (const qint64 bytes : row.downloads)
            total += bytes;
    }
    return total;
}

QVariantList LoadProgress::lists() const {
    QVariantList rows;
    for (const Row& row : m_rows) {
        qint64 bytes = 0;
        for (const qint64 part : row.downloads)
            bytes += part;
        rows.append(QVariantMap{{QStringLiteral("list"), row.list},
                                {QStringLiteral("bytes"), bytes},
                                {QStringLiteral("items"), row.items},
                                {QStringLiteral("done"), row.items >= 0}});
    }
    return rows;
}

// Null for an unknown list. The pointer is for immediate use, as begin replaces the rows.
LoadProgress::Row* LoadProgress::row(const QString& list) {
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [&list](const Row& row) { return row.list == list; });
    return found == m_rows.end() ? nullptr : &*found;
}

void LoadProgress::begin(const QStringList& lists) {
    m_rows.clear();
    // -1 means not read yet, which keeps a list of 0 items distinct from an unfinished one.
    for (const QString& list : lists)
        m_rows.append(Row{list, {}, -1});
    m_active = true;
    m_waiting = false;
    m_sinceBytes.start();
    m_waitCheck.start();
    Q_EMIT changed();
}

void LoadProgress::received(const QString& list, const QString& download, qint64 bytes) {
    Row* target = row(list);
    if (!m_active || !target)
        return;
    // Replaces the earlier figure, so `bytes` must be the download's running total: 1000 and then
    // 2500 counts as 2500.
    target->downloads.insert(download, bytes);
    m_sinceBytes.restart();
    if (m_waiting) {
        m_waiting = false;
        Q_EMIT changed();
    }
    touch();
}

void LoadProgress::read(const QString& list, qint64 items) {
    Row* target = row(list);
    if (!m_active || !target)
        return;
    target->items = items;
    qint64 bytes = 0;
    for (const qint64 part : target->downloads)
        bytes += part;
    qCInfo(lcShell).noquote() << "load:" << list << "read" << items << "items," << bytes << "bytes received";
    touch();
}

void LoadProgress::end() {
    if (!m_active)
        return;
    m_active = false;
    m_waiting = false;
    m_waitCheck.stop();
    // Drops an announcement still pending, since the signal below covers it.
    m_announce.stop();
    Q_EMIT changed();
}

void LoadProgress::touch() {
    // A running timer is not restarted; a steady stream of bytes would otherwise put the signal
    // off again and again.
    if (!m_announce.isActive())
        m_announce.start();
}

void LoadProgress::checkWaiting() {
    // Once every row is read, silence no longer counts as waiting.
    const bool unfinished = std::any_of(m_rows.cbegin(), m_rows.cend(), [](const Row& row) { return row.items < 0; });
    const bool waiting = m_active && unfinished && m_sinceBytes.elapsed() >= waitingAfterMs;
    if (waiting == m_waiting)
        return;
    m_waiting = waiting;
    Q_EMIT changed();
}
