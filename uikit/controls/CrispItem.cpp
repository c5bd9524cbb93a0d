#include "uikit/controls/CrispItem.h"

#include <QQuickWindow>

CrispItem::CrispItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

qreal CrispItem::density() const {
    return densityOf(this, canvas_);
}

QQuickItem* CrispItem::canvasOf(const QQuickItem* item) {
    for (QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
        if (around->objectName() == canvasName)
            return around;
    }
    return nullptr;
}

qreal CrispItem::densityOf(const QQuickItem* item, const QQuickItem* canvas) {
    const qreal zoom = canvas ? canvas->scale() : 1;
    const qreal ratio = item->window() ? item->window()->effectiveDevicePixelRatio() : 1;
    return zoom > 0 ? zoom * ratio : ratio;
}

void CrispItem::followCanvas() {
    QQuickItem* found = canvasOf(this);
    if (found == canvas_)
        return;
    disconnect(zoomed_);
    canvas_ = found;
    if (found)
        zoomed_ = connect(found, &QQuickItem::scaleChanged, this, &CrispItem::resize);
    resize();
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
    switch (change) {
    case ItemSceneChange:
    case ItemParentHasChanged: followCanvas(); break;
    case ItemDevicePixelRatioHasChanged: resize(); break;
    case ItemVisibleHasChanged:
        if (value.boolValue && stale_)
            update();
        break;
    default: break;
    }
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
