#include "tests/driver/Journey.h"

namespace {

struct WheelTiles : Journey {
    /// The shown pictures of a pack that are cut more than a quarter larger than the room draws them.
    QStringList oversized(const QString& pack) {
        QStringList found;
        const QQuickItem* canvas = window().findChild<QQuickItem*>("stageCanvas");
        const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
            if (!item->isVisible())
                return;
            const QString source = item->property("source").toString();
            if (item->inherits("QQuickImage") && source.startsWith("image://pack/" + pack + "/")) {
                const QSizeF cut = item->property("sourceSize").toSizeF();
                const QSizeF painted(item->property("paintedWidth").toReal(),
                                     item->property("paintedHeight").toReal());
                const QSizeF drawn = item->mapRectToItem(canvas, QRectF(QPointF(), painted)).size();
                if (cut.width() > 1.25 * drawn.width() + 2 || cut.height() > 1.25 * drawn.height() + 2)
                    found +=
                        source.section('/', -1) + QString(" %1 drawn %2").arg(cut.width()).arg(drawn.width());
            }
            for (QQuickItem* child : item->childItems())
                visit(child);
        };
        visit(window().contentItem());
        return found;
    }
};

TEST_F(WheelTiles, EachRoomsTileDownloadsItThenOpensItAndTheRoomLeavesForHome) {
    enterLobby();
    const QList<std::pair<QString, QString>> rooms = {
        {"tileAnimalRoulette", "AnimalRoulette.trelo"},
        {"tileCarRoulette", "CarRoulette.trelo"},
        {"tileHeadTail", "HeadTail.trelo"},
        {"tileJhandiMunda", "JhandiMunda.trelo"},
        {"tileRedBlack", "RedBlack.trelo"},
    };
    for (const auto& [tile, key] : rooms) {
        SCOPED_TRACE(key.toStdString());
        openFromTile(tile, key);
        EXPECT_FALSE(sandbox.calls("content/" + QString(key).remove(".trelo") + "*").isEmpty());
        waitFor("the round", [&] { return textOf("timerText") != ""; });
        // Each picture is cut at about the size that the room draws it.
        EXPECT_THAT(oversized(QString(key).remove(".trelo")), testing::IsEmpty());
        picture("from its tile");
        tap("back");
        waitForScene("HomePage.trelo");
    }
}

} // namespace
