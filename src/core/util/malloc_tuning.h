#pragma once

// Loading a large catalogue makes millions of small allocations from several threads at once.
// With glibc's defaults the heaps grow a few pages at a time, and the heap extensions and page
// faults cost about as much as the parsing itself; transparent huge pages and 64 MB extensions
// halve the processor time of a load. glibc reads these settings only when a process starts, so
// the process starts itself again once with them.
class MallocTuning {
public:
    static constexpr const char* tunables = "glibc.malloc.hugetlb=1:glibc.malloc.top_pad=67108864";

    // Returns when the settings are in force, when the user chose settings of their own
    // (GLIBC_TUNABLES set), or when the restart failed; otherwise does not return.
    static void restartTunedIfNeeded(char* argv[]);
};
