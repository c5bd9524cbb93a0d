#pragma once

#include "uikit/touch/TouchPadMessageTarget.h"

/// Follows one finger over the `TouchPadMessageTarget`s among its descendants. Controls in front of it take
/// their own touches, and Qt turns only the first finger into the mouse events that it listens to.
class TouchPad : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    EDITED(bool, onlyTopCollider, false)

    static inline QPointer<TouchPad> Instance;

    TouchPad();

    void SetTouchActivity(bool active);
    bool IsActive() const { return active_; }
    bool IsTouched() const { return state_ != State::Idle; }
    QPointF ScreenTouchPos() const { return touch_.touchPos; }

signals:
    void ScreenPointerDownEvent(const TouchPadEventArgs& touch);
    void ScreenDragEvent(const TouchPadEventArgs& touch);
    void ScreenPointerUpEvent(const TouchPadEventArgs& touch);

private:
    enum class State { Idle, Down, Dragging };
    using Targets = QList<QPointer<TouchPadMessageTarget>>;
    using Message = void (TouchPadMessageTarget::*)(const TouchPadEventArgs&);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;

    /// Moves the touch and gives the targets that were under it before.
    Targets SetTouch(QPointF position);
    void endTouch(const Targets& hitList);
    void send(Message message, Targets targets);

    bool active_ = true;
    State state_ = State::Idle;
    TouchPadEventArgs touch_;
};
