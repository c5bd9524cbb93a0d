/*
 * Moves the app's clock and its sandbox on together, settling traffic and layout along the way.
 * Time passes through advance, which draws nothing, or draw, which times a frame; the waits repeat
 * advance until their condition holds, and taps and scene changes build on the waits. launch has
 * to come first, since the window belongs to the app that it creates.
 */
#include "bench/SteppedApp.h"

#include "app/App.h"
#include "bench/Probe.h"
#include "tests/support/Testing.h"
#include "uikit/navigation/SceneLoader.h"

#include <QJsonDocument>
#include <QTest>
#include <QtQuick/private/qquickaccessibleattached_p.h>

namespace {

using namespace std::chrono;

// Short enough for taps to land and for a condition to be seen soon after it holds.
constexpr auto longestStep = 100ms;

// Searches breadth first, skipping an invisible or fully transparent item with everything beneath
// it. A matching object name wins at once; the first matching accessible name serves only when the
// search ends without one. Null when neither is found.
QQuickItem* findIn(QQuickItem* root, const QString& name) {
    QList<QQuickItem*> labelled;
    QList<QQuickItem*> queue{root};
    while (!queue.isEmpty()) {
        QQuickItem* item = queue.takeFirst();
        if (!item->isVisible() || item->opacity() == 0)
            continue;
        if (item->objectName() == name)
            return item;
        if (const auto* attached = QQuickAccessibleAttached::attachedProperties(item);
            attached && attached->name() == name)
            labelled += item;
        queue += item->childItems();
    }
    return labelled.value(0);
}

} // namespace

SteppedApp::SteppedApp()
    : sandbox({.assets = assetFolder()}),
      preferences(std::make_unique<FilePreferences>(dataFolder.path(), false)) {}

// App is only declared in the header, so its pointer has to be destroyed here, where the type is
// complete. The app goes before the clock and the sandbox.
SteppedApp::~SteppedApp() {
    app_.reset();
}

void SteppedApp::launch() {
    const Sandbox::Player player = sandbox.createPlayer(100000);
    preferences->set("id", player.id);
    preferences->set("token", player.token);
    preferences->set("name", player.name);
    preferences->set("wallet", sandbox.wallet(player));
    const Settings settings = Settings::read(sandbox.settingsFile());
    app_ = std::make_unique<App>(settings, App::Folders{assetFolder(), dataFolder.path()});
    clock.watch(&window());
    window().resize(1600, 720);
    settle();
    waitForScene("HomePage.trelo");
}

void SteppedApp::open(const QString& scene) {
    SceneLoader::Instance->LoadDynamicScene(scene);
    waitForScene(scene);
}

void SteppedApp::settle() {
    traffic.settle();
    clock.layOut();
    traffic.settle();
}

void SteppedApp::advance(Seconds time, milliseconds longest) {
    // The last step is whatever is left: 250 ms in steps of 100 goes as 100, 100 and 50.
    for (auto left = round<milliseconds>(time); left > 0ms;) {
        const auto step = std::min(left, longest);
        clock.advance(step);
        traffic.settle();
        sandbox.step(step);
        settle();
        left -= step;
    }
}

DrawnScreen::Frame SteppedApp::draw() {
    DrawnScreen::Frame frame = clock.draw();
    double begun = Probe::threadMilliseconds();
    traffic.settle();
    frame.after = Probe::threadMilliseconds() - begun;
    // The sandbox's clock is the bench's work, not the app's.
    sandbox.step(round<milliseconds>(ManualClock::frame));
    // Restarted, so that the sandbox's step falls between the two measured stretches and counts in
    // neither.
    begun = Probe::threadMilliseconds();
    settle();
    frame.after += Probe::threadMilliseconds() - begun;
    return frame;
}

void SteppedApp::waitFor(const QString& what, const std::function<bool()>& condition, Seconds limit) {
    settle();
    // The condition is tested before the limit, so one that comes true on the last step still
    // passes.
    for (const Seconds end = clock.now() + limit; !condition(); advance(longestStep)) {
        if (clock.now() >= end)
            throw Failure("Waited in vain for " + what);
    }
}

void SteppedApp::waitForScene(const QString& key) {
    waitFor("the scene " + key, [&] {
        const Scenes& scenes = *Scenes::Instance;
        return scenes.buildIndex(scenes.current()) == scenes.buildIndex(key) &&
               !SceneLoader::Instance->loading && !find("loadingPopUp");
    });
}

QQuickItem* SteppedApp::find(const QString& name) {
    return findIn(window().contentItem(), name);
}

QQuickItem* SteppedApp::waitForItem(const QString& name) {
    waitFor(name + " to show", [&] { return find(name) != nullptr; });
    return find(name);
}

void SteppedApp::tap(const QString& name) {
    QQuickItem* item = waitForItem(name);
    advance(0.5s); // A pop-up's controls are still on their way for a moment after they show.
    // Looked up again, since the item may have been replaced during the half second.
    item = waitForItem(name);
    const QPointF centre = item->mapToScene(item->boundingRect().center());
    QTest::mouseClick(&window(), Qt::LeftButton, {}, centre.toPoint());
    settle();
}

QQuickWindow& SteppedApp::window() {
    return app_->window();
}
