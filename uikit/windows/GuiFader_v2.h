#pragma once

#include "uikit/windows/WindowOpions.h"

#include <QQuickItem>

/// Animates a window's panel in and out. It moves and scales the panel through a transform, which leaves the
/// panel's anchors alone, and it owns the opacity of the panel and the background.
class GuiFader_v2 : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    SETTING(QQuickItem*, backGround)
    SETTING(QQuickItem*, guiPanel)
    SETTING(QQuickItem*, guiMask)
    PART(WindowOpions, winOptions)

    GuiFader_v2();

    void FadeIn(std::function<void()> callback);
    /// Takes over from an opening that is still under way, whose callback then never runs.
    void FadeOut(std::function<void()> callback);

signals:
    void completeCallback_in();
    void completeCallback_out();

private:
    class Transform;
    struct Place {
        WindowAnim::Position position = WindowAnim::Position::AsIs;
        QPointF custom;
    };

    void animate(bool in, std::function<void()> done);
    void geometryChange(const QRectF& now, const QRectF& before) override;
    QPointF offsetOf(Place place) const;
    void draw();

    Transform* transform_;
    Place from_, to_;
    double moved_ = 0, scale_ = 1, alpha_ = 1, dimmed_ = 0;
    WindowAnim::ScaleType scaleType_{};
};
