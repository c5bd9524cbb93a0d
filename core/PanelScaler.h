#pragma once

#include "engine/Task.h"

#include <QEasingCurve>
#include <QQuickItem>

/// Scales one panel open and shut. It lives with the panel and remembers its resting scale, so an
/// animation that interrupts another still ends at full size.
class PanelScaler : public QObject {
    Q_OBJECT

public:
    static PanelScaler& of(QQuickItem* panel);

    void open(Seconds time, Seconds wait = 0s) { moving_ = grow(time, wait); }
    /// Shrinks the panel, then hides `hidden` and restores the scale.
    void close(Seconds time, QQuickItem* hidden) { moving_ = shrink(time, hidden); }
    /// Whether the panel is still on its way open or shut.
    bool moving() const { return moving_.running(); }

private:
    explicit PanelScaler(QQuickItem* panel) : QObject(panel), panel_(panel), restingScale_(panel->scale()) {}

    Task<> grow(Seconds time, Seconds wait);
    Task<> shrink(Seconds time, QPointer<QQuickItem> hidden);

    QQuickItem* panel_;
    double restingScale_;
    Routine moving_;
};
