/*
 * Publishes an expiry change in two steps 50 ms apart, the date arriving with the second.
 */
#include "blocs/user/user_bloc.h"

#include <QCoroTimer>
#include <QPointer>

QCoro::Task<> UserBloc::updateExpired(QString expireAt) {
    return onUserExpiredUpdate(UserExpiredUpdate{std::move(expireAt)});
}

QCoro::Task<> UserBloc::onUserExpiredUpdate(UserExpiredUpdate event) {
    QPointer<UserBloc> self(this);
    publish(state().copyWith(UserProcessStatus::EXPIRE_UPDATE));
    co_await QCoro::sleepFor(std::chrono::milliseconds(50));
    // The bloc may be destroyed during the sleep, after which no member may be touched.
    if (!self)
        co_return;
    publish(state().copyWith(UserProcessStatus::EXPIRE_UPDATED, event.expireAt));
}
