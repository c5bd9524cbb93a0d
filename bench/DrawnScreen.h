#pragma once

#include "tests/support/ManualClock.h"

#include <QAnimationDriver>
#include <QPointer>
#include <QQuickWindow>
#include <QVariantAnimation>

/// A manual clock that drives QML's animations too and draws the window only when told to, timing each
/// frame: what the app does for it (timers, tweens, animations, bindings, layout and the scene graph's
/// synchronisation) on this thread's processor time, and the whole frame with its rasterising on wall time.
class DrawnScreen final : public ManualClock {
public:
    struct Frame {
        double own = 0;   ///< Milliseconds of this thread's processor time, rasterising aside.
        double total = 0; ///< Milliseconds of wall time, from the first timer to the frame on the screen.
        /// Milliseconds of this thread's processor time after the frame, until the next, for the replies and
        /// events that came meanwhile; only a stepped app's frames count it.
        double after = 0;
    };

    DrawnScreen();
    ~DrawnScreen() override;

    void watch(QQuickWindow* window);
    /// Runs what is queued and lays the items out, as a frame would.
    void layOut();
    /// One frame's time of the clock, then the frame drawn.
    Frame draw();

private:
    struct Driver final : QAnimationDriver {
        explicit Driver(const Clock& clock) : clock(clock) {}
        qint64 elapsed() const override;
        void start() override;
        bool eventFilter(QObject* watched, QEvent* event) override;

        const Clock& clock;
        Seconds started{};
        bool drawing = false;
    };

    void frameEnded() override;

    Driver driver_{*this};
    QVariantAnimation heartbeat_;
    QPointer<QQuickWindow> window_;
    double synchronised_ = 0;
};
