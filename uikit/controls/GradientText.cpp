/*
 * Draws a line of text as a filled path over a soft shadow. A change of text or look runs
 * measure(), which sets the implicit size, and paint() fits that size into the item's actual one.
 */
#include "uikit/controls/GradientText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace {

const QColor shadowColor(2, 1, 15, 115);

QLinearGradient evenGradient(const QList<QColor>& colors, qreal top, qreal bottom) {
    QLinearGradient gradient(0, top, 0, bottom);
    // Three colours land at 0, 0.5 and 1. The floor of 1 keeps a single colour from dividing by
    // zero.
    const auto steps = static_cast<qreal>(std::max<qsizetype>(1, colors.size() - 1));
    for (int index = 0; index < colors.size(); ++index)
        gradient.setColorAt(index / steps, colors[index]);
    return gradient;
}

} // namespace

GradientText::GradientText(QQuickItem* parent) : CrispItem(parent) {
    font_.setHintingPreference(QFont::PreferNoHinting);
    connect(this, &GradientText::textChanged, this, &GradientText::measure);
    connect(this, &GradientText::lookChanged, this, &GradientText::measure);
}

void GradientText::measure() {
    const QFontMetricsF metrics(font_);
    // The 2 extra units leave one on either side of the letters, which paint() starts at x = 1.
    setImplicitSize(text_.isEmpty() ? 0 : std::ceil(metrics.horizontalAdvance(text_)) + 2,
                    std::ceil(metrics.height()));
    update();
}

void GradientText::paint(QPainter* painter) {
    if (text_.isEmpty())
        return;
    const QFontMetricsF metrics(font_);
    // With an implicit width of 200, an item 160 wide gives a zoom of 0.8 and no spare room; one
    // 300 wide keeps zoom 1 and has 100 spare, so centred text starts at 50.
    const qreal zoom = std::min(1.0, width() / implicitWidth());
    const qreal spare = width() - implicitWidth() * zoom;
    const qreal left = horizontalAlignment_ == Qt::AlignHCenter ? spare / 2
                       : horizontalAlignment_ == Qt::AlignRight ? spare
                                                                : 0;
    painter->translate(left, (height() - implicitHeight() * zoom) / 2);
    painter->scale(zoom, zoom);

    QPainterPath letters;
    // Winding fill keeps glyph outlines that overlap solid, where the default odd-even rule would
    // leave holes.
    letters.setFillRule(Qt::WindingFill);
    letters.addText(1, metrics.ascent(), font_, text_);
    painter->fillPath(letters.translated(0, metrics.height() / 20), shadowColor);
    painter->fillPath(letters, evenGradient(colors_, metrics.ascent() - metrics.capHeight() * 1.1,
                                            metrics.ascent() + metrics.descent() / 2));
}
