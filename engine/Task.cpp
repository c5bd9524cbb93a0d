/*
 * Drives tasks as chains. A Routine holds a Chain, the Chain owns the outermost frame, and a
 * Completion that resolves continues the waiting frame through Chain::resume. A stop requested
 * from inside a running frame is carried out there too, once the frame has suspended. The waits
 * and together are built on Completion and the game clock.
 */
#include "engine/Task.h"

#include "engine/Log.h"

namespace detail {

Chain::~Chain() {
    if (outermost)
        outermost.destroy();
}

void Chain::resume(std::coroutine_handle<> frame) {
    if (stopped)
        return;
    // The frame may drop the Routine that holds this chain, and the flags are still needed after
    // it returns.
    const auto keepAlive = shared_from_this();
    executing = true;
    frame.resume();
    executing = false;
    if (stopped || outermost.done())
        stop();
}

void Chain::stop() {
    stopped = true;
    // A frame cannot be destroyed under its own feet; resume() comes back here once it has suspended.
    if (!executing && outermost)
        std::exchange(outermost, {}).destroy();
}

} // namespace detail

namespace {

Task<> guarded(Task<> task) {
    try {
        co_await task;
    } catch (const Failure&) {
        // Logged where it happened.
    } catch (const std::exception& error) {
        Log::error(QString("A routine ended with an exception: ") + error.what());
    }
}

// `done` also runs after a Failure or a std::exception, because guarded ends those; otherwise
// together would wait for ever on a failed task.
Task<> thenCall(Task<> task, std::function<void()> done) {
    co_await guarded(std::move(task));
    done();
}

} // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        stop();
        chain_ = std::move(other.chain_);
    }
    return *this;
}

Routine& Routine::operator=(Task<> task) {
    stop();
    Task<> outermost = guarded(std::move(task));
    // Taken out of the Task, whose destructor would destroy the frame at the end of this function.
    // From here on the chain owns it.
    const auto frame = std::exchange(outermost.frame_, {});
    const auto chain = chain_ = std::make_shared<detail::Chain>();
    chain->outermost = frame;
    frame.promise().chain = chain.get();
    chain->resume(frame);
    return *this;
}

void Routine::stop() {
    if (const auto chain = std::exchange(chain_, {}))
        chain->stop();
}

Task<> delay(Seconds time) {
    Completion<> elapsed;
    const auto timer = Clock::game().after(time, elapsed.resolver());
    co_await elapsed;
}

Task<Seconds> nextFrame() {
    Completion<Seconds> frame;
    const auto listener = Clock::game().everyFrame(frame.resolver());
    co_return co_await frame;
}

Task<> together(std::vector<Task<>> tasks) {
    if (tasks.empty())
        co_return;
    Completion<> allDone;
    size_t left = tasks.size();
    std::vector<Routine> routines;
    routines.reserve(tasks.size());
    for (auto& task : tasks) {
        // A task may finish right here, before the next has started. As `left` begins at the full
        // count, with three tasks only the third to finish resolves allDone, and the wait below
        // also ends if that has already happened.
        routines.emplace_back(thenCall(std::move(task), [&left, finish = allDone.resolver()] {
            if (--left == 0)
                finish();
        }));
    }
    co_await allDone;
}
