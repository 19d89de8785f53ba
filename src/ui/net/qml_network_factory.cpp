#include "ui/net/qml_network_factory.h"

#include "core/net/picture_network_access_manager.h"

#include <QNetworkDiskCache>
#include <QStandardPaths>

QString QmlNetworkFactory::cacheRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images");
}

QNetworkAccessManager* QmlNetworkFactory::create(QObject* parent) {
    // A disk cache must not be shared between managers (each lives on its own loader thread),
    // so every manager gets a directory of its own.
    auto* manager = new PictureNetworkAccessManager(m_failures, parent);
    // QML deletes the replies it asked for.
    manager->setAutoDeleteReplies(false);
    auto* cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(cacheRoot() + QStringLiteral("/") + QString::number(m_managerCount++));
    cache->setMaximumCacheSize(maxCacheBytes);
    manager->setCache(cache);
    return manager;
}
