/*
 * Gives C++ and QML one shared enum for how a player's stream stands.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace PlayerStatusNs {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlayerStatus)

enum class PlayerStatus { none, playing, buffering, error };
Q_ENUM_NS(PlayerStatus)
} // namespace PlayerStatusNs

using PlayerStatusNs::PlayerStatus;
