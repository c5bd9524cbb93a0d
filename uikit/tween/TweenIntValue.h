#pragma once

#include "engine/Clock.h"

#include <QPointer>

/// A whole number that counts towards each new value and reports every step.
class TweenIntValue {
public:
    /// With `onlyPositive`, a lower value is shown at once instead of being counted down to.
    TweenIntValue(QObject* g, int value, Seconds minTweenTime, Seconds maxTweenTime, bool onlyPositive,
                  std::function<void(int)> onUpdate);

    void Tween(int newValue, int valuePerSecond);

private:
    void show(int shown);

    QPointer<QObject> g;
    int value;
    Seconds minTweenTime, maxTweenTime;
    bool onlyPositive;
    std::function<void(int)> onUpdate;
    int tweenId = -1;
    // Ends the count with this object, also where `g` lives on.
    std::shared_ptr<TweenIntValue*> self_ = std::make_shared<TweenIntValue*>(this);

    Q_DISABLE_COPY_MOVE(TweenIntValue)
};
