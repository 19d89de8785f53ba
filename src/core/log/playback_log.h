#pragma once

#include <QLoggingCategory>

// Playback events on stderr ("vexora.playback"): opened, first frame, stalled, re-opened, no
// signal, ended, each with the kind and the record id. Addresses, accounts and keys never appear.
Q_DECLARE_LOGGING_CATEGORY(lcPlayback)
