/*
 * Replaces the scene behind a loading pop-up. Each request becomes a `switchTo` coroutine, which
 * opens the pop-up, starts `runLoad` beside itself and lets `paceSlider` move the bar until the
 * shared `Load` is done or has failed. A dynamic scene is activated by `runLoad` as soon as it is
 * prepared; a built-in one waits for the full slider and a further second. Switches may overlap,
 * so a counter decides when `loading` ends.
 */
#include "uikit/navigation/SceneLoader.h"

#include "core/CommonUtil.h"
#include "core/InternetMonitor.h"
#include "engine/Log.h"
#include "engine/Numbers.h"
#include "engine/Scenes.h"
#include "uikit/windows/GuiController.h"
#include "uikit/windows/PSlider.h"

namespace {

const QUrl LoadGroupPrefab("qrc:/qt/qml/Parlour/Kit/LoadingPopUp.qml");

constexpr int steps = 25;
constexpr double iStep = 1.0 / steps;
constexpr Seconds apprLoadTimeMin = 0.2s;
constexpr Seconds apprLoadTimeMax = 5s;
// The longest that the pop-up waits for a new scene's pictures.
constexpr Seconds picturesLimit = 10s;

/// A scene on its way in.
struct Load {
    enum class State { Running, Ready, Failed };
    State state = State::Running;
    double fraction = 0;
};

// The progress is scaled to stay under the 0.9 that `paceSlider` waits for: a finished download
// reads 0.89, and only a prepared scene sets 1.
Task<> runLoad(QString key, Load& load, bool activate) {
    // A full download is not yet a loaded scene.
    const bool ready =
        co_await Scenes::Instance->prepare(key, [&load](double done) { load.fraction = done * 0.89; });
    load = ready ? Load{Load::State::Ready, 1} : Load{Load::State::Failed};
    if (ready && activate) {
        // Set first, so that it already holds while the new scene is made.
        SceneLoader::Instance->building = true;
        Scenes::Instance->activate(key);
    }
}

/// Crosses the slider in roughly the time that the load is guessed to take, and gives the time it took.
Task<Seconds> paceSlider(const Load& load, SceneLoader::Progress show) {
    const Seconds begun = Clock::game().now();
    Seconds apprLoadTime = 0.25s;
    Seconds loadTime = 0s;
    double loadProgress = 0;
    // A failure ends the loop at the next check. Otherwise both the bar and the load must get
    // there, so a full bar keeps being shown while a slow load goes on.
    while (load.state != Load::State::Failed && (loadProgress < 0.99 || load.fraction < 0.9)) {
        loadTime = Clock::game().now() - begun;
        loadProgress = std::min(loadProgress + iStep, 1.0);
        // The guess adapts once half of it has passed. It begins at 0.25 s, or 10 ms a step; a
        // load past 0.5 by then shortens it to about 0.227 s, and one below 0.5 stretches it to
        // 0.275 s.
        if (loadTime >= apprLoadTime / 2 && load.fraction > 0.5)
            apprLoadTime = std::max(apprLoadTime / 1.1, apprLoadTimeMin);
        else if (loadTime >= apprLoadTime / 2 && load.fraction < 0.5)
            apprLoadTime = std::min(apprLoadTime * 1.1, apprLoadTimeMax);
        show(loadProgress);
        co_await delay(apprLoadTime / steps);
    }
    co_return loadTime;
}

/// The open pop-up, or none when there is no window manager.
Task<QPointer<PopUpsController>> openPopUp() {
    if (!GuiController::Instance)
        co_return nullptr;
    Completion<> opened;
    // A `QPointer`, since the window may be destroyed during the wait; the caller then gets null.
    const QPointer window = GuiController::Instance->ShowPopUp(LoadGroupPrefab, opened.resolver(), {});
    if (window)
        co_await opened;
    co_return window;
}

Task<> activated(QString key) {
    Completion<> opened;
    const QObject listener;
    // Connected before `activate`, so that a signal sent during that call is not missed.
    // `listener` takes the connection with it when the coroutine ends.
    QObject::connect(Scenes::Instance, &Scenes::opened, &listener,
                     [resolve = opened.resolver()] { resolve(); });
    Scenes::Instance->activate(key);
    co_await opened;
}

void logRequest(const QString& name) {
    Log::info("Scene name " + name + " index " + QString::number(Scenes::Instance->buildIndex(name)));
}

} // namespace

SceneLoader::SceneLoader() : Service(this) {
    connect(InternetMonitor::Instance, &InternetMonitor::OnInternetLost, this, [this] {
        CommonUtil::ShowToast("No Internet Connection!");
        InternetPenal = true;
    });
    connect(InternetMonitor::Instance, &InternetMonitor::OnInternetRestored, this, [this] {
        InternetPenal = false;
        CommonUtil::ShowToast("Back To Online!");
    });
}

void SceneLoader::LoadDynamicScene(const QString& sceneName, Progress progress, Completed completed) {
    logRequest(sceneName);
    start(switchTo(sceneName, Activation::WhenLoaded, std::move(progress), std::move(completed)));
}

void SceneLoader::LoadScene(const QString& sceneName, Progress progress, Completed completed) {
    logRequest(sceneName);
    start(switchTo(sceneName, Activation::HeldBack, std::move(progress), std::move(completed)));
}

void SceneLoader::LoadScene(int index, Progress progress, Completed completed) {
    start(switchTo(Scenes::Instance->keyAt(index), Activation::HeldBack, std::move(progress),
                   std::move(completed)));
}

void SceneLoader::ReLoadCurrentScene() {
    LoadScene(GetCurrentSceneBuildIndex());
}

QString SceneLoader::GetCurrentSceneName() {
    return Scenes::Instance->current();
}

int SceneLoader::GetCurrentSceneBuildIndex() {
    return Scenes::Instance->buildIndex(GetCurrentSceneName());
}

Task<> SceneLoader::switchTo(QString key, Activation activation, Progress progress, Completed completed) {
    ++switches_;
    loading = true;
    const QPointer<PopUpsController> LoadGroup = co_await openPopUp();
    const QPointer<PSlider> simpleSlider = LoadGroup ? LoadGroup->findChild<PSlider*>() : nullptr;

    // Declared before `loader`, whose coroutine holds a reference to it: locals are destroyed in
    // reverse order, so the routine goes first.
    Load load;
    const Routine loader(runLoad(key, load, activation == Activation::WhenLoaded));
    const Seconds loadTime = co_await paceSlider(load, [&](double value) {
        if (simpleSlider)
            simpleSlider->SetFillAmount(value);
        if (progress)
            progress(value);
    });

    if (load.state == Load::State::Ready) {
        co_await delay(1s);
        Log::info("------------->SceneActivation -  Load time: " + floatText(loadTime.count()));
        if (activation == Activation::HeldBack) {
            building = true;
            co_await activated(key);
        }
        // The pop-up lifts when every picture can be drawn, so that no frame shows a blank one.
        co_await Scenes::Instance->picturesReady(picturesLimit);
    } else {
        Log::error("Failed to load scene: " + key);
    }

    if (LoadGroup)
        LoadGroup->CloseWindow();
    // The caller's callback is skipped after a failure, though the pop-up closes either way.
    if (completed && load.state == Load::State::Ready)
        completed();
    // With two switches running, the first to end brings the counter from 2 to 1 and leaves
    // `loading` on. `building` is dropped here only with the last.
    loading = --switches_ > 0;
    building = building && loading;
}
