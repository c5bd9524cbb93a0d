/*
 * Queues actions under a lock and runs them from this object's event loop.
 */
#include "core/MainThreadDispatcher.h"

void MainThreadDispatcher::Enqueue(std::function<void()> action) {
    const QMutexLocker locked(&lock_);
    queue_.push_back(std::move(action));
    QMetaObject::invokeMethod(this, &MainThreadDispatcher::drain, Qt::QueuedConnection);
}

// The lock is released before the action runs, so an action may itself call Enqueue.
std::function<void()> MainThreadDispatcher::takeNext() {
    const QMutexLocker locked(&lock_);
    if (queue_.empty())
        return {};
    auto action = std::move(queue_.front());
    queue_.pop_front();
    return action;
}

void MainThreadDispatcher::drain() {
    while (const auto action = takeNext())
        action();
}
