#pragma once

#include <QObject>

// Keeps the desktop from blanking the screen while a picture is shown, through the
// freedesktop screen-saver service on the session bus. Without a session bus it does nothing.
class ScreenSaverInhibitor : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    ~ScreenSaverInhibitor() override;

    void setActive(bool active);
    bool isActive() const { return m_active; }

private:
    void release();
    static void unInhibit(quint32 cookie);

    bool m_active = false;
    quint32 m_cookie = 0;
    int m_generation = 0;
};
