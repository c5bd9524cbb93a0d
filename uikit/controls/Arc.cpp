/*
 * Draws the arc as a single round-capped stroke, and repaints when a property changes.
 */
#include "uikit/controls/Arc.h"

#include <QPainter>

Arc::Arc(QQuickItem* parent) : CrispItem(parent) {
    connect(this, &Arc::changed, this, [this] { update(); });
}

void Arc::paint(QPainter* painter) {
    if (!(value_ > 0))
        return;
    constexpr int fullTurn = 360 * 16; // QPainter counts sixteenths of a degree, anticlockwise.
    const qreal inset = thickness_ / 2;
    painter->setPen(QPen(color_, thickness_, Qt::SolidLine, Qt::RoundCap));
    // A value of 0.25 starts at 1440, the top, and spans -1440, a quarter turn clockwise to the
    // right.
    painter->drawArc(QRectF({}, size()).adjusted(inset, inset, -inset, -inset), fullTurn / 4,
                     -qRound(std::min(value_, 1.0) * fullTurn));
}
