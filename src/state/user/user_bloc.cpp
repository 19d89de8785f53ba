/*
 * Publishes an expiry change in two steps: the update status with the old date still in place,
 * then after 50 ms the new date.
 */
#include "state/user/user_bloc.h"

#include "core/util/owned_pause.h"

QCoro::Task<> UserBloc::updateExpired(QString expireAt) {
    return onUserExpiredUpdate(UserExpiredUpdate{std::move(expireAt)});
}

QCoro::Task<> UserBloc::onUserExpiredUpdate(UserExpiredUpdate event) {
    publish(state().copyWith(UserProcessStatus::EXPIRE_UPDATE));
    OwnedPause pause(this, std::chrono::milliseconds(50));
    if (!co_await pause)
        co_return;
    publish(state().copyWith(UserProcessStatus::EXPIRE_UPDATED, event.expireAt));
}
