#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QTimer>

#include <chrono>

/// What a measuring run reports to the bench that started it: one line "= <name> <value>" a figure.
namespace Probe {

void report(const QString& name, double value);

/// Resident memory of this process, in MB, after handing back what the heap holds free.
double residentMegabytes();

/// This thread's processor time, in milliseconds: what the app itself did, whatever else the machine runs.
double threadMilliseconds();

/// The value below which `share` of the samples lie, as 0.99 for the 99th percentile.
double percentile(QList<double> samples, double share);

/// Runs the event loop on wall time for a while.
void wait(std::chrono::milliseconds time);

/// Records the longest stretch in which the event loop was busy, which is the longest that the screen
/// could not be drawn: a timer asks to run every few milliseconds, and the longest wait between its runs
/// is the figure.
class BusyMeter {
public:
    BusyMeter();
    double longest = 0; ///< Milliseconds.

private:
    QElapsedTimer since_;
    QTimer ticks_;
};

} // namespace Probe
