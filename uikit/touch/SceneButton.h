#pragma once

#include "uikit/touch/TouchPadMessageTarget.h"

/// A button on the `TouchPad`. It draws nothing itself: put a `Picture { name: parent.sprite }` in it.
class SceneButton : public TouchPadMessageTarget {
    Q_OBJECT
    QML_ELEMENT
    EDITED(QString, normalSprite)
    EDITED(QString, pressedSprite)
    /// Whether a click toggles the pressed state and holds it.
    EDITED(bool, canFixed, false)
    EDITED(bool, interactable, true)
    /// Whether it looks pressed now, and the sprite to show for that.
    SHOWN(bool, down, false)
    SHOWN(QString, sprite)

    SceneButton();

    bool Pressed() const { return pressed_; }
    void SetPressed() { pressed_ = true; }
    void Release() { pressed_ = false; }

    std::function<void(SceneButton*)> clickEventAction;

signals:
    void clickEvent();

private:
    void pointerDown();
    void pointerUp();
    void dragged(const TouchPadEventArgs& touch);
    void abandon();

    QProperty<bool> pDown{false}, pressed_{false};
};
