/*
 * Starts a private D-Bus daemon, puts a recording screen-saver service on it and checks which
 * inhibit and release calls reach that service. The calls arrive through the event loop some time
 * after setActive() returns, so the tests wait for the recorded state instead of reading it at
 * once. One service object serves all tests: its call log is emptied before each of them, but its
 * set of held cookies is not, so a test has to end with nothing held.
 */
#include "player/media_engine.h"
#include "ui/video/screen_saver_inhibitor.h"
#include "ui/video/video_surface.h"

#include <QDBusConnection>
#include <QProcess>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtTest>

// Stands in for the desktop's screen-saver service on a private session bus.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;
    QSet<quint32> held;

public Q_SLOTS:
    quint32 Inhibit(const QString& application, const QString& reason) {
        Q_UNUSED(reason);
        // Counts up from 1, so each request gets its own cookie and held.size() is the number of
        // inhibitions still open.
        const quint32 cookie = ++m_next;
        held.insert(cookie);
        calls << QStringLiteral("Inhibit %1").arg(application);
        return cookie;
    }
    void UnInhibit(quint32 cookie) {
        held.remove(cookie);
        calls << QStringLiteral("UnInhibit %1").arg(cookie);
    }

private:
    quint32 m_next = 0;
};

class TestScreenSaverInhibitor : public QObject {
    Q_OBJECT

private:
    QProcess m_bus;
    FakeScreenSaver m_service;

private Q_SLOTS:
    void initTestCase() {
        m_bus.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
        QVERIFY(m_bus.waitForReadyRead(10000));
        const QByteArray address = m_bus.readLine().trimmed();
        QVERIFY(!address.isEmpty());
        // Before the first use of the session bus, so the code under test joins the private one.
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        // A connection of its own, apart from the shared session bus connection, so calls really
        // travel over the bus between two peers.
        QDBusConnection service = QDBusConnection::connectToBus(QString::fromUtf8(address), "fake-service");
        QVERIFY(service.isConnected());
        QVERIFY(service.registerService("org.freedesktop.ScreenSaver"));
        QVERIFY(service.registerObject("/org/freedesktop/ScreenSaver", &m_service,
                                       QDBusConnection::ExportAllSlots));
    }

    void cleanupTestCase() {
        m_bus.kill();
        m_bus.waitForFinished();
    }

    void init() { m_service.calls.clear(); }

    void inhibitsWhileActive() {
        {
            ScreenSaverInhibitor inhibitor;
            inhibitor.setActive(true);
            QTRY_COMPARE(m_service.held.size(), 1);
            inhibitor.setActive(false);
            QTRY_VERIFY(m_service.held.isEmpty());

            // Switched off before the service answered: the cookie is still given back.
            inhibitor.setActive(true);
            inhibitor.setActive(false);
            // Two pairs of Inhibit and UnInhibit so far. The wait is on the log because held is
            // also empty before the second Inhibit arrives.
            QTRY_COMPARE(m_service.calls.size(), 4);
            QVERIFY(m_service.held.isEmpty());

            inhibitor.setActive(true);
            QTRY_COMPARE(m_service.held.size(), 1);
        }
        // Destroying an active inhibitor releases it too, also when the service's answer comes later.
        QTRY_VERIFY(m_service.held.isEmpty());
        {
            ScreenSaverInhibitor inhibitor;
            inhibitor.setActive(true);
        }
        // Four calls from above, two from the inhibitor destroyed while active, and two from this
        // one make eight.
        QTRY_COMPARE(m_service.calls.size(), 8);
        QVERIFY(m_service.held.isEmpty());
    }

    void videoSurfaceKeepsTheScreenAwakeWhileShown() {
        QQuickWindow window;
        window.resize(160, 90);
        auto* surface = new VideoSurface(window.contentItem());
        window.show();
        QTRY_COMPARE(m_service.held.size(), 1);
        surface->setVisible(false);
        QTRY_VERIFY(m_service.held.isEmpty());
        surface->setVisible(true);
        QTRY_COMPARE(m_service.held.size(), 1);
        // Deleted while still visible, so the release has to come from destruction and not from
        // hiding.
        delete surface;
        QTRY_VERIFY(m_service.held.isEmpty());
    }
};

QTEST_MAIN(TestScreenSaverInhibitor)
#include "test_screen_saver_inhibitor.moc"
