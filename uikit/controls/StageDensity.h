#pragma once

#include <QPointer>
#include <QQuickItem>

#include <functional>

/// The screen's real density where an item is: the zoom of the stage's canvas that holds it times the
/// window's device ratio. It follows the item onto another canvas and calls `changed` whenever the density
/// may have changed, so that an item drawn at it stays sharp and costs no more pixels than the screen shows.
class StageDensity {
public:
    StageDensity(QQuickItem* item, std::function<void()> changed);
    ~StageDensity();
    StageDensity(const StageDensity&) = delete;
    StageDensity& operator=(const StageDensity&) = delete;

    /// The name of the stage's canvas, the item whose scale is the stage's zoom.
    static constexpr QLatin1StringView canvasName{"stageCanvas"};

    /// Device pixels per canvas unit.
    qreal value() const;

    /// To be handed each of the item's changes.
    void itemChange(QQuickItem::ItemChange change);

private:
    void followCanvas();

    QQuickItem* item_;
    std::function<void()> changed_;
    QPointer<QQuickItem> canvas_;
    QMetaObject::Connection zoomed_;
};
