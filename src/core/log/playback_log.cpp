/*
 * Defines the playback logging category; its debug messages are off by default.
 */
#include "core/log/playback_log.h"

Q_LOGGING_CATEGORY(lcPlayback, "vexora.playback", QtInfoMsg)
