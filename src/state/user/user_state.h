#pragma once

#include <QString>
#include <optional>

enum class UserProcessStatus { INIT, EXPIRE_UPDATE, EXPIRE_UPDATED };

struct UserState {
    UserProcessStatus status = UserProcessStatus::INIT;
    QString expireAt; // panel account expiry, seconds since the epoch as the panel sends it

    UserState copyWith(std::optional<UserProcessStatus> newStatus,
                       std::optional<QString> newExpireAt = {}) const {
        return {newStatus.value_or(status), newExpireAt.value_or(expireAt)};
    }

    bool operator==(const UserState&) const = default;
};
