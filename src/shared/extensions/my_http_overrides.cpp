/*
 * Makes the managers that add the user agent, and hooks the QML engine up to a factory for its
 * own.
 */
#include "shared/extensions/my_http_overrides.h"

#include "shared/extensions/qml_network_factory.h"
#include "shared/extensions/user_agent_network_access_manager.h"

#include <QQmlEngine>

QNetworkAccessManager* MyHttpOverrides::createHttpClient(QObject* parent) {
    auto* manager = new UserAgentNetworkAccessManager(parent);
    // Whoever sends a request must delete its reply.
    manager->setAutoDeleteReplies(false);
    return manager;
}

void MyHttpOverrides::install(QQmlEngine& engine) {
    engine.setNetworkAccessManagerFactory(new QmlNetworkFactory);
}
