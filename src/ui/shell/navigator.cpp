#include "ui/shell/navigator.h"

#include "core/log/shell_log.h"

int Navigator::push(const QString& page, const QVariantMap& properties) {
    const int token = ++m_lastToken;
    m_open.append(token);
    qCInfo(lcShell).noquote() << "page:" << page;
    Q_EMIT depthChanged();
    Q_EMIT pushRequested(token, page, properties);
    return token;
}

void Navigator::pop(int token) {
    if (!m_open.isEmpty() && m_open.last() == token)
        Q_EMIT popRequested(token);
}

void Navigator::onPageRemoved(int token) {
    if (!m_open.removeOne(token))
        return;
    qCInfo(lcShell) << "page closed";
    Q_EMIT depthChanged();
    Q_EMIT closed(token);
}

void Navigator::onStackCleared() {
    while (!m_open.isEmpty())
        onPageRemoved(m_open.last());
}
