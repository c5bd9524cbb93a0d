/*
 * Checks that a bet changes the figures of a betting area without building its items anew. The
 * fixture wraps a snippet of QML in a window, and the test finds the figures by object name,
 * changes the properties and compares the items before and after.
 */
#include "uikit/tests/QmlFixture.h"

#include <QPointer>

namespace {

struct AreaFigures : QmlFixture {
    AreaFigures() { QResource::registerResource(assets.path("builtin/cards.rcc"), "/art/cards"); }
    // Unregistering needs the same file and root path as the registration.
    ~AreaFigures() override { QResource::unregisterResource(assets.path("builtin/cards.rcc"), "/art/cards"); }

    void build(const QByteArray& area) {
        QQmlComponent component(&qml);
        component.setData("import QtQuick\nimport Parlour.CardRooms\nimport Parlour.WheelRooms\nItem {\n" +
                              area + "\n}",
                          QUrl("qrc:/AreaFigures.qml"));
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        // A failed assertion leaves only build, which is why the test checks root again.
        ASSERT_TRUE(root) << component.errorString().toStdString();
        root->setParentItem(window.contentItem());
        window.resize(1280, 720);
        window.show();
    }

    // Repeated items are found among the items, not the objects.
    QQuickItem* shown(const QString& name) const {
        // Searches level by level from the root and returns the first match, or null when no item
        // has the name.
        QList<QQuickItem*> queue{root.get()};
        while (!queue.isEmpty()) {
            QQuickItem* item = queue.takeFirst();
            if (item->objectName() == name)
                return item;
            queue += item->childItems();
        }
        return nullptr;
    }
};

// Bets come into an area several times a second while a round is open; each changes only the figures,
// and the rows that show them stay as they are.
TEST_F(AreaFigures, ABetChangesAnAreasFiguresAndKeepsItsRows) {
    for (const QByteArray type : {"BetArea", "PictureArea"}) {
        SCOPED_TRACE(type.toStdString());
        build(type + R"( { objectName: "area"; title: "Andar"; kind: "blue"; total: 100; own: 20; lit: false
                           width: 300; height: 240 })");
        ASSERT_TRUE(root);
        // A QPointer turns null when its item is deleted, which shows whether the rows survived.
        QPointer<QQuickItem> total = shown("areaTotal"), own = shown("areaOwn");
        ASSERT_TRUE(total && own);
        EXPECT_EQ(total->property("text").toString(), "100");
        EXPECT_EQ(own->property("text").toString(), "20");

        QQuickItem* area = shown("area");
        area->setProperty("total", 150);
        area->setProperty("own", 70);
        // Carries out deletions that are still queued; without this, replaced items would linger
        // and the check below would pass wrongly.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(total && own) << "the rows were made again";
        EXPECT_EQ(shown("areaTotal"), total.data());
        EXPECT_EQ(total->property("text").toString(), "150");
        EXPECT_EQ(own->property("text").toString(), "70");
    }
}

} // namespace
