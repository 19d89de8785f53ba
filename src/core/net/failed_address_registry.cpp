/*
 * Keeps a mutex-guarded table from URL to failure, in which a later failure for the same URL
 * replaces the earlier one.
 */
#include "core/net/failed_address_registry.h"

#include <QMutexLocker>

void FailedAddressRegistry::remember(const QUrl& address, const Failure& failure) {
    const QMutexLocker lock(&m_mutex);
    m_failures.insert(address, failure);
}

std::optional<FailedAddressRegistry::Failure> FailedAddressRegistry::find(const QUrl& address) const {
    const QMutexLocker lock(&m_mutex);
    const auto found = m_failures.constFind(address);
    if (found == m_failures.constEnd())
        return std::nullopt;
    // The copy is made before the lock is released, so the caller holds no reference into the
    // table.
    return *found;
}
