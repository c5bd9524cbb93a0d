#include "games/cardrooms/room/CoinSprites.h"

#include "engine/Log.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTextureMaterial>

namespace {

Seconds millisecondsOf(int count) {
    return std::chrono::milliseconds(std::max(0, count));
}

double share(Seconds part, Seconds whole) {
    return whole > 0s ? std::clamp(part / whole, 0.0, 1.0) : 1.0;
}

/// The bounds of the pixels that show at all.
QRect visiblePart(const QImage& image) {
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

/// A polygon that holds every pixel of the picture that shows, and the reach of its smoothing, so that the
/// round coin costs the renderer fewer pixels than its square.
QList<QPointF> outlineOf(const QImage& image) {
    constexpr int sides = 16;
    const QPointF centre(image.width() / 2.0, image.height() / 2.0);
    QList<double> reach(sides, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            const QPointF at = QPointF(x + 0.5, y + 0.5) - centre;
            for (int side = 0; side < sides; ++side) {
                const double angle = 2 * M_PI * side / sides;
                reach[side] = std::max(reach[side], at.x() * std::cos(angle) + at.y() * std::sin(angle));
            }
        }
    }
    // Each corner is where the edges of two neighbouring directions meet, half a pixel and a little more out.
    QList<QPointF> corners;
    for (int side = 0; side < sides; ++side) {
        const double a = 2 * M_PI * side / sides, b = 2 * M_PI * (side + 1) / sides;
        const double near = reach[side] + 1.25, far = reach[(side + 1) % sides] + 1.25;
        const double turn = std::sin(b - a);
        const QPointF corner((near * std::sin(b) - far * std::sin(a)) / turn,
                             (std::cos(a) * far - std::cos(b) * near) / turn);
        corners += {std::clamp(centre.x() + corner.x(), 0.0, double(image.width())),
                    std::clamp(centre.y() + corner.y(), 0.0, double(image.height()))};
    }
    return corners;
}

/// Where a coin shows, the part of the texture that it shows in the texture's pixels, and the polygon of
/// that part that the hardware renderers fill.
struct Quad {
    QRectF shown;
    QRectF source;
    const QList<QPointF>* outline = nullptr;
};

/// The node of all the coins, which owns the texture of their pictures. The hardware renderers draw the
/// coins as the triangles of one geometry; Qt's software renderer draws only its own kinds of node, so
/// there each coin is an image node.
class CoinNode final : public QSGNode {
public:
    explicit CoinNode(bool software) : software_(software) {
        if (software_)
            return;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        triangles_.setGeometry(geometry);
        triangles_.setMaterial(&material_);
        triangles_.setFlag(QSGNode::OwnsGeometry);
        material_.setFiltering(QSGTexture::Linear);
        appendChildNode(&triangles_);
        triangles_.setFlag(QSGNode::OwnedByParent, false);
    }
    ~CoinNode() override {
        if (!software_)
            removeChildNode(&triangles_);
        delete texture_;
    }

    QSGTexture* texture() const { return texture_; }
    void setTexture(QSGTexture* texture) {
        texture->setFiltering(QSGTexture::Linear);
        material_.setTexture(texture);
        for (QSGNode* child = firstChild(); child && software_; child = child->nextSibling())
            static_cast<QSGImageNode*>(child)->setTexture(texture);
        delete std::exchange(texture_, texture);
        triangles_.markDirty(DirtyMaterial);
    }

    void show(QQuickWindow* window, const QList<Quad>& quads) {
        if (software_)
            showImages(window, quads);
        else
            showTriangles(quads);
    }

private:
    void showTriangles(const QList<Quad>& quads) {
        const QSizeF size = texture_->textureSize();
        int count = 0;
        for (const Quad& quad : quads)
            count += static_cast<int>(quad.outline->size()) * 3;
        QSGGeometry* geometry = triangles_.geometry();
        geometry->allocate(count);
        QSGGeometry::TexturedPoint2D* vertex = geometry->vertexDataAsTexturedPoint2D();
        for (const auto& [shown, source, outline] : quads) {
            const QPointF scale(shown.width() / source.width(), shown.height() / source.height());
            const auto corner = [&](QPointF at) {
                (vertex++)->set(float(shown.x() + at.x() * scale.x()), float(shown.y() + at.y() * scale.y()),
                                float((source.x() + at.x()) / size.width()),
                                float((source.y() + at.y()) / size.height()));
            };
            // A fan of triangles from the middle of the cut.
            const QPointF middle(source.width() / 2, source.height() / 2);
            for (qsizetype side = 0; side < outline->size(); ++side) {
                corner(middle);
                corner(outline->at(side));
                corner(outline->at((side + 1) % outline->size()));
            }
        }
        triangles_.markDirty(DirtyGeometry);
    }

