#pragma once

#include <QMetaObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <coroutine>

// A pause that belongs to an object: `co_await` ends it after the duration, or at once when the
// owner is destroyed, and yields whether the owner still lives. A coroutine on a free-standing
// timer would resume into its destroyed object, or, when the program ends first, never resume
// and never be freed.
//
//     OwnedPause pause(this, 50ms);
//     if (!co_await pause)
//         co_return;
class OwnedPause {
public:
    OwnedPause(QObject* owner, std::chrono::milliseconds duration);
    OwnedPause(const OwnedPause&) = delete;
    OwnedPause& operator=(const OwnedPause&) = delete;
    ~OwnedPause();

    // The awaiter refers to the pause, which stays in the coroutine's frame: the pause itself is
    // never copied, whatever the compiler does with awaiters.
    struct Awaiter {
        OwnedPause* pause;
        bool await_ready() const noexcept { return pause->ready(); }
        void await_suspend(std::coroutine_handle<> waiting) { pause->start(waiting); }
        bool await_resume() const noexcept { return pause->ownerAlive(); }
    };
    Awaiter operator co_await() & { return Awaiter{this}; }

private:
    bool ready() const noexcept;
    void start(std::coroutine_handle<> waiting);
    bool ownerAlive() const noexcept;
    void finish();

    QPointer<QObject> m_owner;
    std::chrono::milliseconds m_duration;
    QPointer<QTimer> m_timer;
    QMetaObject::Connection m_fired;
    QMetaObject::Connection m_ownerGone;
    std::coroutine_handle<> m_waiting;
};
