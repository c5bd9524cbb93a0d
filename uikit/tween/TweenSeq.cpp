#include "uikit/tween/TweenSeq.h"

void TweenSeq::Start(std::function<void()> complCallBack) {
    begin({.complCallBack = std::move(complCallBack)});
}

void TweenSeq::StartCycle() {
    begin({.cycled = !seqL.empty()});
}

void TweenSeq::Break() {
    run_.reset();
    seqL.clear();
    complete_ = true;
}

void TweenSeq::begin(Run run) {
    run_ = std::make_shared<Run>(std::move(run));
    complete_ = false;
    runStep(0);
}

void TweenSeq::runStep(size_t index) {
    if (run_->cycled)
        index %= seqL.size();
    // Steps and callbacks are called as copies, because they may break or destroy the sequence.
    if (index < seqL.size()) {
        const TweenStep step = seqL[index];
        step([this, index, run = std::weak_ptr(run_)] {
            if (!run.expired())
                runStep(index + 1);
        });
        return;
    }
    complete_ = true;
    if (const auto callback = std::exchange(run_, {})->complCallBack)
        callback();
}

void ParallelTween::Start(std::function<void()> callback) {
    // Counting the start itself as a step lets an empty group complete like any other.
    running_ = std::make_shared<size_t>(steps_.size() + 1);
    const auto done = [running = std::weak_ptr(running_), callback = std::move(callback)] {
        if (const auto left = running.lock(); left && --*left == 0 && callback)
            callback();
    };
    for (const TweenStep& step : std::vector(steps_))
        step(done);
    done();
}