    void showImages(QQuickWindow* window, const QList<Quad>& quads) {
        int count = 0;
        QSGNode* child = firstChild();
        for (const auto& [shown, source, outline] : quads) {
            if (!child) {
                QSGImageNode* image = window->createImageNode();
                image->setTexture(texture_);
                image->setFiltering(QSGTexture::Linear);
                appendChildNode(image);
                child = image;
            }
            auto* image = static_cast<QSGImageNode*>(child);
            image->setRect(shown);
            image->setSourceRect(source);
            child = child->nextSibling();
            ++count;
        }
        while (childCount() > count)
            delete lastChild();
    }

    const bool software_;
    QSGGeometryNode triangles_;
    QSGTextureMaterial material_;
    QSGTexture* texture_ = nullptr;
};

} // namespace

QPointF CoinFlight::centreAt(Seconds now) const {
    const double left = 1 - share(now - begun, flight);
    const double eased = 1 - left * left * left;
    return from + (to - from) * eased;
}

double CoinFlight::scaleAt(Seconds now) const {
    if (settle <= 0s)
        return toScale;
    const double settled = share(now - begun - flight, settle);
    return fromScale + (toScale - fromScale) * settled;
}

CoinSprites::CoinSprites(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents);
}

CoinSprites::~CoinSprites() = default;

void CoinSprites::setCoins(QObject* layer) {
    auto* coins = qobject_cast<CoinLayer*>(layer);
    if (layer && !coins)
        Log::warning(QString("The coins cannot be drawn from a ") + layer->metaObject()->className());
    if (coins == coins_)
        return;
    for (const auto& connection : std::exchange(watching_, {}))
        disconnect(connection);
    coins_ = coins;
    slots_.clear();
    if (coins) {
        RowsBase* rows = &coins->rows;
        const auto all = [this] { readRows(0, -1); };
        watching_ += connect(
            rows, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex& last) { readRows(first.row(), last.row()); });
        watching_ += connect(rows, &QAbstractItemModel::rowsInserted, this, all);
        watching_ += connect(rows, &QAbstractItemModel::rowsRemoved, this, all);
        watching_ += connect(rows, &QAbstractItemModel::modelReset, this, all);
        readRows(0, -1);
    }
    emit coinsChanged();
    update();
}

void CoinSprites::readRows(int first, int last) {
    if (!coins_)
        return;
    const Rows<CoinRow>& rows = coins_->rows;
    slots_.resize(rows.size());
    if (last < 0)
        last = rows.size() - 1;
    const Seconds now = Clock::game().now();
    for (int id = std::max(0, first); id <= std::min(last, rows.size() - 1); ++id) {
        const CoinRow& row = rows[id];
        Slot& slot = slots_[id];
        slot.live = row.live;
        slot.value = row.value;
        if (row.live && row.serial != slot.serial)
            begin(slot, row, now);
        slot.serial = row.serial;
        if (row.live)
            cutOf(row.value);
    }
    step();
}

void CoinSprites::begin(Slot& slot, const CoinRow& row, Seconds now) {
    slot.flight = {.from = placeOf(row.fromKind, row.fromIndex, row.fromX, row.fromY),
                   .to = placeOf(row.toKind, row.toIndex, row.toX, row.toY),
                   .fromScale = row.fromScale,
                   .toScale = row.toScale,
                   .flight = millisecondsOf(row.flight),
                   .settle = millisecondsOf(row.settle),
                   .begun = now};
}

QPointF CoinSprites::placeOf(int kind, int index, double x, double y) const {
    QPointF point;
    if (!places_ ||
        !QMetaObject::invokeMethod(places_, "placeOf", Q_RETURN_ARG(QPointF, point), Q_ARG(int, kind),
                                   Q_ARG(int, index), Q_ARG(double, x), Q_ARG(double, y)))
        Log::warning("The coins have no places to fly to");
    return point;
}

