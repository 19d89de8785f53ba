#pragma once

#include <QObject>

class QNetworkAccessManager;
class QQmlEngine;

// The process-wide factory of HTTP clients. Every request of the app (portal, panel, TMDB,
// update download) goes through a client made here, which always sends the fixed user agent;
// QML pictures go through QmlNetworkFactory's managers, which are such clients too.
class MyHttpOverrides {
public:
    static QNetworkAccessManager* createHttpClient(QObject* parent = nullptr);

    // Makes the QML engine create its network clients through this factory.
    static void install(QQmlEngine& engine);
};
