#include "shared/extensions/after_first_layout.h"

#include <QQuickWindow>

AfterFirstLayout::AfterFirstLayout(QQuickItem* parent) : QQuickItem(parent) {}

void AfterFirstLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change != ItemSceneChange || m_fired)
        return;
    disconnect(m_frame);
    if (!data.window)
        return;
    // frameSwapped may come from the render thread; queued, it lands on ours after the frame.
    m_frame = connect(
        data.window, &QQuickWindow::frameSwapped, this,
        [this] {
            if (m_fired)
                return;
            m_fired = true;
            disconnect(m_frame);
            Q_EMIT done();
        },
        Qt::QueuedConnection);
    data.window->update();
}
