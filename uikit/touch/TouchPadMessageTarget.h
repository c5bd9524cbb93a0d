#pragma once

#include "engine/Shown.h"

#include <QPointer>
#include <QQuickItem>

class TouchPadMessageTarget;

/// One touch on the `TouchPad`, as it stands.
struct TouchPadEventArgs {
    /// The first target that was hit at pointer down.
    QPointer<TouchPadMessageTarget> firstSelected;
    /// The targets under the touch, the topmost first.
    QList<QPointer<TouchPadMessageTarget>> hits;
    /// In the pad's coordinates, and in the window's.
    QPointF wPos, touchPos;
    QPointF touchDeltaPosRaw;
    /// The last movement that was not zero, and the same reduced to its dominant axis.
    QPointF lastDragDir, priorityAxe;
};

/// An item that hears from the `TouchPad`. Its collider is its own shape.
class TouchPadMessageTarget : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    /// What is carried while this target is dragged.
    EDITED(QQuickItem*, dataIcon, nullptr)

signals:
    void PointerDownEvent(const TouchPadEventArgs& touch);
    void DragBeginEvent(const TouchPadEventArgs& touch);
    void DragEnterEvent(const TouchPadEventArgs& touch);
    void DragEvent(const TouchPadEventArgs& touch);
    void DragExitEvent(const TouchPadEventArgs& touch);
    void DragDropEvent(const TouchPadEventArgs& touch);
    void PointerUpEvent(const TouchPadEventArgs& touch);
};
