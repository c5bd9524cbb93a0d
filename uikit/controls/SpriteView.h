#pragma once

#include "uikit/controls/CrispItem.h"

#include <QImage>

/// Shows a QImage, such as a downloaded picture: whole, or with `crop` filling the item. Turn `smooth` off
/// for a QR code.
class SpriteView : public CrispItem {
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
    bool empty() const { return image_.isNull(); }

    void paint(QPainter* painter) override;

signals:
    void imageChanged();
    void lookChanged();

private:
    // A picture's natural size, like the pack's pictures: two pixels to the canvas unit.
    static constexpr int imagePixelsPerUnit = 2;

    QImage image_;
    qreal radius_ = 0;
    bool crop_ = false;
};
