/*
 * Watches the window through an event filter and reports fresh key presses while this item
 * qualifies. The filter has to follow the item from window to window, which itemChange() takes
 * care of.
 */
#include "ui/focus/key_listener.h"

#include <QKeyEvent>
#include <QQuickWindow>

KeyListener::KeyListener(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope);
    // A parent given here reaches only the base class's itemChange().
    m_window = window();
    if (m_window)
        m_window->installEventFilter(this);
}

void KeyListener::setWindowWide(bool windowWide) {
    if (m_windowWide == windowWide)
        return;
    m_windowWide = windowWide;
    Q_EMIT windowWideChanged();
}

bool KeyListener::isDeliverable(const QKeyEvent& event) {
    return event.type() == QEvent::KeyPress && !event.isAutoRepeat();
}

bool KeyListener::holdsFocus() const {
    // A hidden or disabled listener stays silent even when it is window-wide.
    if (!m_window || !isVisible() || !isEnabled())
        return false;
    if (m_windowWide)
        return true;
    QQuickItem* focused = m_window->activeFocusItem();
    return focused && (focused == this || isAncestorOf(focused));
}

bool KeyListener::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window && event->type() == QEvent::KeyPress) {
        const auto* keyEvent = static_cast<QKeyEvent*>(event);
        if (isDeliverable(*keyEvent) && holdsFocus())
            Q_EMIT keyPressed(keyEvent->key());
    }
    // The base result is passed on, so reporting a key does not stop it from reaching the focused
    // control.
    return QQuickItem::eventFilter(watched, event);
}

void KeyListener::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) {
        // Leaving the filter on the old window would keep it calling here. The new window is null
        // when the item leaves its scene.
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = data.window;
        if (m_window)
            m_window->installEventFilter(this);
    }
    QQuickItem::itemChange(change, data);
}
