#pragma once

#include <QNetworkAccessManager>

// Sets the fixed user agent on every request it sends; Qt 6.4 has no manager-wide headers.
class UserAgentNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;
};
