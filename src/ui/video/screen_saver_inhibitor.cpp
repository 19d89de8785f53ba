#include "ui/video/screen_saver_inhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

namespace {

QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

} // namespace

ScreenSaverInhibitor::~ScreenSaverInhibitor() {
    release();
}

void ScreenSaverInhibitor::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    ++m_generation;
    if (!active) {
        release();
        return;
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << QCoreApplication::applicationName() << QStringLiteral("Playing video");
    // Asynchronous so a slow or missing service never holds up the UI thread. The watcher outlives
    // this object: an answer that comes after it is gone must still be given back.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
    const int generation = m_generation;
    const QPointer<ScreenSaverInhibitor> self(this);
    connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [self, watcher, generation] {
        watcher->deleteLater();
        const QDBusPendingReply<quint32> reply = *watcher;
        if (reply.isError())
            return;
        if (!self) {
            unInhibit(reply.value());
            return;
        }
        self->m_cookie = reply.value();
        // Deactivated while the call was under way: give the cookie back at once.
        if (generation != self->m_generation || !self->m_active)
            self->release();
    });
}

void ScreenSaverInhibitor::release() {
    if (m_cookie == 0)
        return;
    unInhibit(m_cookie);
    m_cookie = 0;
}

void ScreenSaverInhibitor::unInhibit(quint32 cookie) {
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << cookie;
    QDBusConnection::sessionBus().asyncCall(call);
}
