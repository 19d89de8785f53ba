#pragma once

#include <QHash>
#include <QString>

// How often each stream has been asked for since the portal started, for faults that change
// from one attempt to the next (flaky:N).
class StreamRequestCounter {
public:
    // Counts one more request for `key`; returns its number, from 1.
    int count(const QString& key);

private:
    QHash<QString, int> m_counts;
};
