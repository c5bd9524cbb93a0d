/*
 * Counts a shown whole number towards its target with one tween from 0 to 1, passing each step on
 * through show().
 */
#include "uikit/tween/TweenIntValue.h"

#include "uikit/helpers/MathTs.h"
#include "uikit/tween/SimpleTween.h"

TweenIntValue::TweenIntValue(QObject* g, int value, Seconds minTweenTime, Seconds maxTweenTime,
                             bool onlyPositive, std::function<void(int)> onUpdate)
    : g(g),
      value(value),
      minTweenTime(std::max<Seconds>(std::min(minTweenTime, maxTweenTime), 0s)),
      maxTweenTime(std::max<Seconds>(maxTweenTime, 0s)),
      onlyPositive(onlyPositive),
      onUpdate(std::move(onUpdate)) {}

void TweenIntValue::Tween(int newValue, int valuePerSecond) {
    // Cancelling first keeps two counts from reporting in turn; the new one starts from the number
    // last shown.
    SimpleTween::Cancel(tweenId, false);
    if (onlyPositive && newValue <= value)
        return show(newValue);

    // From 100 to 400 at 100 a second gives 3s, then clamped between limits that the constructor
    // put in order, as std::clamp requires.
    const Seconds time(std::abs(static_cast<double>(newValue) - value) / std::max(valuePerSecond, 1));
    tweenId = SimpleTween::Value(g, 0, 1, std::clamp(time, minTweenTime, maxTweenTime))
                  .SetOnUpdate([self = std::weak_ptr(self_), old = value, newValue](float t) {
                      if (const auto count = self.lock())
                          (*count)->show(MathTs::Lerp(old, newValue, t));
                  })
                  .ID;
}

void TweenIntValue::show(int shown) {
    value = shown;
    if (onUpdate)
        onUpdate(value);
}
