/*
 * Checks that painted items size their texture by the stage's zoom and show the right picture
 * after a change made while hidden. Both tests share one stage, with a visible arc and a ring
 * under an invisible parent. `grabWindow` renders a frame, so sizes and pixels are read only after
 * one.
 */
#include "uikit/controls/Arc.h"
#include "uikit/tests/QmlFixture.h"

namespace {

struct PaintedItems : QmlFixture {
    PaintedItems() {
        show(R"(
            Stage {
                Arc { objectName: "arc"; width: 200; height: 100 }
                Item {
                    objectName: "closed"
                    visible: false
                    Arc { objectName: "hidden"; width: 200; height: 200; color: "red"; thickness: 40 }
                }
            })");
    }

    QSize texture(const QString& name) const { return find<Arc>(name)->textureSize(); }
};

// The stage's zoom is the smaller of short side / 720 and long side / (1280 + two edge gaps of 24).
TEST_F(PaintedItems, PaintAtTheStagesZoomAndFollowItWhenTheWindowChanges) {
    const qreal ratio = window.effectiveDevicePixelRatio();
    // The long side limits the first two sizes (1280 / 1328 is below 720 / 720), the short side
    // the last two. At 1280 by 720 the arc's texture is 193 by 96.
    for (const auto& [size, zoom] : {std::pair{QSize(1280, 720), 1280.0 / 1328},
                                     {QSize(2560, 1440), 2560.0 / 1328},
                                     {QSize(1600, 720), 1.0},
                                     {QSize(1000, 360), 0.5}}) {
        window.resize(size);
        root->setSize(size);
        window.grabWindow();
        EXPECT_EQ(texture("arc"), (QSizeF(200, 100) * zoom).toSize())
            << size.width() << " by " << size.height();
        EXPECT_NEAR(find<Arc>("arc")->density(), zoom * ratio, 1e-6);
    }
}

TEST_F(PaintedItems, AnItemPaintedWhileHiddenIsDrawnWhenShown) {
    window.grabWindow();
    auto* closed = find<QQuickItem>("closed");
    auto* hidden = find<Arc>("hidden");
    // A change while hidden, then the item appears: the frame shows the ring, not a blank.
    hidden->setProperty("thickness", 50);
    window.grabWindow();
    closed->setVisible(true);
    const QImage frame = window.grabWindow();
    const QPointF top = hidden->mapToScene({100, 10});
    EXPECT_EQ(frame.pixelColor(top.toPoint()).red(), 255);
    // White has full red too, so the low green is what tells the ring from a white blank.
    EXPECT_LT(frame.pixelColor(top.toPoint()).green(), 20);
}

} // namespace
