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
    void setSuspended(bool suspended) override;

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
    std::optional<Ticks> suspendedAt_;
    Ticks timeSuspended_{};
    QTimer wakeUp_;
    Frames frames_{*this};
};
