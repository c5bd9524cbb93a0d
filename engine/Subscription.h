#pragma once

#include <functional>
#include <utility>

/// Keeps a timer or a listener alive; destroying or overwriting it cancels that.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, {})) {}
    Subscription& operator=(Subscription other) noexcept {
        std::swap(cancel_, other.cancel_);
        return *this;
    }
    ~Subscription() { cancel(); }

    void cancel() {
        if (const auto action = std::exchange(cancel_, {}))
            action();
    }

private:
    std::function<void()> cancel_;
};
