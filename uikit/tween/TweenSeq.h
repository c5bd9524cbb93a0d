#pragma once

#include <functional>
#include <memory>
#include <vector>

/// A step of a sequence or a group. It calls `done` once when it has finished; a call that comes after the
/// sequence or group has been destroyed does nothing.
using TweenStep = std::function<void(std::function<void()> done)>;

/// Runs steps one after another.
class TweenSeq {
public:
    TweenSeq() = default;
    TweenSeq(const TweenSeq&) = delete;

    void Add(TweenStep step) { seqL.push_back(std::move(step)); }
    void Start(std::function<void()> complCallBack = {});
    /// Repeats the steps until `Break`; at least one of them must take time.
    void StartCycle();
    /// Lets the running step finish, starts nothing after it, and forgets the steps.
    void Break();
    bool IsComplete() const { return complete_; }

private:
    struct Run {
        std::function<void()> complCallBack;
        bool cycled = false;
    };
    void begin(Run run);
    void runStep(size_t index);

    std::vector<TweenStep> seqL;
    std::shared_ptr<Run> run_;
    bool complete_ = false;
};

/// Starts steps together and completes with the last of them.
class ParallelTween {
public:
    void Add(TweenStep step) { steps_.push_back(std::move(step)); }
    void Start(std::function<void()> callback);

private:
    std::vector<TweenStep> steps_;
    std::shared_ptr<size_t> running_;
};
