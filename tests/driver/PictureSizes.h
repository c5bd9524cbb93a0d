#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QSGTexture>
#include <QSGTextureProvider>
#include <gtest/gtest.h>

#include <functional>

/// The shown pictures of the packs whose names start with `prefix` that are cut more than a quarter larger
/// than the screen draws them, in canvas units, each with its cut and drawn width.
inline QStringList oversizedPictures(QQuickWindow& window, const QString& prefix) {
    QStringList found;
    const QQuickItem* canvas = window.findChild<QQuickItem*>("stageCanvas");
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        const QString source = item->property("source").toString();
        if (item->inherits("QQuickImage") && source.startsWith("image://pack/" + prefix)) {
            const QSizeF cut = item->property("sourceSize").toSizeF();
            const QSizeF painted(item->property("paintedWidth").toReal(),
                                 item->property("paintedHeight").toReal());
            const QSizeF drawn = item->mapRectToItem(canvas, QRectF(QPointF(), painted)).size();
            if (cut.width() > 1.25 * drawn.width() + 2 || cut.height() > 1.25 * drawn.height() + 2)
                found +=
                    QString("%1 cut %2 drawn %3").arg(source.mid(13)).arg(cut.width()).arg(drawn.width());
        }
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(window.contentItem());
    return found;
}

/// The first shown picture of the packs named `name`, as in "Roulette/felt", or null.
inline QQuickItem* shownPicture(QQuickWindow& window, const QString& name) {
    QQuickItem* found = nullptr;
    const std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible() || found)
            return;
        if (item->inherits("QQuickImage") && item->property("source").toString() == "image://pack/" + name)
            found = item;
        for (QQuickItem* child : item->childItems())
            visit(child);
    };
    visit(window.contentItem());
    return found;
}

/// The pixels that the shown picture `name` was decoded at, as its texture holds them once drawn; empty
/// where none is shown.
inline QSize decodedPixels(QQuickWindow& window, const QString& name) {
    window.grabWindow();
    QQuickItem* item = shownPicture(window, name);
    const QSGTextureProvider* provider = item ? item->textureProvider() : nullptr;
    return provider && provider->texture() ? provider->texture()->textureSize() : QSize();
}

/// Whether the shown picture `name` was decoded at about the pixels that the window draws of it, whatever
/// way it is turned: no fewer, and not more than a quarter more. Its texture must be made already.
inline testing::AssertionResult decodedAsDrawn(QQuickWindow& window, const QString& name) {
    const QSize decoded = decodedPixels(window, name);
    const QQuickItem* item = shownPicture(window, name);
    if (!item || !decoded.isValid())
        return testing::AssertionFailure() << qPrintable(name) << " is not drawn";
    const qreal across = QLineF(item->mapToScene({0, 0}), item->mapToScene({1, 0})).length();
    const qreal drawn = item->width() * across * window.effectiveDevicePixelRatio();
    if (decoded.width() < drawn - 2 || decoded.width() > 1.25 * drawn + 2)
        return testing::AssertionFailure()
               << qPrintable(name) << " decoded " << decoded.width() << " pixels across, drawn " << drawn;
    return testing::AssertionSuccess();
}
