#pragma once

#include "engine/Behaviour.h"

#include <QMatrix4x4>
#include <QPointF>
#include <QVector3D>

/// The perspective camera of the 3D table. It looks down on the felt, or glides over to the wheel while
/// the ball runs, and turns points of the table into points of the view and back.
///
/// The table's coordinates are those of the felt (see FeltLayout.h): x along the table, y towards the
/// player, and a height above the cloth. A flat layer of QML items at some height is drawn through
/// `plane(height)`, which is `felt` moved up along the item's z; a tap is found on the felt through
/// `feltPoint`.
class CameraController : public Behaviour {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The roulette table makes its own camera")

    /// The size of the view, in canvas units; empty until the view has been laid out, so that nothing is
    /// decoded for a size that the screen does not have. The camera draws for a 20:9 view until then.
    EDITED(QSizeF, viewSize, QSizeF())
    /// 0 over the felt, 1 over the wheel.
    SHOWN(double, glide)
    /// The felt's own layer, at the height of the cloth.
    SHOWN(QMatrix4x4, felt)

public:
    CameraController();

    /// Items laid out in felt units at this height above the cloth.
    Q_INVOKABLE QMatrix4x4 plane(double height) const;
    /// The point of the view where a point of the table appears.
    Q_INVOKABLE QPointF project(double x, double y, double height = 0) const;
    /// How large something at that point appears, against its size in felt units.
    Q_INVOKABLE double scaleAt(double x, double y, double height = 0) const;
    /// The same through a given `felt`, which a QML binding passes so that it follows the camera.
    Q_INVOKABLE QPointF projectOn(const QMatrix4x4& cloth, double x, double y, double height = 0) const;
    Q_INVOKABLE double scaleOn(const QMatrix4x4& cloth, double x, double y, double height = 0) const;
    /// The most that the view enlarges any shown part of this rectangle of a layer at that height, over
    /// the felt, over the wheel or on the way between: what a picture drawn there needs of its pixels.
    Q_INVOKABLE double largestScale(const QRectF& area, double height = 0) const;
    /// The point of the cloth under a point of the view.
    QPointF feltPoint(QPointF view) const;

    /// Glide to the wheel in 1 s; and back, after 0.45 s.
    void GoToTarget();
    void GoToOrigin();

private:
    /// Table coordinates to clip space.
    QMatrix4x4 viewProjection() const;
    QMatrix4x4 cloth() const;
    /// The view's size, or a 20:9 one before the view gives its own.
    QSizeF shownSize() const;
    static QMatrix4x4 projectionAt(double share, QSizeF size);
    static QMatrix4x4 clothThrough(const QMatrix4x4& projection, QSizeF size);
    Task<> glideTo(double to, Seconds wait);

    QProperty<QMatrix4x4> projection_;
    Routine gliding_;
};
