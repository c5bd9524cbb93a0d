#pragma once

#include "engine/Task.h"

#include <QEasingCurve>
#include <QPointer>
#include <QQuickItem>

/// Awaitable tweens on the game clock, for movement that a manager must time. A sequence is a coroutine that
/// awaits one after another, and `together` runs several at once:
///
///     co_await together(tween::move(card, seat, 0.3s), tween::rotate(card, 180, 0.3s));
///
/// Each starts from where the item is when it is awaited. If the item dies meanwhile, the tween still takes
/// its time, so what follows stays on schedule. Positions are in the coordinates of the item's parent.
namespace tween {

using Item = QPointer<QQuickItem>;
constexpr auto defaultEasing = QEasingCurve::OutQuad;

/// Calls `step` on each frame with the eased progress; the last call has exactly 1, exactly at `time`.
Task<> value(Seconds time, QEasingCurve easing, std::function<void(double)> step);

Task<> move(Item item, QPointF to, Seconds time, QEasingCurve easing = defaultEasing);
Task<> scale(Item item, double to, Seconds time, QEasingCurve easing = defaultEasing);
/// Clockwise, in degrees; 720 is two full turns.
Task<> rotate(Item item, double to, Seconds time, QEasingCurve easing = defaultEasing);
/// Moves in `jumps` arcs that rise `height` above the straight line.
Task<> jump(Item item, QPointF to, double height, int jumps, Seconds time);
/// Moves along straight lines through the points, with the easing spread over the whole length.
Task<> path(Item item, QList<QPointF> points, Seconds time, QEasingCurve easing = QEasingCurve::Linear);

} // namespace tween
