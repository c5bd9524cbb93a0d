/*
 * Turns progress over game time into positions, scales and angles of items. Every tween runs
 * through value, which calls a step function on each frame and once more at the end. The steps
 * look at the item each time, since it can die between frames.
 */
#include "engine/Tween.h"

#include <QPainterPath>

#include <cmath>

namespace tween {

namespace {

template <class T>
Task<> change(Item item, T (QQuickItem::*get)() const, auto set, T to, Seconds time, QEasingCurve easing) {
    const T from = item ? std::invoke(get, *item) : to;
    co_await value(time, easing, [&](double progress) {
        // From 10 to 30, progress 0.25 gives 10 * 0.75 + 30 * 0.25 = 15. An easing that overshoots
        // 1 carries the item past `to` for a while.
        if (item)
            std::invoke(set, *item, from * (1 - progress) + to * progress);
    });
}

} // namespace

Task<> value(Seconds time, QEasingCurve easing, std::function<void(double)> step) {
    if (time > 0s) {
        // The listener holds its own copy of `step`, which may stop this very routine.
        const auto frames = Clock::game().everyFrame([=, run = Seconds()](Seconds frame) mutable {
            run += frame;
            step(easing.valueForProgress(run / time));
        });
        // This timer ends the tween, not the count of frames, so a slow frame rate does not
        // lengthen it.
        co_await delay(time);
    }
    // With no time to spend this is the only call, and the item goes straight to its end.
    step(1);
}

Task<> move(Item item, QPointF to, Seconds time, QEasingCurve easing) {
    return change(item, &QQuickItem::position, &QQuickItem::setPosition, to, time, easing);
}

Task<> scale(Item item, double to, Seconds time, QEasingCurve easing) {
    return change(item, &QQuickItem::scale, &QQuickItem::setScale, to, time, easing);
}

Task<> rotate(Item item, double to, Seconds time, QEasingCurve easing) {
    return change(item, &QQuickItem::rotation, &QQuickItem::setRotation, to, time, easing);
}

Task<> jump(Item item, QPointF to, double height, int jumps, Seconds time) {
    const QPointF from = item ? item->position() : to;
    co_await value(time, QEasingCurve::Linear, [&](double progress) {
        // With 2 jumps, progress 0.25 gives an arc of 0.5 and a lift of 4 * height * 0.25, the
        // full height; at progress 0.5 the arc is 0 and the item is back on the line. The lift is
        // subtracted because y grows downwards.
        const double arc = std::fmod(progress * jumps, 1);
        if (item)
            item->setPosition(from * (1 - progress) + to * progress -
                              QPointF(0, 4 * height * arc * (1 - arc)));
    });
}

Task<> path(Item item, QList<QPointF> points, Seconds time, QEasingCurve easing) {
    QPainterPath route(item ? item->position() : QPointF());
    for (const QPointF point : points)
        route.lineTo(point);
    co_await value(time, easing, [&](double progress) {
        // An easing may overshoot, while pointAtPercent takes only 0 to 1. Without points the
        // route is empty and the item stays put.
        if (item && !route.isEmpty())
            item->setPosition(route.pointAtPercent(std::clamp(progress, 0.0, 1.0)));
    });
}

} // namespace tween
