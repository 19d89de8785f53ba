/*
 * Holds the state of the current panel login and builds the address its API is called at. The
 * setters return early on an unchanged value and otherwise store before they emit, so slots read
 * the new state. The API address is not stored but built from the account at each call, so it
 * cannot lag behind it.
 */
#include "data/session/panel_session.h"

#include <QUrl>

PanelSession::PanelSession(QObject* parent) : QObject(parent) {}

QString PanelSession::apiUrlOf(const Account& account) {
    // Credentials are query values: a '&', '#', '/' or '?' in a password must not change the request.
    return account.baseUrl + QStringLiteral("/player_api.php?username=") +
           QString::fromLatin1(QUrl::toPercentEncoding(account.username)) + QStringLiteral("&password=") +
           QString::fromLatin1(QUrl::toPercentEncoding(account.password));
}

QString PanelSession::apiUrl() const {
    return apiUrlOf(m_account);
}

void PanelSession::setAccount(const Account& account) {
    if (m_account == account)
        return;
    m_account = account;
    Q_EMIT accountChanged();
}

void PanelSession::setTimeOffset(qint64 seconds) {
    if (m_timeOffset == seconds)
        return;
    m_timeOffset = seconds;
    Q_EMIT timeOffsetChanged();
}

void PanelSession::setIsM3u(bool isM3u) {
    if (m_isM3u == isM3u)
        return;
    m_isM3u = isM3u;
    Q_EMIT isM3uChanged();
}

void PanelSession::setUserAgent(const QString& agent) {
    // The default is put in before the comparison, so clearing the agent while the default is in
    // use emits nothing.
    const QString next = agent.isEmpty() ? AppConstants::USER_AGENT_DEFAULT : agent;
    if (m_userAgent == next)
        return;
    m_userAgent = next;
    Q_EMIT userAgentChanged();
}

void PanelSession::setExpireAt(const QString& expireAt) {
    if (m_expireAt == expireAt)
        return;
    m_expireAt = expireAt;
    Q_EMIT expireAtChanged();
}

void PanelSession::setConnections(int maxConnections, int activeConnections) {
    // Both counts share one signal, sent once both are stored, so a slot never sees a mixed pair.
    if (m_maxConnections == maxConnections && m_activeConnections == activeConnections)
        return;
    m_maxConnections = maxConnections;
    m_activeConnections = activeConnections;
    Q_EMIT connectionsChanged();
}
