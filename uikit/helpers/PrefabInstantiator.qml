// Makes copies of a template at its own centre.
import QtQuick
import Parlour.Kit

Item {
    id: place

    required property Component prefab

    function instantiate(): Item {
        return creator.instantiatePrefabAtPosition(prefab, place, Qt.point(width / 2, height / 2), 0, 0);
    }

    Creator {
        id: creator
    }
}
