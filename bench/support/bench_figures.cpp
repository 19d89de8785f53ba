/*
 * Reduces lists of timings to printable figures and reads the clock and memory use of the running
 * process. A missing value is -1 throughout, so an empty list prints as "median -1.00 ms, worst
 * -1.00 ms".
 */
#include "bench_figures.h"

#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <sys/resource.h>

double BenchFigures::median(std::vector<double> values) {
    if (values.empty())
        return -1;
    // Sorts the by-value copy; the caller's list keeps its run order.
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    // For 4, 1, 3, 2 the sorted middle pair is 2 and 3, giving 2.5.
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString BenchFigures::summary(const std::vector<double>& times) {
    return medianAndWorst(times) + QStringLiteral(" (%1 runs)").arg(times.size());
}

QString BenchFigures::medianAndWorst(const std::vector<double>& times) {
    const double worst = times.empty() ? -1 : *std::max_element(times.begin(), times.end());
    return QStringLiteral("median %1 ms, worst %2 ms").arg(median(times), 0, 'f', 2).arg(worst, 0, 'f', 2);
}

double BenchFigures::msSince(const QElapsedTimer& timer) {
    return timer.nsecsElapsed() / 1e6;
}

void BenchFigures::settle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

long BenchFigures::peakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes; the division drops the fraction.
    return usage.ru_maxrss / 1024;
}

long BenchFigures::statusMb(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray& line : status.readAll().split('\n')) {
        // "VmRSS:   204800 kB" is cut to "204800" and gives 200.
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLong() / 1024;
    }
    return -1;
}
