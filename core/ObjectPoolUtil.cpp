/*
 * Keeps hidden copies in a queue: they are taken from the front and returned to the back, and an
 * empty queue grows by a new copy.
 */
#include "core/ObjectPoolUtil.h"

#include <QQmlEngine>

void ObjectPoolUtil::InitializePool(QQmlComponent* prefab, int size) {
    prefab_ = prefab;
    for (int made = 0; made < size; ++made)
        ReturnObject(makeCopy());
}

QQuickItem* ObjectPoolUtil::GetObject() {
    if (pool.empty())
        return makeCopy();
    QQuickItem* object = pool.front();
    pool.pop_front();
    object->setVisible(true);
    return object;
}

void ObjectPoolUtil::ReturnObject(QQuickItem* object) {
    object->setVisible(false);
    pool.push_back(object);
}

void ObjectPoolUtil::SetLocalScale(double scale) {
    for (QQuickItem* object : pool)
        object->setScale(scale);
}

QQuickItem* ObjectPoolUtil::makeCopy() {
    Q_ASSERT_X(prefab_, "ObjectPoolUtil", "InitializePool comes first");
    auto* copy = qobject_cast<QQuickItem*>(prefab_->createWithInitialProperties(
        {{"parent", QVariant::fromValue(this)}}, prefab_->creationContext()));
    // The "parent" property only places the copy visually; this parent deletes it with the pool.
    // C++ ownership keeps the QML engine from collecting it.
    copy->setParent(this);
    QQmlEngine::setObjectOwnership(copy, QQmlEngine::CppOwnership);
    return copy;
}
