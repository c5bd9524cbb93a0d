#pragma once

#include "core/tests/CoreFixture.h"
#include "uikit/controls/PackPictures.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QResource>
#include <QTest>

/// A window of 1280 by 720 with a piece of the kit in it, on the fake services.
class QmlFixture : public CoreFixture {
protected:
    QmlFixture() {
        QResource::registerResource(assets.path("builtin/kit.rcc"), "/art/kit");
        qml.addImportPath("qrc:/qt/qml");
        qml.addImageProvider(PackPictures::name, new PackPictures);
        QObject::connect(&qml, &QQmlEngine::warnings, [](const QList<QQmlError>& warnings) {
            ADD_FAILURE() << warnings.first().toString();
        });
    }

    ~QmlFixture() override {
        // Qt's software renderer frees the textures of dropped pictures only in a frame, never at its end.
        root.reset();
        window.releaseResources();
        window.grabWindow();
        QResource::unregisterResource(assets.path("builtin/kit.rcc"), "/art/kit");
    }

    /// Builds the objects inside an item that fills the window.
    void show(const QByteArray& objects) {
        QQmlComponent component(&qml);
        component.setData("import QtQuick; import Parlour.Kit; Item { width: 1280; height: 720\n" + objects +
                              "}",
                          QUrl("qrc:/Test.qml"));
        ASSERT_TRUE(component.isReady()) << component.errorString();
        root.reset(qobject_cast<QQuickItem*>(component.create()));
        root->setParentItem(window.contentItem());
        window.resize(1280, 720);
        window.show();
    }

    template <class T = QQuickItem>
    T* find(const QString& name = {}) const {
        return root->findChild<T*>(name);
    }

    QPoint centreOf(const QString& name) {
        // Rows and columns lay themselves out only for a frame.
        window.grabWindow();
        const QQuickItem* item = find(name);
        return item->mapToScene(item->boundingRect().center()).toPoint();
    }

    void tap(const QString& name) { QTest::mouseClick(&window, Qt::LeftButton, {}, centreOf(name)); }

    void wait(Seconds time) {
        clock.advance(time);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QQmlEngine qml;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> root;
    QStringList notes;
};
