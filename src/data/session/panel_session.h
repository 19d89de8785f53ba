#pragma once

#include "core/config/app_constants.h"

#include <QObject>
#include <QString>

// The selected playlist's account: the panel addresses and login, the panel's clock offset,
// whether the playlist is a plain M3U list, the account's expiry and connections, and the user
// agent its streams are opened with.
// The password is kept for building addresses and never offered to QML.
class PanelSession : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString baseUrl READ baseUrl NOTIFY accountChanged)
    Q_PROPERTY(QString username READ username NOTIFY accountChanged)
    Q_PROPERTY(qint64 timeOffset READ timeOffset NOTIFY timeOffsetChanged)
    Q_PROPERTY(bool isM3u READ isM3u NOTIFY isM3uChanged)
    Q_PROPERTY(QString userAgent READ userAgent NOTIFY userAgentChanged)
    Q_PROPERTY(QString expireAt READ expireAt NOTIFY expireAtChanged)
    Q_PROPERTY(int maxConnections READ maxConnections NOTIFY connectionsChanged)
    Q_PROPERTY(int activeConnections READ activeConnections NOTIFY connectionsChanged)
public:
    struct Account {
        QString baseUrl;
        QString username;
        QString password;
        bool operator==(const Account&) const = default;
    };

    explicit PanelSession(QObject* parent = nullptr);

    QString baseUrl() const { return m_account.baseUrl; }
    QString username() const { return m_account.username; }
    QString password() const { return m_account.password; }
    // base + "/player_api.php?username=…&password=…", credentials percent-encoded.
    QString apiUrl() const;
    const Account& account() const { return m_account; }
    void setAccount(const Account& account);

    // Seconds to add to the panel's wall-clock readings to get real time.
    qint64 timeOffset() const { return m_timeOffset; }
    void setTimeOffset(qint64 seconds);

    bool isM3u() const { return m_isM3u; }
    void setIsM3u(bool isM3u);

    QString userAgent() const { return m_userAgent; }
    // An empty agent means the default one.
    void setUserAgent(const QString& agent);

    // The account's expiry, seconds since the epoch as the panel sends it; empty when unknown.
    QString expireAt() const { return m_expireAt; }
    void setExpireAt(const QString& expireAt);

    // The streams the account may open at once and those open at login; 0 when unknown.
    int maxConnections() const { return m_maxConnections; }
    int activeConnections() const { return m_activeConnections; }
    void setConnections(int maxConnections, int activeConnections);

    static QString apiUrlOf(const Account& account);

Q_SIGNALS:
    void accountChanged();
    void timeOffsetChanged();
    void isM3uChanged();
    void userAgentChanged();
    void expireAtChanged();
    void connectionsChanged();

private:
    Account m_account;
    qint64 m_timeOffset = 0;
    bool m_isM3u = false;
    QString m_userAgent = AppConstants::USER_AGENT_DEFAULT;
    QString m_expireAt;
    int m_maxConnections = 0;
    int m_activeConnections = 0;
};
