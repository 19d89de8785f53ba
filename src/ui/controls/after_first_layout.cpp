#include "ui/controls/after_first_layout.h"

#include <QQuickWindow>

AfterFirstLayout::AfterFirstLayout(QQuickItem* parent) : QQuickItem(parent) {}

void AfterFirstLayout::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if ((change != ItemSceneChange && change != ItemVisibleHasChanged) || m_fired)
        return;
    disconnect(m_frame);
    QQuickWindow* shownIn = change == ItemSceneChange ? data.window : window();
    // A page built ahead of time, still hidden, has not been laid out for anyone yet.
    if (!shownIn || !isVisible())
        return;
    // frameSwapped may come from the render thread; queued, it lands on ours after the frame.
    m_frame = connect(
        shownIn, &QQuickWindow::frameSwapped, this,
        [this] {
            if (m_fired || !isVisible())
                return;
            m_fired = true;
            disconnect(m_frame);
            Q_EMIT done();
        },
        Qt::QueuedConnection);
    shownIn->update();
}
