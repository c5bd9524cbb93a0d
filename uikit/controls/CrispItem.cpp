#include "uikit/controls/CrispItem.h"

#include <QQuickWindow>

CrispItem::CrispItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void CrispItem::resize() {
    // Qt multiplies the texture's size by the window's device ratio.
    const qreal ratio = window() ? window()->effectiveDevicePixelRatio() : 1;
    const QSize texture = (size() * density() / ratio).toSize();
    if (texture == textureSize())
        return;
    setTextureSize(texture);
    update();
}

void CrispItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    if (now.size() != before.size())
        resize();
}

void CrispItem::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickPaintedItem::itemChange(change, value);
    density_.itemChange(change);
    if (change == ItemVisibleHasChanged && value.boolValue && stale_)
        update();
}

QSGNode* CrispItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    // A closed pop-up's items wait with their painting, and their memory, until they are shown.
    if (!isVisible()) {
        stale_ = true;
        return old;
    }
    stale_ = false;
    return QQuickPaintedItem::updatePaintNode(old, data);
}
