#include "uikit/controls/SpriteView.h"

#include <QPainter>

namespace {

QRectF centredIn(const QRectF& bounds, const QSizeF& size) {
    QRectF rect({}, size);
    rect.moveCenter(bounds.center());
    return rect;
}

} // namespace

SpriteView::SpriteView(QQuickItem* parent) : CrispItem(parent) {
    connect(this, &SpriteView::lookChanged, this, [this] { update(); });
}

void SpriteView::setImage(const QVariant& value) {
    const auto image = value.value<QImage>();
    if (image.cacheKey() == image_.cacheKey())
        return;
    image_ = image;
    setImplicitSize(qreal(image.width()) / imagePixelsPerUnit, qreal(image.height()) / imagePixelsPerUnit);
    emit imageChanged();
    update();
}

void SpriteView::paint(QPainter* painter) {
    if (empty() || size().isEmpty())
        return;
    const QRectF bounds({}, size());
    const QSizeF whole = image_.size();
    const QRectF target = crop_ ? bounds : centredIn(bounds, whole.scaled(size(), Qt::KeepAspectRatio));
    const QRectF source = centredIn(image_.rect(), target.size().scaled(whole, Qt::KeepAspectRatio));

    // A brush gives smooth corners where a clip would not; scaling first keeps a large photo from shimmering.
    const qreal pixels = density();
    QBrush brush(image_.copy(source.toRect())
                     .scaled((target.size() * pixels).toSize(), Qt::IgnoreAspectRatio,
                             smooth() ? Qt::SmoothTransformation : Qt::FastTransformation));
    brush.setTransform(QTransform::fromTranslate(target.x(), target.y()).scale(1.0 / pixels, 1.0 / pixels));
    painter->setPen(Qt::NoPen);
    painter->setBrush(brush);
    painter->drawRoundedRect(target, radius_, radius_);
}
