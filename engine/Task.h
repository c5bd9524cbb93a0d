#pragma once

#include "engine/Clock.h"

#include <QString>

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <variant>

/// Thrown by a step that failed and has already been logged, such as a request. It quietly ends the
/// routine that awaits the step, unless that routine uses `attempt`.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromUtf8(what()); }
};

namespace detail {

/// One running chain of tasks. It owns the outermost frame, which owns the frames that it awaits.
struct Chain : std::enable_shared_from_this<Chain> {
    ~Chain();
    void resume(std::coroutine_handle<> frame);
    void stop();

    std::coroutine_handle<> outermost;
    bool executing = false;
    bool stopped = false;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> caller;
        std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept {
        return {{}, chain->stopped ? std::noop_coroutine() : caller};
    }
    void unhandled_exception() { error = std::current_exception(); }

    Chain* chain = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct Returns : PromiseBase {
    void return_value(T result) { value.emplace(std::move(result)); }
    std::optional<T> value;
};

template <>
struct Returns<void> : PromiseBase {
    void return_void() {}
};

} // namespace detail

/// A coroutine that does nothing until it is awaited or started as a `Routine`. Its frame outlives the
/// call, so it takes its arguments by value.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Returns<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    ~Task() {
        if (frame_)
            frame_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        frame_.promise().chain = caller.promise().chain;
        frame_.promise().caller = caller;
        if (frame_.promise().chain->stopped)
            return std::noop_coroutine();
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().error)
            std::rethrow_exception(frame_.promise().error);
        if constexpr (!std::is_void_v<T>)
            return std::move(*frame_.promise().value);
    }

private:
    friend class Routine;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

/// Runs a task for as long as it is kept. Assigning a new task stops the old one first, which is how a
/// reply that a newer request has overtaken gets dropped: `loading_ = loadRows();`
class Routine {
public:
    Routine() = default;
    /// Runs the task at once, up to its first wait.
    explicit Routine(Task<> task) { *this = std::move(task); }
    Routine(Routine&& other) noexcept = default;
    Routine& operator=(Routine&& other) noexcept;
    Routine& operator=(Task<> task);
    ~Routine() { stop(); }

    bool running() const { return chain_ && chain_->outermost && !chain_->stopped; }
    /// A routine that stops itself goes on to its next `co_await` and ends there.
    void stop();

private:
    std::shared_ptr<detail::Chain> chain_;
};

/// Turns a callback into something to await: hand out `resolver()`, then `co_await` the completion. A
/// resolver that is called twice, or after the routine has gone, does nothing.
template <class T = void>
class Completion {
public:
    auto resolver() const {
        return [weak = std::weak_ptr(state_)](auto&&... result) {
            const auto state = weak.lock();
            if (!state || state->value)
                return;
            state->value.emplace(std::forward<decltype(result)>(result)...);
            if (const auto chain = state->chain.lock())
                chain->resume(state->waiting);
        };
    }

    bool await_ready() const noexcept { return state_->value.has_value(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> frame) noexcept {
        state_->chain = frame.promise().chain->weak_from_this();
        state_->waiting = frame;
    }
    T await_resume() {
        if constexpr (!std::is_void_v<T>)
            return std::move(*state_->value);
    }

private:
    struct State {
        std::optional<detail::Stored<T>> value;
        std::weak_ptr<detail::Chain> chain;
        std::coroutine_handle<> waiting;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

/// A task's value, or the reason why there is none.
template <class T>
struct Outcome : std::optional<detail::Stored<T>> {
    QString error;
};

/// Awaits a task that may fail, for a caller that must undo or re-enable something afterwards.
template <class T>
Task<Outcome<T>> attempt(Task<T> task) {
    Outcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            outcome.emplace();
        } else {
            outcome.emplace(co_await task);
        }
    } catch (const Failure& failure) {
        outcome.error = failure.message();
    }
    co_return outcome;
}

/// Waits on the game clock, without asking for frames.
Task<> delay(Seconds time);
/// Waits for the next frame and gives the time that has passed.
Task<Seconds> nextFrame();
/// Runs the tasks side by side and ends with the last of them.
Task<> together(std::vector<Task<>> tasks);

template <std::same_as<Task<>>... Tasks>
Task<> together(Tasks... tasks) {
    std::vector<Task<>> all;
    (all.push_back(std::move(tasks)), ...);
    return together(std::move(all));
}
