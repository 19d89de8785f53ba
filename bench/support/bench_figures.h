#pragma once

#include <QElapsedTimer>
#include <QString>

#include <vector>

// What the benches print about timed runs, and the clock and memory readings they share.
class BenchFigures {
public:
    // The middle value (the mean of the two middle ones for an even count); -1 without values.
    static double median(std::vector<double> values);
    // "median M ms, worst W ms (N runs)".
    static QString summary(const std::vector<double>& times);
    // "median M ms, worst W ms".
    static QString medianAndWorst(const std::vector<double>& times);
    static double msSince(const QElapsedTimer& timer);
    // Runs the event loop for `ms`, so what a run queued is done before the next one starts.
    static void settle(int ms);
    // The peak resident memory of this process so far.
    static long peakRssMb();
    // A field of /proc/self/status in MB ("VmRSS", "VmHWM", …); -1 when it cannot be read.
    // VmHWM, unlike getrusage's ru_maxrss, starts afresh at exec, so a process started by
    // another does not inherit its parent's peak.
    static long statusMb(const char* field);
};
