#pragma once

#include "engine/Clock.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QTimer>

/// The clock on wall time. Its frames are those of Qt's animation driver, so they share the display's
/// rhythm with QML animations and stop when nothing moves.
class SystemClock final : public Clock {
public:
    SystemClock();

    QDateTime dateTime() const override { return QDateTime::currentDateTime(); }

private:
    class Frames final : public QAbstractAnimation {
    public:
        explicit Frames(SystemClock& clock) : clock_(clock) {}
        int duration() const override { return -1; }

    private:
        void updateCurrentTime(int milliseconds) override;
        SystemClock& clock_;
    };

    Ticks elapsed() const override;
    void scheduleChanged() override;
    void runDueTimers();

    QElapsedTimer sinceStart_;
    QTimer wakeUp_;
    Frames frames_{*this};
};
