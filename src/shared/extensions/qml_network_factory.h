#pragma once

#include <QQmlNetworkAccessManagerFactory>

// Lets QML (network pictures) use the app's HTTP clients. Called from QML's loader threads.
class QmlNetworkFactory : public QQmlNetworkAccessManagerFactory {
public:
    QNetworkAccessManager* create(QObject* parent) override;
};
