/*
 * Carries the new expiry text from updateExpired to its handler.
 */
#pragma once

#include <QString>

struct UserExpiredUpdate {
    QString expireAt;
};
