/*
 * Animates a panel through four numbers: moved_, scale_ and alpha_ for the panel, dimmed_ for the
 * background. animate() picks one of the first three by the configured animation type and lets a
 * single tween drive it together with dimmed_. Each step ends in draw(), which computes the
 * transform and opacities afresh from these numbers and the current sizes. Closing starts from
 * whatever values the opening had reached.
 */
#include "uikit/windows/GuiFader_v2.h"

#include "uikit/tween/SimpleTween.h"

#include <QMatrix4x4>

using WindowAnim::Position;
using WindowAnim::ScaleType;
using WindowAnim::WinAnimType;

namespace {

// Scales about a point that stays put: an edge for Left, Right, Top and Bottom, otherwise the
// centre. For Right at scale 0.5, a panel 200 wide keeps its right edge at 200 while its left edge
// moves from 0 to 100.
QTransform scaling(ScaleType type, double scale, QSizeF size) {
    using enum ScaleType;
    const bool alongX = type != CenterY && type != Top && type != Bottom;
    const bool alongY = type != CenterX && type != Left && type != Right;
    const double x = size.width() * (type == Left ? 0 : type == Right ? 1 : 0.5);
    const double y = size.height() * (type == Top ? 0 : type == Bottom ? 1 : 0.5);
    return QTransform().translate(x, y).scale(alongX ? scale : 1, alongY ? scale : 1).translate(-x, -y);
}

} // namespace

class GuiFader_v2::Transform final : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void set(const QTransform& transform) {
        transform_ = transform;
        update();
    }
    void applyTo(QMatrix4x4* matrix) const override { *matrix *= transform_; }

private:
    QTransform transform_;
};

GuiFader_v2::GuiFader_v2() : transform_(new Transform(this)) {}

void GuiFader_v2::FadeIn(std::function<void()> callback) {
    for (QQuickItem* item : {guiMask, guiPanel, backGround}) {
        if (item)
            item->setVisible(true);
    }
    if (guiPanel)
        transform_->appendToItem(guiPanel);
    // Both ends are the same place, so the panel stands there whatever moved_ is, until a Move
    // sets a new target.
    to_ = {winOptions.instantiatePosition, winOptions.position};
    from_ = to_;
    animate(true, std::move(callback));
}

void GuiFader_v2::FadeOut(std::function<void()> callback) {
    // Otherwise the opening tween would go on writing the same numbers. An opening stopped at
    // scale 0.4 closes from 0.4, not from 1.
    SimpleTween::ForceCancel(this);
    animate(false, std::move(callback));
}

void GuiFader_v2::animate(bool in, std::function<void()> done) {
    // What the animation drives, and between which values.
    double* driven = &alpha_;
    double from = in ? 0 : alpha_;
    double to = in ? 1 : 0;
    Seconds time((in ? winOptions.inFadeAnim : winOptions.outFadeAnim).time);

    // Any type other than Scale or Move keeps the defaults above and fades the panel's opacity.
    if (const WinAnimType type = in ? winOptions.inAnim : winOptions.outAnim; type == WinAnimType::Scale) {
        const ScaleAnim& anim = in ? winOptions.inScaleAnim : winOptions.outScaleAnim;
        scaleType_ = anim.scaleType;
        driven = &scale_;
        from = in ? 0 : scale_;
        time = Seconds(anim.time);
    } else if (type == WinAnimType::Move) {
        const MoveAnim& anim = in ? winOptions.inMoveAnim : winOptions.outMoveAnim;
        if (guiMask)
            guiMask->setClip(anim.useMask);
        // Where the panel stands now has to be worked out before from_, to_ and moved_ are
        // overwritten, or it would jump.
        const QPointF here = offsetOf(from_) * (1 - moved_) + offsetOf(to_) * moved_;
        // Stored relative to the centre because offsetOf() adds the centre offset back: with that
        // at 100 and the panel at -300, custom is -400.
        from_ = {Position::CustomPosition, here - offsetOf({Position::Center})};
        to_ = {anim.toPosition, anim.customPosition};
        driven = &moved_;
        from = 0;
        to = 1;
        time = Seconds(anim.time);
    }

    const auto step = [=, this, dimmedBefore = dimmed_](float progress) {
        *driven = std::lerp(from, to, progress);
        dimmed_ = std::lerp(dimmedBefore, in ? 1 : 0, progress);
        draw();
    };
    // The tween first reports on a later frame; without this the panel could show for a moment in
    // its old state.
    step(0);
    SimpleTween::Value(this, 0, 1, time)
        .SetEase(in ? winOptions.inEase : winOptions.outEase)
        .SetOnUpdate(step)
        .AddCompleteCallBack(std::move(done))
        .AddCompleteCallBack([this, in] { in ? emit completeCallback_in() : emit completeCallback_out(); });
}

void GuiFader_v2::geometryChange(const QRectF& now, const QRectF& before) {
    // Offsets depend on sizes, so a resize needs a redraw even when no tween is running.
    QQuickItem::geometryChange(now, before);
    draw();
}

// Gives the shift from the panel's laid-out position to a place, or zero for AsIs or without a
// panel in a parent. A 400 by 200 panel at the origin of a 1000 by 600 room has a centre shift of
// (300, 200). LeftMiddleIn then gives (0, 200), and LeftMiddleOut gives (-480, 200), leaving the
// panel's right edge at -80.
QPointF GuiFader_v2::offsetOf(Place place) const {
    if (!guiPanel || !guiPanel->parentItem())
        return {};
    const QRectF panel(guiPanel->position(), guiPanel->size());
    const QRectF room = guiPanel->parentItem()->boundingRect();
    const QPointF centred = room.center() - panel.center();
    const QSizeF inside = (room.size() - panel.size()) / 2;
    // With room for the panel's shadow.
    const QSizeF outside = (room.size() + panel.size()) / 2 + QSizeF(80, 80);

    switch (place.position) {
    case Position::LeftMiddleOut: return centred - QPointF(outside.width(), 0);
    case Position::RightMiddleOut: return centred + QPointF(outside.width(), 0);
    case Position::MiddleBottomOut: return centred + QPointF(0, outside.height());
    case Position::MiddleTopOut: return centred - QPointF(0, outside.height());
    case Position::LeftMiddleIn: return centred - QPointF(inside.width(), 0);
    case Position::RightMiddleIn: return centred + QPointF(inside.width(), 0);
    case Position::MiddleBottomIn: return centred + QPointF(0, inside.height());
    case Position::MiddleTopIn: return centred - QPointF(0, inside.height());
    case Position::CustomPosition: return centred + place.custom;
    case Position::Center: return centred;
    case Position::AsIs: break;
    }
    return {};
}

void GuiFader_v2::draw() {
    if (backGround)
        backGround->setOpacity(dimmed_);
    if (!guiPanel)
        return;
    const QPointF offset = offsetOf(from_) * (1 - moved_) + offsetOf(to_) * moved_;
    // An ease that undershoots could take the scale below zero and mirror the panel. Scaling comes
    // before the translation, so the offset itself is not scaled.
    transform_->set(scaling(scaleType_, std::max(scale_, 0.0), guiPanel->size()) *
                    QTransform::fromTranslate(offset.x(), offset.y()));
    guiPanel->setOpacity(alpha_);
}
