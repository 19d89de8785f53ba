#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>
#include <atomic>

// Lets QML (network pictures) use the app's HTTP clients, each with a disk cache so posters and
// logos are not fetched again on every start. Called from QML's loader threads.
class QmlNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    static constexpr qint64 maxCacheBytes = 200 * 1024 * 1024;

    static QString cacheRoot();
    QNetworkAccessManager* create(QObject* parent) override;

private:
    // Loader threads ask for managers concurrently.
    std::atomic<int> m_managerCount = 0;
};
