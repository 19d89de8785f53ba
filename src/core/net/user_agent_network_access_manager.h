#pragma once

#include <QNetworkAccessManager>

// Sets the fixed user agent on every request it sends; Qt 6.4 has no manager-wide headers.
class UserAgentNetworkAccessManager : public QNetworkAccessManager {
    Q_OBJECT
public:
    using QNetworkAccessManager::QNetworkAccessManager;

    // Every request of the app (portal, panel, TMDB, update download) goes through a client made
    // here; replies are deleted by their reader.
    static QNetworkAccessManager* create(QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;
};
