#include "games/wheelrooms/ring/LightChase.h"

#include "engine/Clock.h"

Task<> chase(RingRun run, int lights, Seconds step, std::function<void(int light)> show) {
    const Seconds begun = Clock::game().now();
    int shown = 0;
    show(run.lightAt(0, lights));
    while (shown < run.steps) {
        co_await nextFrame();
        const Seconds elapsed = Clock::game().now() - begun;
        // A hair over, so that a step that ends on this frame counts in it.
        const int reached = std::min(run.steps, static_cast<int>(elapsed / step + 1e-6));
        if (reached != shown) {
            shown = reached;
            show(run.lightAt(shown, lights));
        }
    }
}
