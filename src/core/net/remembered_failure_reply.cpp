/*
 * Replays a stored failure as a network reply. The constructor fills in the request, error and
 * status, then queues finish(), which emits the signals. If abort() comes first, the queued call
 * finds the reply finished and does nothing.
 */
#include "core/net/remembered_failure_reply.h"

#include <QNetworkAccessManager>

RememberedFailureReply::RememberedFailureReply(const QNetworkRequest& request,
                                               const FailedAddressRegistry::Failure& failure, QObject* parent)
    : QNetworkReply(parent) {
    // Opening clears the error text, so it comes first.
    open(QIODevice::ReadOnly);
    setRequest(request);
    setUrl(request.url());
    setOperation(QNetworkAccessManager::GetOperation);
    setError(failure.error, failure.message);
    // Without a status the attribute stays unset, as for a request that got no answer.
    if (failure.httpStatus > 0)
        setAttribute(QNetworkRequest::HttpStatusCodeAttribute, failure.httpStatus);
    // Whoever asked connects to the signals after this constructor returns.
    QMetaObject::invokeMethod(this, &RememberedFailureReply::finish, Qt::QueuedConnection);
}

void RememberedFailureReply::abort() {
    if (isFinished())
        return;
    setError(OperationCanceledError, tr("Operation canceled"));
    finish();
}

qint64 RememberedFailureReply::readData(char*, qint64) {
    // There is no body, so reading reports that no data will come.
    return -1;
}

void RememberedFailureReply::finish() {
    if (isFinished())
        return;
    // Set before the signals, so a handler that calls abort() does not emit them again.
    setFinished(true);
    Q_EMIT errorOccurred(error());
    Q_EMIT finished();
}
