#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <functional>

// The stack of full pages over the home page (detail screens, players). Controllers ask for a
// page by its QML name and hear `closed` with the token they were given when it goes, however it
// was closed; the window does the pushing and reports every page it removes.
class Navigator : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the composition root")
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
public:
    using QObject::QObject;

    int depth() const { return int(m_open.size()); }
    bool isOpen(int token) const { return m_open.contains(token); }

    // Opens `page` (a QML file of the module, without ".qml") over the current page, with
    // `properties` as its initial properties; the window adds `appShell`.
    Q_INVOKABLE int push(const QString& page, const QVariantMap& properties = {});
    // Opens `page` as push does and runs `onClosed` once when that page goes, for as long as
    // `context` lives. False, and nothing to wait for, when the window could not open the page.
    bool openChild(const QString& page, const QVariantMap& properties, QObject* context,
                   std::function<void()> onClosed);
    // Closes the top page, if it is the one of `token` (a page closes itself only once).
    Q_INVOKABLE void pop(int token);
    // The window took the page of `token` off its stack.
    Q_INVOKABLE void onPageRemoved(int token);
    // The window replaced its whole stack (a new start-up): every pushed page is gone.
    Q_INVOKABLE void onStackCleared();

Q_SIGNALS:
    void pushRequested(int token, const QString& page, const QVariantMap& properties);
    void popRequested(int token);
    void closed(int token);
    void depthChanged();

private:
    QList<int> m_open;
    int m_lastToken = 0;
};
