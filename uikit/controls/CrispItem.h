#pragma once

#include "uikit/controls/StageDensity.h"

#include <QQuickPaintedItem>

/// A painted item that paints at the screen's real density, the stage's zoom times the window's device
/// ratio, so it stays sharp on a scaled stage and costs no more pixels than the screen shows. It repaints
/// when the density changes and paints nothing while hidden.
class CrispItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit CrispItem(QQuickItem* parent = nullptr);

    /// Device pixels per canvas unit.
    qreal density() const { return density_.value(); }

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void resize();

    StageDensity density_{this, [this] { resize(); }};
    // Set when an update came while the item was hidden, so that showing it paints.
    bool stale_ = false;
};
