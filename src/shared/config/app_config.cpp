/*
 * Completes at once, without suspending, and leaves the ready flag set.
 */
#include "shared/config/app_config.h"

QCoro::Task<> AppConfig::init() {
    m_ready = true;
    co_return;
}