void CoinSprites::step() {
    now_ = Clock::game().now();
    const bool moving = std::ranges::any_of(
        slots_, [&](const Slot& slot) { return slot.live && slot.flight.movingAt(now_); });
    if (moving != stepping_)
        frames_ = moving ? Clock::game().everyFrame([this](Seconds) { step(); }) : Subscription();
    stepping_ = moving;
    update();
}

QList<CoinSprites::Sprite> CoinSprites::sprites() const {
    QList<Sprite> shown;
    if (!coins_)
        return shown;
    const qreal perScale = restingSize_ / coins_->restingScale.value();
    for (const Slot& slot : slots_) {
        if (slot.live)
            shown += {slot.value, slot.flight.centreAt(now_), perScale * slot.flight.scaleAt(now_)};
    }
    return shown;
}

void CoinSprites::geometryChange(const QRectF& now, const QRectF& before) {
    QQuickItem::geometryChange(now, before);
    if (now.size() == before.size() || !coins_)
        return;
    // The places lie elsewhere in an item of another size; the flights go on from where they were.
    for (int id = 0; id < slots_.size() && id < coins_->rows.size(); ++id) {
        const Slot& slot = slots_[id];
        if (slot.live)
            begin(slots_[id], coins_->rows[id], slot.flight.begun);
    }
    update();
}

const CoinSprites::Cut* CoinSprites::cutOf(int value) {
    if (const auto known = cuts_.constFind(value); known != cuts_.cend())
        return known->pixels.isNull() ? nullptr : &*known;
    Cut& cut = cuts_[value];
    const QString file = ":/art/cards/chip-" + QString::number(value) + "@2x.png";
    QImage whole = QImage(file).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The reader takes "@2x" for a ratio of two, which would halve the coin in the atlas.
    whole.setDevicePixelRatio(1);
    const QRect visible = visiblePart(whole);
    if (visible.isEmpty()) {
        Log::warning("No coin of " + QString::number(value) + " can be drawn from " + file);
        return nullptr;
    }
    cut.pixels = whole.copy(visible);
    cut.outline = outlineOf(cut.pixels);
    const QSizeF size = whole.size();
    cut.within = {visible.x() / size.width(), visible.y() / size.height(), visible.width() / size.width(),
                  visible.height() / size.height()};
    // The cuts lie side by side, two clear pixels apart, so that the smoothing of one never reaches another.
    int right = -1;
    for (const Cut& other : std::as_const(cuts_)) {
        if (&other != &cut && !other.pixels.isNull())
            right = std::max(right, other.inAtlas.right());
    }
    cut.inAtlas = QRect(QPoint(right + 3, 2), cut.pixels.size());
    atlasChanged_ = true;
    return &cut;
}

QSGNode* CoinSprites::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<CoinNode*>(old);
    if (!node) {
        node = new CoinNode(window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software);
        atlasChanged_ = true;
    }
    if (atlasChanged_) {
        QSize size(1, 1);
        for (const Cut& cut : std::as_const(cuts_))
            size = size.expandedTo({cut.inAtlas.right() + 3, cut.inAtlas.bottom() + 3});
        QImage atlas(size, QImage::Format_ARGB32_Premultiplied);
        atlas.fill(Qt::transparent);
        QPainter painter(&atlas);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const Cut& cut : std::as_const(cuts_))
            painter.drawImage(cut.inAtlas.topLeft(), cut.pixels);
        painter.end();
        node->setTexture(window()->createTextureFromImage(atlas));
        atlasChanged_ = false;
    }

    QList<Quad> quads;
    for (const Sprite& sprite : sprites()) {
        const auto cut = cuts_.constFind(sprite.value);
        if (cut == cuts_.cend() || cut->pixels.isNull())
            continue;
        const qreal side = sprite.size * (1 + 2 * margin);
        const QPointF corner = sprite.centre - QPointF(side, side) / 2;
        const QRectF shown(corner.x() + cut->within.x() * side, corner.y() + cut->within.y() * side,
                           cut->within.width() * side, cut->within.height() * side);
        quads += {shown, cut->inAtlas.toRectF(), &cut->outline};
    }
    node->show(window(), quads);
    return node;
}
