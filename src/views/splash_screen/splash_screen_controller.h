#pragma once

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class MyApp;

// The first page: shows the stored device identity at once and starts the portal exchange.
class SplashScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MyApp* myApp READ myApp WRITE setMyApp NOTIFY myAppChanged)
    Q_PROPERTY(QString macAddress READ macAddress NOTIFY identityChanged)
    Q_PROPERTY(QString deviceKey READ deviceKey NOTIFY identityChanged)
    Q_PROPERTY(bool showsIdentity READ showsIdentity NOTIFY identityChanged)
public:
    explicit SplashScreenController(QObject* parent = nullptr);

    MyApp* myApp() const { return m_myApp; }
    void setMyApp(MyApp* app);
    QString macAddress() const { return m_macAddress; }
    QString deviceKey() const { return m_deviceKey; }
    bool showsIdentity() const { return !m_macAddress.isEmpty() && !m_deviceKey.isEmpty(); }

    // Reads the stored identity and starts initInfo without waiting for it.
    Q_INVOKABLE void start();
    // Device id first; on success the portal exchange and playlist selection.
    QCoro::Task<> initInfo();

Q_SIGNALS:
    void myAppChanged();
    void identityChanged();

private:
    void setIdentity(const QString& macAddress, const QString& deviceKey);

    QPointer<MyApp> m_myApp;
    QString m_macAddress;
    QString m_deviceKey;
};
