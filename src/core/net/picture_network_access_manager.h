#pragma once

#include "core/net/failed_address_registry.h"
#include "core/net/user_agent_network_access_manager.h"

#include <memory>

// The client of QML pictures: an address that failed once (network error or an HTTP error
// status) is not asked for again in this session; its request fails at once with the first
// error, so a broken logo in a long list costs one request, not one per scroll.
class PictureNetworkAccessManager : public UserAgentNetworkAccessManager {
    Q_OBJECT
public:
    PictureNetworkAccessManager(std::shared_ptr<FailedAddressRegistry> failures, QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;

private:
    std::shared_ptr<FailedAddressRegistry> m_failures;
};
