/*
 * Builds services on demand and destroys them in the reverse of the order in which their
 * construction finished. If the factory of A looks up B, B is recorded first, so reset() destroys
 * A while B is still alive.
 */
#include "shared/config/service_registry.h"

#include <QtGlobal>

ServiceRegistry& ServiceRegistry::instance() {
    static ServiceRegistry registry;
    return registry;
}

void* ServiceRegistry::resolve(std::type_index type) {
    auto it = m_entries.find(type);
    // An unregistered type is a programming error and ends the process, so get() can dereference
    // the result.
    if (it == m_entries.end())
        qFatal("service %s is not registered", type.name());
    if (!it->second.instance) {
        // The factory may look up other services, which can rehash the map: re-find afterwards.
        std::shared_ptr<void> created = it->second.factory();
        it = m_entries.find(type);
        it->second.instance = std::move(created);
        m_creationOrder.push_back(type);
    }
    return it->second.instance.get();
}

void ServiceRegistry::reset() {
    for (auto it = m_creationOrder.rbegin(); it != m_creationOrder.rend(); ++it) {
        auto entry = m_entries.find(*it);
        if (entry != m_entries.end())
            entry->second.instance.reset();
    }
    m_creationOrder.clear();
    m_entries.clear();
}
