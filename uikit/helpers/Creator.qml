// Makes sprites and copies of templates at run time. A position is the new item's centre within its parent.
import QtQuick
import Parlour.Kit

QtObject {
    readonly property Component sprite: Picture {
    }
    readonly property Component timer: DelayedAction {
    }

    function createSpriteAtPosition(parent: Item, name: string, position: point, sortingOrder: int): Item {
        const picture = instantiatePrefabAtPosition(sprite, parent, position, sortingOrder, 0);
        picture.name = name;
        return picture;
    }

    // A positive `lifeTime`, in seconds, destroys the copy after that time.
    function instantiatePrefabAtPosition(prefab: Component, parent: Item, position: point, sortingOrder: int, lifeTime: real): Item {
        const item = prefab.createObject(parent) as Item;
        item.x = Qt.binding(() => position.x - item.width / 2);
        item.y = Qt.binding(() => position.y - item.height / 2);
        item.z = sortingOrder;
        if (lifeTime > 0)
            (timer.createObject(item) as DelayedAction).run(lifeTime, () => item.destroy());
        return item;
    }

    // For a template with a `finished` signal, such as an AnimatedSprite: the copy lives until then.
    function instantiateAnimPrefabAtPosition(prefab: Component, parent: Item, position: point, sortingOrder: int, callback: var): Item {
        const item = instantiatePrefabAtPosition(prefab, parent, position, sortingOrder, 0);
        whenFinished(item, callback);
        return item;
    }

    function whenFinished(animation: var, callback: var) {
        animation.finished.connect(() => animation.destroy());
        if (callback)
            animation.finished.connect(callback);
    }
}
