#pragma once

#include <QMutex>
#include <QQuickItem>

#include <functional>
#include <memory>

// Carries notices from libmpv's and the scene graph's threads to a video item on the GUI
// thread. The item may be destroyed before the render context that reports to it, so the
// relay is shared and forgets the item under a lock.
class RenderUpdateRelay {
public:
    explicit RenderUpdateRelay(QQuickItem* item) : m_item(item) {}

    void forgetItem();
    // Schedules a repaint of the item.
    void requestUpdate();
    // Runs `notice` on the item's thread, unless the item is gone by then.
    void post(std::function<void(QQuickItem*)> notice);

    // The render-update callback libmpv calls from its own threads; `context` is the relay.
    static void mpvUpdateCallback(void* context);

private:
    QMutex m_mutex;
    QQuickItem* m_item;
};

using RenderUpdateRelayPtr = std::shared_ptr<RenderUpdateRelay>;
