#pragma once

#include <QQuickPaintedItem>

/// A painted item with two pixels to the canvas unit, like the pictures, so it stays sharp on a scaled stage.
class CrispItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit CrispItem(QQuickItem* parent = nullptr);

protected:
    static constexpr int pixelsPerUnit = 2;

    void geometryChange(const QRectF& now, const QRectF& before) override;
};
