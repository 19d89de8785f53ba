/*
 * Puts the app's user agent on outgoing requests before Qt sends them, and creates managers that
 * leave finished replies to their reader.
 */
#include "core/net/user_agent_network_access_manager.h"

#include "core/config/app_constants.h"

#include <QNetworkRequest>

QNetworkReply* UserAgentNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                            QIODevice* outgoingData) {
    QNetworkRequest withAgent(request);
    // Set on a copy, since the request is const; it replaces a user agent the caller had set.
    withAgent.setHeader(QNetworkRequest::UserAgentHeader, AppConstants::USER_AGENT_DEFAULT);
    return QNetworkAccessManager::createRequest(op, withAgent, outgoingData);
}

QNetworkAccessManager* UserAgentNetworkAccessManager::create(QObject* parent) {
    auto* manager = new UserAgentNetworkAccessManager(parent);
    manager->setAutoDeleteReplies(false);
    return manager;
}
