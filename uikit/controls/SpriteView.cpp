#include "uikit/controls/SpriteView.h"

#include "core/PictureFile.h"
#include "engine/Log.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

namespace {

QRectF centredIn(const QRectF& bounds, const QSizeF& size) {
    QRectF rect({}, size);
    rect.moveCenter(bounds.center());
    return rect;
}

bool isFile(const QVariant& value) {
    return value.metaType() == QMetaType::fromType<PictureFile>();
}

} // namespace

SpriteView::SpriteView(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
    connect(this, &SpriteView::lookChanged, this, &SpriteView::redraw);
}

void SpriteView::setImage(const QVariant& value) {
    const bool file = isFile(value);
    const PictureFile picture = file ? value.value<PictureFile>() : PictureFile();
    const QImage image = file ? QImage() : value.value<QImage>();
    const qint64 key = file ? picture.key() : image.cacheKey();
    // Two empty values are the same picture, whatever their kind.
    if (key == key_ || (Pictures::isEmpty(value) && empty()))
        return;
    image_ = file ? QVariant::fromValue(picture) : QVariant::fromValue(image);
    key_ = key;
    natural_ = file ? picture.size() : image.size();
    setImplicitSize(qreal(natural_.width()) / imagePixelsPerUnit,
                    qreal(natural_.height()) / imagePixelsPerUnit);
    emit imageChanged();
    redraw();
}

bool SpriteView::empty() const {
    return natural_.isEmpty();
}

void SpriteView::redraw() {
    stale_ = true;
    update();
}

void SpriteView::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() != before.size())
        redraw();
}

void SpriteView::itemChange(ItemChange change, const ItemChangeData& value) {
    QQuickItem::itemChange(change, value);
    density_.itemChange(change);
    // Hidden, the view lets its texture go; shown again, it makes it from the picture.
    if (change == ItemVisibleHasChanged)
        update();
}

void SpriteView::releaseResources() {
    // The scene graph frees the node, and its texture, itself.
    stale_ = true;
}

QImage SpriteView::render(QSize pixels) const {
    if (empty())
        return {};
    const QRectF bounds({}, pixels);
    const QSizeF size = natural_;
    const QRectF target = crop_ ? bounds : centredIn(bounds, size.scaled(pixels, Qt::KeepAspectRatio));
    const QRectF source = centredIn(QRectF({}, size), target.size().scaled(size, Qt::KeepAspectRatio));
    const QSize shown = target.size().toSize();
    const Qt::TransformationMode mode = smooth() ? Qt::SmoothTransformation : Qt::FastTransformation;
    // A file is decoded once, only the part that shows and at the pixels shown of it.
    const QImage part =
        isFile(image_)
            ? image_.value<PictureFile>().decode(source, shown, mode)
            : image_.value<QImage>().copy(source.toRect()).scaled(shown, Qt::IgnoreAspectRatio, mode);
    if (part.isNull() || shown.isEmpty()) {
        // Only a file's header is read when it comes, so a file whose pixels are broken is found here.
        if (!shown.isEmpty() && std::exchange(brokenKey_, key_) != key_)
            Log::warning("A picture from the server could not be decoded; it is left blank");
        return {};
    }

    QImage drawn(shown, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    // Scaling first keeps a large photo from shimmering; a brush gives smooth corners where a clip would not.
    QBrush brush(part);
    QPainter painter(&drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    const qreal corner = radius_ * density();
    painter.drawRoundedRect(QRectF({}, drawn.size()), corner, corner);
    return drawn;
}

QSGNode* SpriteView::updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) {
    (void)data;
    auto* node = static_cast<QSGImageNode*>(old);
    const qreal pixelsPerUnit = density();
    const QSize pixels = (size() * pixelsPerUnit).toSize();
    if (!isVisible() || empty() || pixels.isEmpty()) {
        // A closed pop-up's pictures hold nothing until they are shown again.
        delete node;
        drawnPixels_ = {};
        stale_ = true;
        return nullptr;
    }
    if (node && !stale_)
        return node;

    // The decoded picture and the drawn copy live only until the texture is made.
    const QImage drawn = render(pixels);
    if (drawn.isNull()) {
        delete node;
        drawnPixels_ = {};
        return nullptr;
    }
    // A new node for each new texture, so that the old texture goes with the old node.
    delete node;
    node = window()->createImageNode();
    node->setOwnsTexture(true);
    node->setTexture(window()->createTextureFromImage(drawn));
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    // The drawn copy has the target's shape; without `crop` it lies centred in the item.
    const QSizeF shown = QSizeF(drawn.size()) / pixelsPerUnit;
    node->setRect(centredIn(boundingRect(), shown));
    drawnPixels_ = drawn.size();
    stale_ = false;
    return node;
}
