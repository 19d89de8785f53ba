#pragma once

#include <QCoroTask>

namespace Services {
// Registers AppConfig and the six repositories, in start-up order, and awaits the services
// that initialise asynchronously.
QCoro::Task<> setup();
} // namespace Services
