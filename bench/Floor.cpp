/*
 * Measures plain Qt Quick windows, with no App in them, in one of two runs. The start run leaves
 * frames to Qt on wall time: it waits for the first, then counts those of a still window and reads
 * the memory. Any other first argument leads to the pictures run, where DrawnScreen holds the
 * clock and draws 400 frames one by one.
 */
#include "bench/DrawnScreen.h"
#include "bench/Live.h"
#include "bench/Probe.h"
#include "tests/support/Testing.h"

#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>

namespace {

using namespace std::chrono;

const QByteArray bareWindow = R"(
import QtQuick
Window {
    width: 1600
    height: 720
    visible: true
    color: "black"
}
)";

// As many plain pictures as the room has coins, each on its own path across the window, drawn as large as a
// flying coin's picture.
const QByteArray movingPictures = R"(
import QtQuick
Window {
    id: window
    width: 1600
    height: 720
    visible: true
    color: "black"
    property real phase: 0
    NumberAnimation on phase { from: 0; to: 1; duration: 4000; loops: Animation.Infinite }
    Repeater {
        model: 300
        Image {
            required property int index
            source: picture
            width: side
            height: side
            x: (index * 37 + window.phase * 1400) % (window.width - width)
            y: (index * 53 + window.phase * 700 * (1 + index % 3)) % (window.height - height)
        }
    }
}
)";

// Both properties are set before the QML is loaded, as its bindings read them while the items are
// made. The bare window uses neither, so its side may stay 0.
QQuickWindow* load(QQmlApplicationEngine& engine, const QByteArray& qml, double side = 0) {
    engine.rootContext()->setContextProperty("side", side);
    engine.rootContext()->setContextProperty(
        "picture", QUrl::fromLocalFile(assetFolder() + "/pictures/cards/chip-100@2x.png"));
    engine.loadData(qml);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window)
        throw Failure("The floor's window could not be built");
    return window;
}

} // namespace

int floorRun(const QStringList& arguments) {
    QQmlApplicationEngine engine;
    if (arguments.value(0) == "start") {
        QQuickWindow* window = load(engine, bareWindow);
        int frames = 0;
        QObject::connect(window, &QQuickWindow::frameSwapped, [&] { ++frames; });
        while (frames == 0)
            Probe::wait(1ms);
        Probe::report("frame", 1);
        Probe::wait(3s);
        // Frames from the first three seconds are dropped, so that the count covers only a window
        // that has settled.
        frames = 0;
        Probe::wait(3s);
        Probe::report("stillFrames", frames);
        Probe::report("rss", Probe::residentMegabytes());
        return 0;
    }

    // Made before the window is loaded, so that its animation driver is already in place when the
    // QML animation starts.
    DrawnScreen screen;
    const auto installed = Clock::install(screen, screen);
    // The side of each picture in pixels, as the room draws a flying coin's: the bench hands it in.
    bool given = false;
    const double side = arguments.value(1).toDouble(&given);
    if (!given || side <= 0)
        throw Failure("The floor's pictures need their side in pixels, as in 'floor pictures 113'");
    QQuickWindow* window = load(engine, movingPictures, side);
    screen.watch(window);
    // The wait runs on wall time, but update requests are held back by the filter from watch().
    Probe::wait(500ms); // until the window is on the screen
    QList<double> own, total;
    for (int frame = 0; frame < 400; ++frame) {
        const DrawnScreen::Frame drawn = screen.draw();
        // The first 50 frames are a warm-up, which leaves 350 samples.
        if (frame >= 50) {
            own += drawn.own;
            total += drawn.total;
        }
    }
    // Of 350 sorted samples this takes index 346, the fourth longest, so three outliers cannot
    // move it.
    Probe::report("ownP99", Probe::percentile(own, 0.99));
    Probe::report("frameP99", Probe::percentile(total, 0.99));
    return 0;
}
