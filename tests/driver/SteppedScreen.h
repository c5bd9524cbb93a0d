#pragma once

#include "tests/support/ManualClock.h"

#include <QAnimationDriver>
#include <QPointer>
#include <QQuickWindow>
#include <QVariantAnimation>

/// A manual clock that also drives QML's animations and layout. The window is painted only when a picture
/// is taken, which is what makes a journey quick.
class SteppedScreen final : public ManualClock {
public:
    SteppedScreen();
    ~SteppedScreen() override;

    void watch(QQuickWindow* window);
    /// Runs what is queued and lays the items out, as a drawn frame would.
    void layOut();

private:
    struct Driver final : QAnimationDriver {
        explicit Driver(const Clock& clock) : clock(clock) {}
        qint64 elapsed() const override;
        void start() override;
        bool eventFilter(QObject* watched, QEvent* event) override;

        const Clock& clock;
        Seconds started{};
    };

    void frameEnded() override;

    Driver driver_{*this};
    QVariantAnimation heartbeat_;
    QPointer<QQuickWindow> window_;
};
