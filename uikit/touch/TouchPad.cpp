/*
 * Turns the mouse events of one finger into messages for the targets below the pad. `SetTouch`
 * moves the touch, collects the new hits and hands back the old ones, and comparing the two lists
 * tells who was entered, left or stayed under. `state_` goes from Idle to Down at the press, to
 * Dragging once the finger has moved far enough, and back to Idle when the touch ends or is taken
 * away.
 */
#include "uikit/touch/TouchPad.h"

#include <QGuiApplication>
#include <QStyleHints>

namespace {

using Target = TouchPadMessageTarget;
using Targets = QList<QPointer<Target>>;

/// Collects in drawing order, putting each hit in front, so that the topmost ends up first.
void collectHits(const QQuickItem& parent, QPointF scenePoint, Targets& hits) {
    // A multimap keeps equal keys in insertion order, so siblings with the same z stay in their
    // drawing order.
    std::multimap<double, QQuickItem*> children;
    for (QQuickItem* child : parent.childItems())
        children.emplace(child->z(), child);
    for (const auto& [z, child] : children) {
        // Skips the whole subtree, not just this item.
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (auto* target = qobject_cast<Target*>(child);
            target && target->contains(target->mapFromScene(scenePoint)))
            hits.prepend(target);
        // Searched even if the child itself was missed, as its children may lie outside its
        // bounds.
        collectHits(*child, scenePoint, hits);
    }
}

Targets without(Targets targets, const Targets& others) {
    targets.removeIf([&](const auto& target) { return others.contains(target); });
    return targets;
}

} // namespace

TouchPad::TouchPad() {
    Instance = this;
    setAcceptedMouseButtons(Qt::LeftButton);
}

void TouchPad::SetTouchActivity(bool active) {
    active_ = active;
    if (!active)
        mouseUngrabEvent();
}

void TouchPad::mousePressEvent(QMouseEvent* event) {
    if (!active_ || IsTouched())
        return;
    state_ = State::Down;
    // Setting `wPos` first makes the delta in `SetTouch` zero, so a new touch starts without a
    // drag direction.
    touch_ = {.wPos = event->position()};
    SetTouch(event->position());
    touch_.firstSelected = touch_.hits.value(0);
    send(&Target::PointerDownEvent, touch_.hits);
    emit ScreenPointerDownEvent(touch_);
}

void TouchPad::mouseMoveEvent(QMouseEvent* event) {
    // Until the drag begins `wPos` stays at the press point, so small moves add up towards the
    // threshold.
    const double moved = (event->position() - touch_.wPos).manhattanLength();
    if (!IsTouched() || (state_ == State::Down && moved < QGuiApplication::styleHints()->startDragDistance()))
        return;
    const Targets hitList = SetTouch(event->position());
    // Leaving the pad ends the touch, and later events of the same press find the state Idle.
    if (!contains(event->position()))
        return endTouch(hitList);

    if (std::exchange(state_, State::Dragging) == State::Down) {
        send(&Target::DragBeginEvent, hitList);
    } else {
        // If the hits change from A, B to B, C, then A gets the exit, B the drag and C the enter.
        const Targets left = without(hitList, touch_.hits);
        send(&Target::DragExitEvent, left);
        send(&Target::DragEvent, without(hitList, left));
        send(&Target::DragEnterEvent, without(touch_.hits, hitList));
    }
    emit ScreenDragEvent(touch_);
}

void TouchPad::mouseReleaseEvent(QMouseEvent* event) {
    if (!IsTouched())
        return;
    endTouch(SetTouch(event->position()));
    emit ScreenPointerUpEvent(touch_);
}

// A touch that is taken away never comes up: it leaves its targets, which is not a click.
void TouchPad::mouseUngrabEvent() {
    // State and hits are reset before sending, so handlers see an idle pad. After a normal release
    // the state is Idle already and nothing is sent.
    if (std::exchange(state_, State::Idle) != State::Idle)
        send(&Target::DragExitEvent, std::exchange(touch_.hits, {}));
}

Targets TouchPad::SetTouch(QPointF position) {
    const QPointF delta = touch_.touchDeltaPosRaw = position - touch_.wPos;
    if (!delta.isNull()) {
        touch_.lastDragDir = delta;
        // A delta of (3, -7) gives (0, -7); a tie goes to the vertical axis.
        touch_.priorityAxe =
            std::abs(delta.x()) > std::abs(delta.y()) ? QPointF(delta.x(), 0) : QPointF(0, delta.y());
    }
    touch_.wPos = position;
    touch_.touchPos = mapToScene(position);

    Targets hits;
    collectHits(*this, touch_.touchPos, hits);
    return std::exchange(touch_.hits, onlyTopCollider ? hits.mid(0, 1) : hits);
}

void TouchPad::endTouch(const Targets& hitList) {
    state_ = State::Idle;
    // Old and new targets hear the up once each, but only those now under the finger get the drop.
    send(&Target::PointerUpEvent, hitList + without(touch_.hits, hitList));
    send(&Target::DragDropEvent, touch_.hits);
}

// The list is taken by value because a handler may change the current hits, and the null check
// skips targets destroyed on the way.
void TouchPad::send(Message message, Targets targets) {
    for (const auto& target : targets) {
        if (target)
            emit(target->*message)(touch_);
    }
}
