#include "core/util/malloc_tuning.h"

#include <cstdlib>
#include <unistd.h>

void MallocTuning::restartTunedIfNeeded(char* argv[]) {
    if (std::getenv("GLIBC_TUNABLES"))
        return;
    if (::setenv("GLIBC_TUNABLES", tunables, 1) != 0)
        return;
    // By its own path rather than /proc/self/exe, so the process keeps its name.
    char path[4096];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        ::unsetenv("GLIBC_TUNABLES");
        return;
    }
    path[length] = '\0';
    ::execv(path, argv);
    // Still here: the same program goes on with glibc's defaults.
    ::unsetenv("GLIBC_TUNABLES");
}
