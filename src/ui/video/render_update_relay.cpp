/*
 * Hands notices to the item as queued calls; one mutex covers both the null check and the post, so
 * the item cannot be forgotten between them.
 */
#include "ui/video/render_update_relay.h"

void RenderUpdateRelay::forgetItem() {
    QMutexLocker lock(&m_mutex);
    m_item = nullptr;
}

void RenderUpdateRelay::requestUpdate() {
    QMutexLocker lock(&m_mutex);
    if (m_item)
        QMetaObject::invokeMethod(m_item, &QQuickItem::update, Qt::QueuedConnection);
}

void RenderUpdateRelay::post(std::function<void(QQuickItem*)> notice) {
    QMutexLocker lock(&m_mutex);
    if (!m_item)
        return;
    QQuickItem* item = m_item;
    // Qt drops a queued call whose receiver is destroyed before it runs.
    QMetaObject::invokeMethod(
        item, [item, notice = std::move(notice)] { notice(item); }, Qt::QueuedConnection);
}

void RenderUpdateRelay::mpvUpdateCallback(void* context) {
    static_cast<RenderUpdateRelay*>(context)->requestUpdate();
}
