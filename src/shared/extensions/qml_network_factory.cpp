#include "shared/extensions/qml_network_factory.h"

#include "shared/extensions/my_http_overrides.h"

QNetworkAccessManager* QmlNetworkFactory::create(QObject* parent) {
    return MyHttpOverrides::createHttpClient(parent);
}
