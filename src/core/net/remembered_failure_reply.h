#pragma once

#include "core/net/failed_address_registry.h"

#include <QNetworkReply>

// The answer for an address that already failed in this session: the same error, on the next
// turn of the event loop, without touching the network.
class RememberedFailureReply : public QNetworkReply {
    Q_OBJECT
public:
    RememberedFailureReply(const QNetworkRequest& request, const FailedAddressRegistry::Failure& failure,
                           QObject* parent = nullptr);

    void abort() override;

protected:
    qint64 readData(char* data, qint64 maxSize) override;

private:
    void finish();
};
