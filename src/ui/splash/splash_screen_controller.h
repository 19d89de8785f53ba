#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE("ui/shell/my_app.h")

class MyApp;

// The first page: starts the way to the home screen. The identity lines bind to the device
// session, which shows the stored identity at once and the portal's as soon as it answers.
class SplashScreenController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(MyApp* myApp READ myApp WRITE setMyApp NOTIFY myAppChanged REQUIRED)
public:
    explicit SplashScreenController(QObject* parent = nullptr);

    MyApp* myApp() const { return m_myApp; }
    void setMyApp(MyApp* app);

    Q_INVOKABLE void start();

Q_SIGNALS:
    void myAppChanged();

private:
    QPointer<MyApp> m_myApp;
};
