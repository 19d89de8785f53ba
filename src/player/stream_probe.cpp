/*
 * Sends one GET for a stream's address and reports what the answer means as a PlaybackFailure.
 * Usually onMetaData decides as soon as the header arrives and drops the connection, since a live
 * stream's body may never end; onFinished covers requests that end without such a header.
 * Whichever comes first clears m_reply, so a probe reports at most once, and a cancelled one not
 * at all.
 */
#include "player/stream_probe.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

StreamProbe::~StreamProbe() {
    cancel();
}

void StreamProbe::start(const MediaItem& media) {
    cancel();
    const QUrl url(media.url);
    const QString scheme = url.scheme().toLower();
    // No finished signal follows in this case, so a caller must not wait for one; running() stays
    // false.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return;
    QNetworkRequest request(url);
    // Running out of time ends the reply with a timeout or cancelled error; onFinished maps both
    // to interrupted.
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    for (const auto& [name, value] : media.httpHeaders) {
        QString field = name;
        // The engine's own name for the agent field.
        if (field.compare(QLatin1String("http-user-agent"), Qt::CaseInsensitive) == 0)
            field = QStringLiteral("User-Agent");
        // A line break inside a value would end the field early and start another one.
        QString text = value;
        text.remove(QLatin1Char('\r'));
        text.remove(QLatin1Char('\n'));
        request.setRawHeader(field.toUtf8(), text.toUtf8());
    }
    m_reply = m_network.get(request);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &StreamProbe::onMetaData);
    connect(m_reply, &QNetworkReply::finished, this, &StreamProbe::onFinished);
}

void StreamProbe::cancel() {
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    // Cleared first, so running() is false at once and a handler that still runs returns early.
    m_reply = nullptr;
    reply->disconnect(this);
    // Not from inside one of the reply's own signals: it finishes that emission first.
    QMetaObject::invokeMethod(reply, &QNetworkReply::abort, Qt::QueuedConnection);
    // Queued behind the abort above, so the reply is aborted before it is deleted.
    reply->deleteLater();
}

void StreamProbe::onMetaData() {
    if (!m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // A redirect's own status is not the answer; its target's comes next.
    if (status == 0 || (status >= 300 && status < 400))
        return;
    // Before the signal, because a receiver may call start() from its slot, and a later cancel
    // would stop that new probe.
    cancel();
    Q_EMIT finished(PlaybackFailure::fromHttpStatus(status));
}

void StreamProbe::onFinished() {
    if (!m_reply)
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = m_reply->error();
    m_reply->deleteLater();
    m_reply = nullptr;
    using Cause = PlaybackFailure::Cause;
    // The status goes first because Qt also sets a network error for statuses such as 404. It is 0
    // when no response came, which leaves the decision to the error.
    if (status >= 400)
        Q_EMIT finished(PlaybackFailure::fromHttpStatus(status));
    else if (error == QNetworkReply::HostNotFoundError || error == QNetworkReply::ConnectionRefusedError)
        Q_EMIT finished({Cause::unreachable, 0});
    else if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError ||
             error == QNetworkReply::RemoteHostClosedError)
        Q_EMIT finished({Cause::interrupted, 0});
    else
        Q_EMIT finished({Cause::unknown, status});
}
