#pragma once

#include "bench/DrawnScreen.h"
#include "engine/Random.h"
#include "engine/SystemClock.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/QtSound.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/SystemDevice.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Traffic.h"

#include <QQuickItem>
#include <QTemporaryDir>

class App;

/// The real app against a sandbox of its own, on a clock that moves only when told to, as the journeys play
/// it; but its window is drawn, and each drawn frame is timed.
class SteppedApp {
public:
    SteppedApp();
    ~SteppedApp();

    /// Stores a fresh player's login, starts the app and waits for the lobby.
    void launch();
    void open(const QString& scene);

    /// Moves both clocks on without drawing, `step` at a time.
    void advance(Seconds time, std::chrono::milliseconds step = std::chrono::milliseconds(100));
    /// Moves both clocks on by one frame and draws it.
    DrawnScreen::Frame draw();
    void waitFor(const QString& what, const std::function<bool()>& condition, Seconds limit = 60s);
    void waitForScene(const QString& key);

    QQuickItem* find(const QString& name);
    QQuickItem* waitForItem(const QString& name);
    /// Waits until the control shows and taps its middle.
    void tap(const QString& name);

    QQuickWindow& window();

    DrawnScreen clock;
    SystemClock wallClock;
    Subscription installed = Clock::install(clock, wallClock);
    QTemporaryDir dataFolder;
    Sandbox sandbox;
    Traffic traffic{sandbox};
    Random random{1};
    std::unique_ptr<FilePreferences> preferences;
    Reachability reachability;
    QtSound sound;
    std::unique_ptr<Device> device = createDevice();

private:
    void settle();

    std::unique_ptr<App> app_;
};
