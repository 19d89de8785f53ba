/*
 * Keeps the tokens of the open pages in push order and turns calls into signals for the window. A
 * push records a token and asks for the page; a pop only asks, and the token stays until
 * onPageRemoved() reports the page gone and emits closed.
 */
#include "ui/shell/navigator.h"

#include "core/log/shell_log.h"

#include <memory>

int Navigator::push(const QString& page, const QVariantMap& properties) {
    const int token = ++m_lastToken;
    m_open.append(token);
    qCInfo(lcShell).noquote() << "page:" << page;
    Q_EMIT depthChanged();
    Q_EMIT pushRequested(token, page, properties);
    return token;
}

bool Navigator::openChild(const QString& page, const QVariantMap& properties, QObject* context,
                          std::function<void()> onClosed) {
    const int token = push(page, properties);
    // A page the window could not open is already closed when push returns.
    if (!isOpen(token))
        return false;
    // Shared because the lambda needs its own connection, which exists only after connect returns;
    // disconnecting before onClosed keeps it to one run.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &Navigator::closed, context,
                          [token, connection, onClosed = std::move(onClosed)](int closedToken) {
                              if (closedToken != token)
                                  return;
                              disconnect(*connection);
                              onClosed();
                          });
    return true;
}

void Navigator::pop(int token) {
    if (!m_open.isEmpty() && m_open.last() == token)
        Q_EMIT popRequested(token);
}

void Navigator::onPageRemoved(int token) {
    // A second report for the same token ends here, without signals.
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
