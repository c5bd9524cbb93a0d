/*
 * Multiplies the scale of the nearest ancestor named `canvasName` by the window's ratio, so a
 * scale of 1.5 at ratio 2 gives 3. The owner must forward its item changes, because they make
 * `followCanvas` look for the canvas again.
 */
#include "uikit/controls/StageDensity.h"

#include <QQuickWindow>

StageDensity::StageDensity(QQuickItem* item, std::function<void()> changed)
    : item_(item), changed_(std::move(changed)) {}

StageDensity::~StageDensity() {
    // The connection's context is the item, which may outlive this object, while its lambda holds
    // `this`.
    QObject::disconnect(zoomed_);
}

qreal StageDensity::value() const {
    const qreal zoom = canvas_ ? canvas_->scale() : 1;
    const qreal ratio = item_->window() ? item_->window()->effectiveDevicePixelRatio() : 1;
    // A canvas scaled to zero counts as unzoomed.
    return zoom > 0 ? zoom * ratio : ratio;
}

void StageDensity::itemChange(QQuickItem::ItemChange change) {
    switch (change) {
    case QQuickItem::ItemSceneChange:
    case QQuickItem::ItemParentHasChanged: followCanvas(); break;
    case QQuickItem::ItemDevicePixelRatioHasChanged: changed_(); break;
    default: break;
    }
}

void StageDensity::followCanvas() {
    QQuickItem* found = nullptr;
    for (QQuickItem* around = item_->parentItem(); around && !found; around = around->parentItem()) {
        if (around->objectName() == canvasName)
            found = around;
    }
    if (found == canvas_)
        return;
    QObject::disconnect(zoomed_);
    canvas_ = found;
    if (found)
        zoomed_ = QObject::connect(found, &QQuickItem::scaleChanged, item_, [this] { changed_(); });
    changed_();
}
