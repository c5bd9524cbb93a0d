#include "games/roulette/CameraController.h"

#include "engine/Tween.h"

#include <QEasingCurve>
#include <QtMath>

#include <algorithm>
#include <cmath>

namespace {

struct Pose {
    QVector3D eye, target;
    float fieldOfView;
};

// Felt units; the wheel stands beyond the zeros.
constexpr Pose overFelt{{500, 900, 1000}, {500, 0, 165}, 38};
constexpr Pose overWheel{{-250, 700, 620}, {-250, 0, 30}, 36};
constexpr Seconds glideTime = 1s;
/// The poses are framed for 20:9; a narrower screen widens the view so that the same table fits across.
constexpr double framedAspect = 1600.0 / 720.0;
constexpr Seconds returnWait = 450ms;

QVector3D mix(QVector3D from, QVector3D to, float share) {
    return from + (to - from) * share;
}

} // namespace

CameraController::CameraController() {
    projection_.setBinding([this] { return projectionAt(glide.value(), shownSize()); });
    felt.setBinding([this] { return cloth(); });
}

QMatrix4x4 CameraController::projectionAt(double share, QSizeF size) {
    const double aspect = size.width() / size.height();
    double fieldOfView = overFelt.fieldOfView + (overWheel.fieldOfView - overFelt.fieldOfView) * share;
    if (aspect < framedAspect)
        fieldOfView = qRadiansToDegrees(
            2 * std::atan(std::tan(qDegreesToRadians(fieldOfView) / 2) * framedAspect / aspect));
    QMatrix4x4 camera;
    camera.perspective(static_cast<float>(fieldOfView), static_cast<float>(aspect), 10, 10000);
    const auto part = static_cast<float>(share);
    camera.lookAt(mix(overFelt.eye, overWheel.eye, part), mix(overFelt.target, overWheel.target, part),
                  {0, 1, 0});
    return camera;
}

QMatrix4x4 CameraController::viewProjection() const {
    return projection_;
}

QMatrix4x4 CameraController::plane(double height) const {
    QMatrix4x4 lifted = felt;
    lifted.translate(0, 0, static_cast<float>(height));
    return lifted;
}

QSizeF CameraController::shownSize() const {
    const QSizeF size = viewSize;
    return size.isEmpty() ? QSizeF(1600, 720) : size;
}

QMatrix4x4 CameraController::cloth() const {
    return clothThrough(viewProjection(), shownSize());
}

QMatrix4x4 CameraController::clothThrough(const QMatrix4x4& projection, QSizeF size) {
    // Clip space to the view's units, with y downwards.
    QMatrix4x4 screen;
    screen.translate(static_cast<float>(size.width() / 2), static_cast<float>(size.height() / 2));
    screen.scale(static_cast<float>(size.width() / 2), static_cast<float>(-size.height() / 2), 1);
    // An item's x and y lie on the cloth, its y along the table's depth, and its z is the height above it.
    const QMatrix4x4 layer(1, 0, 0, 0, //
                           0, 0, 1, 0, //
                           0, 1, 0, 0, //
                           0, 0, 0, 1);
    QMatrix4x4 matrix = screen * projection * layer;
    // Items are drawn in their order, not by depth: what the camera's depth would clip goes.
    matrix.setRow(2, {0, 0, 0, 0});
    return matrix;
}

double CameraController::largestScale(const QRectF& area, double height) const {
    // The enlargement grows towards the camera, so its most lies on the part of the area that the view
    // still shows; a grid over the area, in the poses along the glide, finds it.
    constexpr int poses = 8;
    constexpr int cells = 24;
    const QSizeF size = shownSize();
    const QRectF shown(QPointF(), size);
    double largest = 0;
    for (int pose = 0; pose <= poses; ++pose) {
        QMatrix4x4 lifted = clothThrough(projectionAt(double(pose) / poses, size), size);
        lifted.translate(0, 0, static_cast<float>(height));
        for (int row = 0; row <= cells; ++row)
            for (int column = 0; column <= cells; ++column) {
                const QPointF point =
                    area.topLeft() + QPointF(area.width() * column / cells, area.height() * row / cells);
                const QPointF here = lifted.map(point);
                if (!shown.contains(here))
                    continue;
                largest = std::max({largest, QLineF(here, lifted.map(point + QPointF(1, 0))).length(),
                                    QLineF(here, lifted.map(point + QPointF(0, 1))).length()});
            }
    }
    return largest;
}

QPointF CameraController::project(double x, double y, double height) const {
    return projectOn(felt, x, y, height);
}

double CameraController::scaleAt(double x, double y, double height) const {
    return scaleOn(felt, x, y, height);
}

QPointF CameraController::projectOn(const QMatrix4x4& cloth, double x, double y, double height) const {
    QMatrix4x4 lifted = cloth;
    lifted.translate(0, 0, static_cast<float>(height));
    return lifted.map(QPointF(x, y));
}

double CameraController::scaleOn(const QMatrix4x4& cloth, double x, double y, double height) const {
    const QPointF here = projectOn(cloth, x, y, height);
    const QPointF beside = projectOn(cloth, x + 10, y, height);
    return QLineF(here, beside).length() / 10;
}

QPointF CameraController::feltPoint(QPointF view) const {
    bool invertible = false;
    const QTransform toView = felt.value().toTransform();
    const QTransform toFelt = toView.inverted(&invertible);
    return invertible ? toFelt.map(view) : QPointF(-1e6, -1e6);
}

void CameraController::GoToTarget() {
    gliding_ = glideTo(1, 0s);
}

void CameraController::GoToOrigin() {
    gliding_ = glideTo(0, returnWait);
}

Task<> CameraController::glideTo(double to, Seconds wait) {
    co_await delay(wait);
    const double from = glide;
    co_await tween::value(glideTime, QEasingCurve::InOutSine,
                          [this, from, to](double share) { glide = from + (to - from) * share; });
}
