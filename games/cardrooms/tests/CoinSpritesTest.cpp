#include "games/cardrooms/room/CoinSprites.h"

#include "uikit/tests/QmlFixture.h"

namespace {

struct FlightCase {
    double at;
    QPointF centre;
    double scale;
};

TEST(CoinFlight, EasesOutToItsPlaceThenSettlesToItsRestingScale) {
    const CoinFlight throw_{.from = {0, 0},
                            .to = {100, 200},
                            .fromScale = 0.4,
                            .toScale = 0.3,
                            .flight = 0.8s,
                            .settle = 0.2s,
                            .begun = 10s};
    const QList<FlightCase> cases{
        {10, {0, 0}, 0.4},
        // Half the flight covers seven eighths of the way, at the thrown scale.
        {10.4, {87.5, 175}, 0.4},
        {10.8, {100, 200}, 0.4},
        {10.9, {100, 200}, 0.35},
        {11, {100, 200}, 0.3},
        {30, {100, 200}, 0.3},
    };
    for (const FlightCase& test : cases) {
        const Seconds at(test.at);
        EXPECT_NEAR(throw_.centreAt(at).x(), test.centre.x(), 1e-6) << test.at;
        EXPECT_NEAR(throw_.centreAt(at).y(), test.centre.y(), 1e-6) << test.at;
        EXPECT_NEAR(throw_.scaleAt(at), test.scale, 1e-6) << test.at;
    }
    EXPECT_TRUE(throw_.movingAt(10.99s));
    EXPECT_FALSE(throw_.movingAt(11s));

    // A coin sent on without settling takes its new scale at once.
    const CoinFlight on{.from = {100, 200}, .to = {0, 0}, .fromScale = 0.4, .toScale = 0.3, .flight = 1s};
    EXPECT_NEAR(on.scaleAt(0s), 0.3, 1e-6);
    EXPECT_FALSE(on.movingAt(1s));
}

/// A table whose places lie 100 units apart by kind and by index, with the coins drawn over a black
/// window.
struct CoinTable : QmlFixture {
    CoinTable() {
        QResource::registerResource(assets.path("builtin/cards.rcc"), "/art/cards");
        QQmlComponent component(&qml);
        component.setData(R"(
            import QtQuick
            import Parlour.CardRooms
            Rectangle {
                id: table
                width: 1280
                height: 720
                color: "black"
                function placeOf(kind: int, index: int, x: real, y: real): point {
                    return Qt.point(100 + kind * 200 + x * 100, 100 + index * 200 + y * 100);
                }
                CoinSprites { objectName: "sprites"; anchors.fill: parent; places: table; restingSize: 60 }
            })",
                          QUrl("qrc:/CoinTable.qml"));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        EXPECT_TRUE(root) << component.errorString().toStdString();
        root->setParentItem(window.contentItem());
        window.resize(1280, 720);
        window.show();
        sprites = find<CoinSprites>("sprites");
        sprites->setCoins(&coins);
    }
    ~CoinTable() override { QResource::unregisterResource(assets.path("builtin/cards.rcc"), "/art/cards"); }

    QColor drawnAt(QPointF point) { return window.grabWindow().pixelColor(point.toPoint()); }

    CoinLayer coins;
    CoinSprites* sprites = nullptr;
};

// The places of the table below: the plate (150, 150), seat n (350, 150 + 200 n), the crowd (550, 150) and
// the collection point (950, 150).
TEST_F(CoinTable, ACoinFliesOnTheGameClockAndIsDrawnWhereItIs) {
    coins.throwCoin(100, {Place::Own}, {Place::Seat, 2}, 1s, 0.2s);
    const QPointF start(150, 150), end(350, 550);
    ASSERT_EQ(sprites->sprites().size(), 1);
    EXPECT_EQ(sprites->sprites()[0].centre, start);
    // Thrown at 0.4 against a resting 0.3, the coin is a third wider than a resting one.
    EXPECT_NEAR(sprites->sprites()[0].size, 80, 1e-6);
    EXPECT_NE(drawnAt(start), QColor(Qt::black));

    wait(0.5s);
    const QPointF half = sprites->sprites()[0].centre;
    EXPECT_NEAR(half.x(), 325, 1e-3);
    EXPECT_NEAR(half.y(), 500, 1e-3);
    EXPECT_NE(drawnAt(half), QColor(Qt::black));
    EXPECT_EQ(drawnAt(start), QColor(Qt::black));

    wait(0.7s);
    EXPECT_EQ(sprites->sprites()[0].centre, end);
    EXPECT_NEAR(sprites->sprites()[0].size, 60, 1e-6);
    // A coin at rest asks for no frames.
    EXPECT_FALSE(clock.wantsFrames());
    // Nothing is drawn a coin's width away.
    EXPECT_NE(drawnAt(end), QColor(Qt::black));
    EXPECT_EQ(drawnAt(end + QPointF(60, 0)), QColor(Qt::black));
}

TEST_F(CoinTable, AGoneCoinVanishesAndItsSlotStartsTheNextThrowFromItsOwnPlace) {
    const int first = coins.throwCoin(10, {Place::Own}, {Place::Seat, 0}, 0.4s, 0.2s);
    coins.throwCoin(50, {Place::Crowd}, {Place::Seat, 0}, 0.4s, 0.2s);
    wait(1s);
    coins.remove(first);
    ASSERT_EQ(sprites->sprites().size(), 1);
    EXPECT_EQ(sprites->sprites()[0].value, 50);

    EXPECT_EQ(coins.throwCoin(100, {Place::Seat, 1}, {Place::Seat, 2}, 0.4s, 0.2s), first);
    ASSERT_EQ(sprites->sprites().size(), 2);
    EXPECT_EQ(sprites->sprites()[0].value, 100);
    EXPECT_EQ(sprites->sprites()[0].centre, QPointF(350, 350));
    EXPECT_TRUE(clock.wantsFrames());

    // Sent on mid-flight, a coin goes on from the place that it was flying to, at its new scale.
    wait(0.2s);
    coins.fly(first, {Place::Collect}, 0.6s, 0.3);
    EXPECT_EQ(sprites->sprites()[0].centre, QPointF(350, 550));
    EXPECT_NEAR(sprites->sprites()[0].size, 60, 1e-6);
    wait(0.6s);
    EXPECT_EQ(sprites->sprites()[0].centre, QPointF(950, 150));
    EXPECT_NE(drawnAt({950, 150}), QColor(Qt::black));

    coins.clear();
    EXPECT_TRUE(sprites->sprites().isEmpty());
    EXPECT_EQ(drawnAt({950, 150}), QColor(Qt::black));
}

} // namespace
