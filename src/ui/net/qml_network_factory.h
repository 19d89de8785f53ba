#pragma once

#include "core/net/failed_address_registry.h"

#include <QQmlNetworkAccessManagerFactory>
#include <QString>
#include <atomic>
#include <memory>

// Lets QML (network pictures) use the app's HTTP clients, each with a disk cache so posters and
// logos are not fetched again on every start, and all sharing one memory of the addresses that
// failed, so a dead picture is asked for once per session. Called from QML's loader threads.
class QmlNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr qint64 maxCacheBytes = 200 * 1024 * 1024;

    static QString cacheRoot();
    QNetworkAccessManager* create(QObject* parent) override;

private:
    // Loader threads ask for managers concurrently.
    std::atomic<int> m_managerCount = 0;
    const std::shared_ptr<FailedAddressRegistry> m_failures = std::make_shared<FailedAddressRegistry>();
};
