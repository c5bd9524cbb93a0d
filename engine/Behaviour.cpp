/*
 * Keeps an object's routines in a list that it owns, so that dropping them ends their tasks and
 * cancels the delayed calls built on them.
 */
#include "engine/Behaviour.h"

namespace {
Task<> callLater(Seconds time, std::function<void()> action) {
    co_await delay(time);
    action();
}
} // namespace

void Behaviour::start(Task<> task) {
    routines_.remove_if([](const Routine& routine) { return !routine.running(); });
    routines_.emplace_back() = std::move(task);
}

void Behaviour::after(Seconds time, std::function<void()> action) {
    start(callLater(time, std::move(action)));
}

void Behaviour::stopRoutines() {
    // The member is already an empty list when the old routines are destroyed, so whatever their
    // end sets off doesn't touch a list being cleared.
    std::exchange(routines_, {}).clear();
}
