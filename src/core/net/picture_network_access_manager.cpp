/*
 * Answers repeated picture requests from the shared failure table. createRequest() looks the
 * address up first and returns a ready-made failed reply on a hit; otherwise it sends the request
 * and records the outcome when it finishes.
 */
#include "core/net/picture_network_access_manager.h"

#include "core/net/remembered_failure_reply.h"

PictureNetworkAccessManager::PictureNetworkAccessManager(std::shared_ptr<FailedAddressRegistry> failures,
                                                         QObject* parent)
    : UserAgentNetworkAccessManager(parent), m_failures(std::move(failures)) {}

QNetworkReply* PictureNetworkAccessManager::createRequest(Operation op, const QNetworkRequest& request,
                                                          QIODevice* outgoingData) {
    // Only GET requests are looked up or recorded.
    if (op != GetOperation)
        return UserAgentNetworkAccessManager::createRequest(op, request, outgoingData);
    const QUrl address = request.url();
    if (const std::optional<FailedAddressRegistry::Failure> failure = m_failures->find(address))
        return new RememberedFailureReply(request, *failure, this);
    QNetworkReply* reply = UserAgentNetworkAccessManager::createRequest(op, request, outgoingData);
    // The lambda keeps the address as requested, which is the key of the next lookup, and its own
    // share of the registry.
    connect(reply, &QNetworkReply::finished, reply, [reply, address, failures = m_failures] {
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        // A load QML gave up on (the picture left the screen) says nothing about the address.
        if (reply->error() == QNetworkReply::OperationCanceledError)
            return;
        if (reply->error() != QNetworkReply::NoError)
            failures->remember(address, {reply->error(), reply->errorString(), status});
        else if (status >= 400)
            failures->remember(address, {QNetworkReply::UnknownContentError, reply->errorString(), status});
    });
    return reply;
}
