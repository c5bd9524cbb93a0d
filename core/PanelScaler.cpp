/*
 * Grows a panel from nothing to its resting scale or shrinks it away, using one scaler kept as the
 * panel's direct child.
 */
#include "core/PanelScaler.h"

#include "engine/Tween.h"

PanelScaler& PanelScaler::of(QQuickItem* panel) {
    auto* scaler = panel->findChild<PanelScaler*>({}, Qt::FindDirectChildrenOnly);
    return scaler ? *scaler : *new PanelScaler(panel);
}

Task<> PanelScaler::grow(Seconds time, Seconds wait) {
    panel_->setScale(0);
    panel_->setVisible(true);
    if (wait > 0s)
        co_await delay(wait);
    co_await tween::scale(panel_, restingScale_, time, QEasingCurve::OutBack);
}

Task<> PanelScaler::shrink(Seconds time, QPointer<QQuickItem> hidden) {
    co_await tween::scale(panel_, 0, time, QEasingCurve::InBack);
    // The item may be destroyed during the animation; the guarded pointer is then null.
    if (hidden)
        hidden->setVisible(false);
    panel_->setScale(restingScale_);
}
