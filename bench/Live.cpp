/*
 * Runs the whole app on the system clock and reports what a player would meet. The services are
 * set up first, then App, and the mode decides how far the run goes: to the first frame, to a
 * resting lobby, or on through the lobby into the scene whose key is the second argument. Waiting
 * is done by turning the event loop, so the app keeps working meanwhile.
 */
#include "bench/Live.h"

#include "app/App.h"
#include "bench/Probe.h"
#include "engine/Random.h"
#include "engine/SystemClock.h"
#include "engine/net/QtHttp.h"
#include "engine/net/SocketIo.h"
#include "engine/platform/FilePreferences.h"
#include "engine/platform/QtSound.h"
#include "engine/platform/SystemDevice.h"
#include "engine/platform/SystemReachability.h"
#include "tests/support/Testing.h"
#include "uikit/navigation/SceneLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

using namespace std::chrono;

/// Runs the event loop on wall time until the condition holds.
void waitUntil(const std::function<bool()>& condition, milliseconds limit = 60s) {
    QElapsedTimer waited;
    waited.start();
    while (!condition()) {
        // Looked at only after the condition has failed, so a condition that already holds passes
        // even with a limit of zero.
        if (waited.elapsed() > limit.count())
            throw Failure("The app did not get there in time");
        Probe::wait(10ms);
    }
}

bool sceneShown(const QString& key) {
    const Scenes& scenes = *Scenes::Instance;
    // The key alone is not enough: the loader must also have finished.
    return scenes.current() == key && !SceneLoader::Instance->loading;
}

} // namespace

int liveRun(const QStringList& arguments) {
    const QString mode = arguments.value(0);
    // The bench hands in its sandbox's settings, a data folder and, but for `start`, a player to store.
    const Settings settings = Settings::read(qEnvironmentVariable("BENCH_SETTINGS"));
    const QString data = qEnvironmentVariable("BENCH_DATA");
    // An unset variable splits into a single empty string, so the size check below fails and no
    // player is stored.
    const QStringList player = qEnvironmentVariable("BENCH_PLAYER").split('\n');

    SystemClock clock;
    const auto installed = Clock::install(clock, clock);
    Random random;
    FilePreferences preferences(data, false);
    // Stored before App is built, so that the login is there from its very start.
    if (player.size() == 4) {
        preferences.set("id", player[0]);
        preferences.set("token", player[1]);
        preferences.set("name", player[2]);
        preferences.set("wallet", player[3]);
    }
    SystemReachability reachability;
    QtHttp http;
    SocketIoSockets sockets;
    QtSound sound;
    const auto device = createDevice();

    App app(settings, {assetFolder(), data});
    QQuickWindow& window = app.window();
    window.resize(1600, 720);
    int frames = 0;
    QObject::connect(&window, &QQuickWindow::frameSwapped, [&] { ++frames; });

    if (mode == "start") {
        waitUntil([&] { return frames > 0; });
        Probe::report("frame", 1);
        return 0;
    }

    waitUntil([] { return sceneShown("HomePage.trelo"); });
    // The lobby's greeting slides in; after that nothing on it moves by itself.
    Probe::wait(3s);
    if (mode == "lobby") {
        frames = 0;
        Probe::wait(3s);
        Probe::report("stillFrames", frames);
        Probe::report("rss", Probe::residentMegabytes());
        return 0;
    }

    const QString key = arguments.value(1);
    // Of the longest frame, the part that makes the scene's items; the rest is its first drawing.
    QElapsedTimer making;
    double made = 0;
    // Each leaving starts the timer afresh and each opened overwrites the result, so if the way
    // leads through several scenes, the last one's time is reported.
    QObject::connect(Scenes::Instance, &Scenes::leaving, [&] { making.start(); });
    QObject::connect(Scenes::Instance, &Scenes::opened, [&] { made = double(making.nsecsElapsed()) / 1e6; });
    // Made only now, so that the start-up and the lobby do not count towards the longest gap.
    Probe::BusyMeter busy;
    SceneLoader::Instance->LoadDynamicScene(key);
    waitUntil([&] { return sceneShown(key); });
    // Keeps the loop turning after the scene is shown, so that its first drawing also falls
    // between two ticks of the meter.
    Probe::wait(1s);
    Probe::report("buildFrame", busy.longest);
    Probe::report("making", made);
    Probe::wait(3s);
    Probe::report("rss", Probe::residentMegabytes());
    return 0;
}
