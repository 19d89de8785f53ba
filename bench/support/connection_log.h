#pragma once

#include <QHash>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The demo portal's stream connection log, kept in the bench's process: the portal writes from
// its own thread through sink(), and the bench reads what the lines say about each line's open
// connections. It must outlive the portal that writes to it.
class ConnectionLog : public QObject {
    Q_OBJECT
public:
    // For DevPortalOptions::connectionLog.
    std::function<void(const QString& line)> sink();

    QStringList lines() const;
    // The most connections of one line the log ever showed open at once.
    int highestOpen() const;
    // "connection closed … by=limit" lines: a new connection found the line full.
    int limitCloses() const;
    // "connection refused" lines.
    int refusals() const;
    // The connections open now on every line together, as the last lines say.
    int openNow() const;
    // Runs the event loop until at most `most` connections are open; false when more still are
    // after `timeoutMs`.
    bool waitUntilOpenAtMost(int most, int timeoutMs);

Q_SIGNALS:
    // Emitted on the portal's thread.
    void added();

private:
    void add(const QString& line);

    mutable QMutex m_mutex;
    QStringList m_lines;
    QHash<QString, int> m_open; // by line
    int m_highestOpen = 0;
    int m_limitCloses = 0;
    int m_refusals = 0;
};
