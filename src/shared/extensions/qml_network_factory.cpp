#include "shared/extensions/qml_network_factory.h"

#include "shared/extensions/my_http_overrides.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

QString QmlNetworkFactory::cacheRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}

QNetworkAccessManager* QmlNetworkFactory::create(QObject* parent) {
    // A disk cache must not be shared between managers (each lives on its own loader thread),
    // so every manager gets a directory of its own.
    QNetworkAccessManager* manager = MyHttpOverrides::createHttpClient(parent);
    auto* cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(cacheRoot() + QStringLiteral("/") + QString::number(m_managerCount++));
    cache->setMaximumCacheSize(maxCacheBytes);
    manager->setCache(cache);
    return manager;
}
