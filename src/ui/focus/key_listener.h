#pragma once

#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class QKeyEvent;
class QQuickWindow;

// Wraps a screen and reports every key press made while focus is inside it (or anywhere in the
// window when `windowWide`), before the focused control sees it. Auto-repeat and key releases
// are not reported, so holding a key moves a selection once. Events are not consumed: keys a
// screen does not handle keep their default focus traversal and button activation.
class KeyListener : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool windowWide READ windowWide WRITE setWindowWide NOTIFY windowWideChanged)
public:
    explicit KeyListener(QQuickItem* parent = nullptr);

    bool windowWide() const { return m_windowWide; }
    void setWindowWide(bool windowWide);

    static bool isDeliverable(const QKeyEvent& event);
    // Enter means both the main and the keypad key.
    Q_INVOKABLE static bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

Q_SIGNALS:
    void keyPressed(int key);
    void windowWideChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    bool holdsFocus() const;

    QPointer<QQuickWindow> m_window;
    bool m_windowWide = false;
};
