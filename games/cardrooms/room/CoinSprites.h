#pragma once

#include "engine/Clock.h"
#include "games/cardrooms/room/CoinLayer.h"

#include <QImage>
#include <QPointer>
#include <QQuickItem>

/// One coin's way across the table: it eases out from one point to another at its thrown scale, then
/// settles to its resting scale. Without a settling time it takes the new scale at once.
struct CoinFlight {
    QPointF from, to;
    double fromScale = 1, toScale = 1;
    Seconds flight{}, settle{};
    /// The game clock's time when the flight began.
    Seconds begun{};

    QPointF centreAt(Seconds now) const;
    double scaleAt(Seconds now) const;
    /// Whether the coin still moves or grows after this time.
    bool movingAt(Seconds now) const { return now < begun + flight + settle; }
};

/// Draws every live coin of a CoinLayer from one picture of all the chips, in one item's nodes, so hundreds
/// fly at the cost of one item. The flights step on the game clock and only while a coin moves. The coins'
/// places come from `places`, an object with `placeOf(kind, index, x, y)` that gives a point of this item,
/// and are read when a flight begins.
class CoinSprites : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    // An object, because QML has no name for the anonymous CoinLayer; anything else is refused.
    Q_PROPERTY(QObject* coins READ coins WRITE setCoins NOTIFY coinsChanged)
    Q_PROPERTY(QObject* places MEMBER places_ NOTIFY placesChanged)
    /// The width of a coin at the layer's resting scale.
    Q_PROPERTY(qreal restingSize MEMBER restingSize_ NOTIFY restingSizeChanged)

public:
    explicit CoinSprites(QQuickItem* parent = nullptr);
    ~CoinSprites() override;

    CoinLayer* coins() const { return coins_; }
    void setCoins(QObject* layer);

    /// A coin as it is drawn now: its value, its centre and its width, without the picture's margin.
    struct Sprite {
        int value = 0;
        QPointF centre;
        qreal size = 0;
    };
    QList<Sprite> sprites() const;

    /// The picture of a chip holds the coin in a margin of this much of its width on each side.
    static constexpr qreal margin = 14.0 / 76;

signals:
    void coinsChanged();
    void placesChanged();
    void restingSizeChanged();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    struct Slot {
        bool live = false;
        int value = 0;
        int serial = -1;
        CoinFlight flight;
    };
    /// A chip's picture cut to its visible pixels: where the cut lies in the whole picture, from 0 to 1,
    /// where it lies in the atlas, and the square of its face where every pixel is opaque, in the cut's own
    /// pixels.
    struct Cut {
        QImage pixels;
        QRectF within;
        QRect inAtlas;
        QRectF face;
    };

    void readRows(int first, int last);
    void begin(Slot& slot, const CoinRow& row, Seconds now);
    QPointF placeOf(int kind, int index, double x, double y) const;
    void step();
    const Cut* cutOf(int value);

    QPointer<CoinLayer> coins_;
    QPointer<QObject> places_;
    qreal restingSize_ = 62;
    QList<Slot> slots_;
    QList<QMetaObject::Connection> watching_;
    Subscription frames_;
    bool stepping_ = false;
    // The time of the frame being drawn, read on the main thread for the renderer's.
    Seconds now_{};
    // Every chip value's cut, and the one picture that holds them all, which the renderer uploads when a
    // value is added.
    QHash<int, Cut> cuts_;
    QImage atlas_;
    bool atlasChanged_ = false;
};
