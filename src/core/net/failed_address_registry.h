#pragma once

#include <QHash>
#include <QMutex>
#include <QNetworkReply>
#include <QString>
#include <QUrl>
#include <optional>

// The addresses whose request failed in this session, with how they failed. Shared by the QML
// network managers of one factory, which live on different loader threads.
class FailedAddressRegistry {
public:
    struct Failure {
        QNetworkReply::NetworkError error = QNetworkReply::UnknownNetworkError;
        QString message;
        int httpStatus = 0; // 0 when no answer arrived
    };

    void remember(const QUrl& address, const Failure& failure);
    std::optional<Failure> find(const QUrl& address) const;

private:
    mutable QMutex m_mutex;
    QHash<QUrl, Failure> m_failures;
};
