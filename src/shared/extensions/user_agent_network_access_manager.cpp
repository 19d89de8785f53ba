/*
 * Sets the user agent in the function through which the manager's requests pass. It works on a
 * copy because the request arrives const, and replaces an agent the caller had set.
 */
#include "shared/extensions/user_agent_network_access_manager.h"

#include "shared/utils/app_constants.h"

#include <QNetworkRequest>

QNetworkReply* UserAgentNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                            QIODevice* outgoingData) {
    QNetworkRequest withAgent(request);
    withAgent.setHeader(QNetworkRequest::UserAgentHeader, AppConstants::USER_AGENT_DEFAULT);
    return QNetworkAccessManager::createRequest(op, withAgent, outgoingData);
}
