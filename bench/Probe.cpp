/*
 * Gives the bench its measuring tools: result lines on standard output, memory, processor time,
 * percentiles, waiting and a meter for a blocked event loop.
 */
#include "bench/Probe.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <malloc.h>

namespace Probe {

void report(const QString& name, double value) {
    std::printf("= %s %.3f\n", qPrintable(name), value);
    std::fflush(stdout);
}

double residentMegabytes() {
    // Hands freed heap memory back first, so that less of it is counted as in use.
    malloc_trim(0);
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The kernel gives kilobytes: a line with 204800 kB becomes 200.
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

double threadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double percentile(QList<double> samples, double share) {
    if (samples.isEmpty())
        return 0;
    std::ranges::sort(samples);
    // Rounds to the nearest rank: with 11 samples, a share of 0.99 gives 10.4, thus index 10, the
    // largest.
    const auto at = static_cast<qsizetype>(share * double(samples.size() - 1) + 0.5);
    return samples[std::clamp<qsizetype>(at, 0, samples.size() - 1)];
}

void wait(std::chrono::milliseconds time) {
    QEventLoop loop;
    QTimer::singleShot(time, &loop, &QEventLoop::quit);
    loop.exec();
}

BusyMeter::BusyMeter() {
    since_.start();
    ticks_.setTimerType(Qt::PreciseTimer);
    ticks_.callOnTimeout([this] {
        // A blocked loop delays the tick, so the gap shows the block's length.
        longest = std::max(longest, double(since_.nsecsElapsed()) / 1e6);
        since_.restart();
    });
    ticks_.start(2);
}

} // namespace Probe
