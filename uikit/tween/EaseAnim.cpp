/*
 * Computes the share of the distance covered for a share of the time. Only the "In" curve of a
 * family is stored; "Out" is its mirror image and "InOut" joins two half-size copies. Elastic and
 * back have their own "InOut" forms, which are handled before the table is used.
 */
#include "uikit/tween/EaseAnim.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// Dips below zero first: with an overshoot of 1.70158, u = 0.5 gives about -0.088.
double back(double u, double overshoot) {
    return u * u * ((overshoot + 1) * u - overshoot);
}

// A damped sine, not the usual exponential decay.
double elastic(double u) {
    // Zero is handled apart because of the division by u. At u = 1 the factor is 0, so the curve
    // ends exactly at 1.
    return u == 0 ? 0 : 1 + (0.04 - 0.04 / u) * std::sin(25 * u);
}

double elasticInOut(double u) {
    const double w = u - 0.5;
    // The midpoint would divide by zero. At both ends the factor vanishes, which gives exactly 0
    // and 1.
    if (w == 0)
        return 0.5;
    return w < 0 ? (0.02 + 0.01 / w) * std::sin(50 * w) : 1 + (0.02 - 0.01 / w) * std::sin(50 * w);
}

double bounceOut(double x) {
    // A parabola with its lowest point `floor` at middle / 2.75. As 2.75 squared is 7.5625, the
    // first arc reaches 1 at x = 1 / 2.75, where the second starts from 0.25 + 0.75.
    const auto arc = [x](double middle, double floor) {
        return 7.5625 * std::pow(x - middle / 2.75, 2) + floor;
    };
    if (x < 1 / 2.75)
        return arc(0, 0);
    if (x < 2 / 2.75)
        return arc(1.5, 0.75);
    return x < 2.5 / 2.75 ? arc(2.25, 0.9375) : arc(2.625, 0.984375);
}

using Curve = double (*)(double);

/// The "In" curve of each family, in the order of `EaseAnim`.
constexpr std::array<Curve, 10> families{
    [](double u) { return 1 - std::cos(u * std::numbers::pi / 2); },
    [](double u) { return std::pow(u, 2); },
    [](double u) { return std::pow(u, 3); },
    [](double u) { return std::pow(u, 4); },
    [](double u) { return std::pow(u, 5); },
    [](double u) { return u == 0 ? 0 : std::exp2(10 * (u - 1)); },
    [](double u) { return 1 - std::sqrt(1 - u * u); },
    [](double u) { return back(u, 1.70158); },
    elastic,
    [](double u) { return 1 - bounceOut(1 - u); },
};

// For the quadratic curve, u = 0.75 gives 1 - 0.25 / 2 = 0.875.
double inThenOut(Curve in, double u) {
    return u < 0.5 ? in(2 * u) / 2 : 1 - in(2 - 2 * u) / 2;
}

} // namespace

double EaseFunc(EaseAnim ease, double u) {
    if (ease <= EaseAnim::EaseLinear || ease > EaseAnim::EaseInOutBounce)
        return u;
    if (ease == EaseAnim::EaseInOutElastic)
        return elasticInOut(u);
    if (ease == EaseAnim::EaseInOutBack)
        return inThenOut([](double v) { return back(v, 2.5949095); }, u);

    // EaseInOutCubic is 9, so the index is 8: family 2, the cubic, and remainder 2, in then out.
    // Reordering either the enum or the table breaks this.
    const int index = static_cast<int>(ease) - 1;
    const Curve in = families.at(index / 3);
    switch (index % 3) {
    case 0: return in(u);
    case 1: return 1 - in(1 - u);
    default: return inThenOut(in, u);
    }
}
