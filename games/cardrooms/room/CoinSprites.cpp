#include "games/cardrooms/room/CoinSprites.h"

#include "engine/Log.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTextureMaterial>

#include <array>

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

/// The square inside the coin's round face, about `centre`, where every pixel is opaque, less the reach of
/// the smoothing.
QRectF faceOf(const QImage& image, QPointF centre) {
    double nearest = std::max(image.width(), image.height());
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) < 255)
                nearest = std::min(nearest, std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()));
        }
    }
    const double half = std::max(0.0, nearest - 2) / std::sqrt(2.0);
    return {centre - QPointF(half, half), QSizeF(2 * half, 2 * half)};
}

/// Where a coin shows, the part of the texture that it shows in the texture's pixels, and its opaque square
/// in the pixels of that part.
struct Quad {
    QRectF shown;
    QRectF source;
    QRectF face;
};

/// The node of all the coins, which owns the texture of their pictures. Qt's software renderer draws only
/// its own kinds of node, so there each coin is an image node. For the hardware renderers each coin is two
/// nodes: the opaque square of its face, which the renderer draws front to back without blending and which
/// hides what lies under it, and the rest around it, blended. So a pile of coins costs little more than
/// its top layer.
class CoinNode final : public QSGNode {
public:
    explicit CoinNode(bool software) : software_(software) {
        face_.setFiltering(QSGTexture::Linear);
        ring_.setFiltering(QSGTexture::Linear);
    }
    ~CoinNode() override {
        // The coins' nodes use the materials, which go before the base class would delete them.
        while (QSGNode* child = firstChild())
            delete child;
        delete texture_;
    }

    QSGTexture* texture() const { return texture_; }
    void setTexture(QSGTexture* texture) {
        texture->setFiltering(QSGTexture::Linear);
        face_.setTexture(texture);
        // The material would blend any texture with an alpha channel; a face has only opaque pixels. It keeps
        // the material that follows the opacity, for the renderer blends it after all while the table fades.
        face_.setFlag(QSGMaterial::Blending, false);
        ring_.setTexture(texture);
        for (QSGNode* child = firstChild(); child; child = child->nextSibling()) {
            if (software_)
                static_cast<QSGImageNode*>(child)->setTexture(texture);
            else
                child->markDirty(DirtyMaterial);
        }
        delete std::exchange(texture_, texture);
    }

    void show(QQuickWindow* window, const QList<Quad>& quads) {
        if (software_)
            showImages(window, quads);
        else
            showParts(quads);
    }

private:
    // The corners of each part are shared by its triangles, so the renderer shades each corner once.
    static constexpr std::array<quint16, 6> faceTriangles{0, 1, 3, 1, 2, 3};
    // The ring's corners are the part's four and the face's four, each clockwise from the top left; its
    // triangles make the four bands between the two squares: above, right, below and left.
    static constexpr std::array<quint16, 24> ringTriangles{0, 1, 5, 0, 5, 4, 1, 2, 6, 1, 6, 5,
                                                           2, 3, 7, 2, 7, 6, 3, 0, 4, 3, 4, 7};

    template <std::size_t count>
    QSGGeometryNode* partNode(QSGMaterial* material, int corners,
                              const std::array<quint16, count>& triangles) {
        auto* node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), corners,
                                         int(count), QSGGeometry::UnsignedShortType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        std::ranges::copy(triangles, geometry->indexDataAsUShort());
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(material);
        appendChildNode(node);
        return node;
    }

    void showParts(const QList<Quad>& quads) {
        const QSizeF size = texture_->textureSize();
        QSGNode* child = firstChild();
        for (const auto& [shown, source, face] : quads) {
            const QPointF scale(shown.width() / source.width(), shown.height() / source.height());
            // A point of the part, in its own pixels.
            const auto corner = [&](QSGGeometry::TexturedPoint2D*& vertex, double x, double y) {
                (vertex++)->set(float(shown.x() + x * scale.x()), float(shown.y() + y * scale.y()),
                                float((source.x() + x) / size.width()),
                                float((source.y() + y) / size.height()));
            };
            const auto corners = [&](QSGGeometry::TexturedPoint2D*& vertex, QRectF part) {
                corner(vertex, part.left(), part.top());
                corner(vertex, part.right(), part.top());
                corner(vertex, part.right(), part.bottom());
                corner(vertex, part.left(), part.bottom());
            };
            auto* opaque = static_cast<QSGGeometryNode*>(child ? child : partNode(&face_, 4, faceTriangles));
            auto* ring = static_cast<QSGGeometryNode*>(
                opaque->nextSibling() ? opaque->nextSibling() : partNode(&ring_, 8, ringTriangles));
            child = ring->nextSibling();

            QSGGeometry::TexturedPoint2D* vertex = opaque->geometry()->vertexDataAsTexturedPoint2D();
            corners(vertex, face);
            vertex = ring->geometry()->vertexDataAsTexturedPoint2D();
            corners(vertex, QRectF(0, 0, source.width(), source.height()));
            corners(vertex, face);
            opaque->markDirty(DirtyGeometry);
            ring->markDirty(DirtyGeometry);
        }
        while (child) {
            QSGNode* gone = child;
            child = child->nextSibling();
            delete gone;
        }
    }

    void showImages(QQuickWindow* window, const QList<Quad>& quads) {
        int count = 0;
        QSGNode* child = firstChild();
        for (const auto& [shown, source, face] : quads) {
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
    QSGTextureMaterial face_;
    QSGTextureMaterial ring_;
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
    connect(this, &CoinSprites::restingSizeChanged, this, [this] { update(); });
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
    // The coin's face is round about the middle of the whole picture.
    const QPointF centre = QRectF(whole.rect()).center() - visible.topLeft();
    cut.face = faceOf(cut.pixels, centre);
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
        quads += {shown, cut->inAtlas.toRectF(), cut->face};
    }
    node->show(window(), quads);
    return node;
}
