#pragma once

#include "uikit/controls/StageDensity.h"

#include <QImage>
#include <QQuickItem>

/// Shows a picture from outside, a `PictureFile` or a QImage: whole, or with `crop` filling the item, with
/// round corners of `radius`. It holds no decoded copy: when it is drawn it decodes the picture at the
/// screen's real density, makes the texture and lets the pixels go, and a hidden view lets its texture go
/// too, to make it again from the picture when it is shown. Turn `smooth` off for a QR code.
class SpriteView : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // A variant, because QML has no name for QImage.
    Q_PROPERTY(QVariant image READ image WRITE setImage NOTIFY imageChanged)
    Q_PROPERTY(bool empty READ empty NOTIFY imageChanged)
    Q_PROPERTY(qreal radius MEMBER radius_ NOTIFY lookChanged)
    Q_PROPERTY(bool crop MEMBER crop_ NOTIFY lookChanged)

public:
    explicit SpriteView(QQuickItem* parent = nullptr);

    QVariant image() const { return image_; }
    void setImage(const QVariant& value);
    bool empty() const;
    /// The pixels of the texture that the view holds now; none while it is hidden or empty.
    QSize drawnPixels() const { return drawnPixels_; }

    /// Device pixels per canvas unit where the view is.
    qreal density() const { return density_.value(); }

signals:
    void imageChanged();
    void lookChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    void releaseResources() override;

private:
    // A picture's natural size, like the pack's pictures: two pixels to the canvas unit.
    static constexpr int imagePixelsPerUnit = 2;

    void redraw();
    /// The picture as it is drawn: cut, scaled to `pixels` of the screen and rounded.
    QImage render(QSize pixels) const;

    QVariant image_;
    qint64 key_ = 0;
    // The last picture that could not be decoded, so that it is logged once.
    mutable qint64 brokenKey_ = 0;
    QSize natural_;
    qreal radius_ = 0;
    bool crop_ = false;
    // The texture of the node no longer shows what the view should.
    bool stale_ = true;
    QSize drawnPixels_;
    StageDensity density_{this, [this] { redraw(); }};
};
