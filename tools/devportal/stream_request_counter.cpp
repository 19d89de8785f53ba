/*
 * Numbers the requests per key; a new key starts at zero.
 */
#include "stream_request_counter.h"

int StreamRequestCounter::count(const QString& key) {
    return ++m_counts[key];
}
