#include "core/util/owned_pause.h"

OwnedPause::OwnedPause(QObject* owner, std::chrono::milliseconds duration)
    : m_owner(owner), m_duration(duration) {}

OwnedPause::~OwnedPause() {
    QObject::disconnect(m_fired);
    QObject::disconnect(m_ownerGone);
    // Later: the pause may end inside the timer's own signal.
    if (m_timer)
        m_timer->deleteLater();
}

bool OwnedPause::ready() const noexcept {
    return !m_owner;
}

void OwnedPause::start(std::coroutine_handle<> waiting) {
    m_waiting = waiting;
    // The timer is the owner's child, so it goes with the owner and its `destroyed` ends the pause.
    m_timer = new QTimer(m_owner.data());
    m_timer->setSingleShot(true);
    m_fired = QObject::connect(m_timer, &QTimer::timeout, [this] { finish(); });
    m_ownerGone = QObject::connect(m_timer, &QObject::destroyed, [this] { finish(); });
    m_timer->start(m_duration);
}

bool OwnedPause::ownerAlive() const noexcept {
    return !m_owner.isNull();
}

void OwnedPause::finish() {
    QObject::disconnect(m_fired);
    QObject::disconnect(m_ownerGone);
    // Resuming may end the coroutine and destroy this pause with its frame: nothing after it.
    std::exchange(m_waiting, nullptr).resume();
}
