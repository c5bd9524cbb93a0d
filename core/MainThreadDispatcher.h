#pragma once

#include "engine/Service.h"

#include <QMutex>
#include <QObject>

#include <deque>
#include <functional>

/// Hands actions from any thread to the main thread, in order. It wakes only when there is work.
class MainThreadDispatcher : public QObject, public Service<MainThreadDispatcher> {
public:
    MainThreadDispatcher() : Service(this) {}

    void Enqueue(std::function<void()> action);

private:
    std::function<void()> takeNext();
    void drain();

    QMutex lock_;
    std::deque<std::function<void()>> queue_;
};
