#include "uikit/controls/CrispItem.h"

#include <QGuiApplication>

CrispItem::CrispItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

void CrispItem::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickPaintedItem::geometryChange(now, before);
    if (now.size() == before.size())
        return;
    // Qt multiplies the texture's size by the screen's density.
    setTextureSize((now.size() * pixelsPerUnit / qGuiApp->devicePixelRatio()).toSize());
    update();
}
