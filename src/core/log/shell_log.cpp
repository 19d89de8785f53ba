/*
 * Defines the window's logging category; its debug messages are off by default.
 */
#include "core/log/shell_log.h"

Q_LOGGING_CATEGORY(lcShell, "vexora.shell", QtInfoMsg)
