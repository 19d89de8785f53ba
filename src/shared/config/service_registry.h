#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

// Process-wide registry of lazily created singletons, looked up by type. A service is built on
// its first lookup and lives until reset() (tests) or the end of the process.
class ServiceRegistry {
public:
    static ServiceRegistry& instance();

    template <class T>
    void registerLazySingleton(std::function<std::shared_ptr<T>()> factory) {
        Entry& entry = m_entries[std::type_index(typeid(T))];
        entry.factory = [f = std::move(factory)] { return std::static_pointer_cast<void>(f()); };
        entry.instance.reset();
    }

    template <class T>
    void registerLazySingleton() {
        registerLazySingleton<T>([] { return std::make_shared<T>(); });
    }

    // The service of type T, created on first use; T must be registered.
    template <class T>
    T& get() {
        return *static_cast<T*>(resolve(std::type_index(typeid(T))));
    }

    // Drops every instance and registration; services are destroyed in reverse creation order.
    void reset();

private:
    struct Entry {
        std::function<std::shared_ptr<void>()> factory;
        std::shared_ptr<void> instance;
    };

    void* resolve(std::type_index type);

    std::unordered_map<std::type_index, Entry> m_entries;
    std::vector<std::type_index> m_creationOrder;
};

// Shorthand used throughout the code base: locate<StorageRepository>().
template <class T>
T& locate() {
    return ServiceRegistry::instance().get<T>();
}
