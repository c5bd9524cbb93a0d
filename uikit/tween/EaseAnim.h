#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace Ease {
Q_NAMESPACE
QML_NAMED_ELEMENT(EaseAnim)

/// The kit's ease curves. Settings store these numbers, so the order is fixed.
// clang-format off
enum class EaseAnim {
    EaseLinear,
    EaseInSine,    EaseOutSine,    EaseInOutSine,
    EaseInQuad,    EaseOutQuad,    EaseInOutQuad,
    EaseInCubic,   EaseOutCubic,   EaseInOutCubic,
    EaseInQuart,   EaseOutQuart,   EaseInOutQuart,
    EaseInQuint,   EaseOutQuint,   EaseInOutQuint,
    EaseInExpo,    EaseOutExpo,    EaseInOutExpo,
    EaseInCirc,    EaseOutCirc,    EaseInOutCirc,
    EaseInBack,    EaseOutBack,    EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
    EaseInBounce,  EaseOutBounce,  EaseInOutBounce,
};
// clang-format on
Q_ENUM_NS(EaseAnim)

} // namespace Ease

using Ease::EaseAnim;

/// The share of the distance covered at the share `u` of the time. An unknown curve is linear.
double EaseFunc(EaseAnim ease, double u);
