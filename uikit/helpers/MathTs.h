#pragma once

#include <QPointF>
#include <QtMath>

#include <algorithm>

namespace MathTs {

inline double Lerp(double a, double b, double t) {
    return a + std::clamp(t, 0.0, 1.0) * (b - a);
}

/// Halves go to the even step. Unlike the other forms, this one goes on beyond `b`.
inline qint64 Lerp(qint64 a, qint64 b, double t) {
    return a + std::llrint(std::max(t, 0.0) * static_cast<double>(b - a));
}

inline int Lerp(int a, int b, double t) {
    return static_cast<int>(Lerp(qint64{a}, qint64{b}, std::min(t, 1.0)));
}

/// The angle from the x axis towards the y axis, from 0 to 360 degrees.
inline double GetFullAngleOX(QPointF vector) {
    return std::fmod(qRadiansToDegrees(std::atan2(vector.y(), vector.x())) + 360, 360);
}

} // namespace MathTs
