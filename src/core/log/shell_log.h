#pragma once

#include <QLoggingCategory>

// Page changes of the window ("vexora.shell"), on stderr: what a user report or a test of the
// whole program needs to follow the navigation.
Q_DECLARE_LOGGING_CATEGORY(lcShell)
