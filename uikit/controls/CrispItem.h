#pragma once

#include <QPointer>
#include <QQuickPaintedItem>

/// A painted item that paints at the screen's real density, the stage's zoom times the window's device
/// ratio, so it stays sharp on a scaled stage and costs no more pixels than the screen shows. It repaints
/// when the density changes and paints nothing while hidden.
class CrispItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS

public:
    explicit CrispItem(QQuickItem* parent = nullptr);

    /// The name of the stage's canvas, the item whose scale is the stage's zoom.
    static constexpr QLatin1StringView canvasName{"stageCanvas"};

    /// Device pixels per canvas unit.
    qreal density() const;

    /// The stage's canvas that holds `item`, if any.
    static QQuickItem* canvasOf(const QQuickItem* item);
    /// Device pixels per canvas unit of an item on that canvas.
    static qreal densityOf(const QQuickItem* item, const QQuickItem* canvas);

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;
    void itemChange(ItemChange change, const ItemChangeData& value) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    void followCanvas();
    void resize();

    QPointer<QQuickItem> canvas_;
    QMetaObject::Connection zoomed_;
    // Set when an update came while the item was hidden, so that showing it paints.
    bool stale_ = false;
};
