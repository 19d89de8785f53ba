#pragma once

#include "state/bloc.h"
#include "state/user/user_event.h"
#include "state/user/user_state.h"

#include <QCoroTask>

// The panel account's expiry, shown by the home screen.
class UserBloc : public Bloc<UserState> {
    Q_OBJECT

public:
    explicit UserBloc(QObject* parent = nullptr) : Bloc(UserState(), parent) {}

    QCoro::Task<> updateExpired(QString expireAt);

private:
    QCoro::Task<> onUserExpiredUpdate(UserExpiredUpdate event);
};
