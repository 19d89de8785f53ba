/*
 * Holds the desktop's screen saver off over the session bus while active. Inhibit answers later
 * with a cookie, and UnInhibit must present that same cookie, so the class keeps it in m_cookie,
 * where 0 means none is held. A generation number ties each answer to the request that caused it.
 */
#include "player/screen_saver_inhibitor.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {

QDBusMessage screenSaverCall(const QString& method) {
    return QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.ScreenSaver"),
                                          QStringLiteral("/org/freedesktop/ScreenSaver"),
                                          QStringLiteral("org.freedesktop.ScreenSaver"), method);
}

} // namespace

ScreenSaverInhibitor::~ScreenSaverInhibitor() { release(); }

void ScreenSaverInhibitor::setActive(bool active) {
    if (active == m_active)
        return;
    m_active = active;
    // Lets a late reply see that the state has changed since its request. Switching on, off and on
    // again may give 5, 6 and 7: the reply to 5 finds 7 and returns its cookie, although m_active
    // is true again.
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
    // Asynchronous so a slow or missing service never holds up the UI thread.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    const int generation = m_generation;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        const QDBusPendingReply<quint32> reply = *watcher;
        if (reply.isError())
            return;
        m_cookie = reply.value();
        // Deactivated while the call was under way: give the cookie back at once.
        if (generation != m_generation || !m_active)
            release();
    });
}

void ScreenSaverInhibitor::release() {
    if (m_cookie == 0)
        return;
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << m_cookie;
    // Cleared before the call goes out, so a second release, such as the destructor's after
    // setActive(false), sends nothing.
    m_cookie = 0;
    QDBusConnection::sessionBus().asyncCall(call);
}
