#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>

#include <deque>

/// Reusable copies of one item, such as a room's coins. The copies are this item's children.
class ObjectPoolUtil : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    using QQuickItem::QQuickItem;

    Q_INVOKABLE void InitializePool(QQmlComponent* prefab, int size);
    /// The copy that has waited longest, or a new one; it is visible.
    Q_INVOKABLE QQuickItem* GetObject();
    Q_INVOKABLE void ReturnObject(QQuickItem* object);
    /// Scales the copies that are waiting.
    Q_INVOKABLE void SetLocalScale(double scale);

private:
    QQuickItem* makeCopy();

    QPointer<QQmlComponent> prefab_;
    std::deque<QQuickItem*> pool;
};
