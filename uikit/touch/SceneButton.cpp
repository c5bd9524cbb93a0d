/*
 * Turns the pad's events into clicks. `pDown` follows the finger and `pressed_` holds the toggle,
 * and bindings derive the look from both. A fixed button toggles at pointer down already, so a
 * press that ends without a click has to be undone by `abandon`.
 */
#include "uikit/touch/SceneButton.h"

SceneButton::SceneButton() {
    down.setBinding([this] { return pDown || pressed_; });
    sprite.setBinding(
        [this] { return down && !pressedSprite.value().isEmpty() ? *pressedSprite : *normalSprite; });

    connect(this, &SceneButton::PointerDownEvent, this, &SceneButton::pointerDown);
    connect(this, &SceneButton::PointerUpEvent, this, &SceneButton::pointerUp);
    connect(this, &SceneButton::DragBeginEvent, this, &SceneButton::dragged);
    connect(this, &SceneButton::DragExitEvent, this, &SceneButton::abandon);
}

void SceneButton::pointerDown() {
    if (!interactable)
        return;
    pDown = true;
    if (canFixed)
        pressed_ = !pressed_;
}

void SceneButton::pointerUp() {
    // An up can arrive without a down, when a drag that began elsewhere ends here.
    if (!interactable || !pDown)
        return abandon();
    // The state is settled before the click goes out, so handlers read the final `Pressed()`.
    pDown = false;
    if (!canFixed)
        pressed_ = false;
    emit clickEvent();
    if (clickEventAction)
        clickEventAction(this);
}

void SceneButton::dragged(const TouchPadEventArgs& touch) {
    // The pad's first drag message replaces the exit message, so a finger that has already left
    // must be noticed here.
    if (!touch.hits.contains(this))
        abandon();
}

// A press that will not become a click must not leave the button down or toggled.
void SceneButton::abandon() {
    if (pDown && canFixed)
        pressed_ = !pressed_;
    pDown = false;
}
