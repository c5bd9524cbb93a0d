// The felt at the height of the cloth: its picture, the boxes lit by a tap or by the winning pocket, and a
// named zone for each of the 134 spaces, where a tap lands.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Roulette

TablePlane {
    id: felt

    required property RouletteManager manager

    Picture {
        width: 1190
        height: 448
        name: sourceSize.width > 0 ? "Roulette/felt" : ""
        sourceSize: felt.pixelsFor(Qt.rect(0, 0, width, height))
    }

    Repeater {
        model: felt.manager.numberCells

        Rectangle {
            required property var modelData
            readonly property bool winning: felt.manager.winSequence.blinking === modelData.pocket && felt.manager.winSequence.blinkOn
            readonly property bool lit: felt.manager.lit.includes(modelData.pocket)

            objectName: "high" + modelData.text
            x: modelData.x + 4
            y: modelData.y + 4
            width: modelData.width - 8
            height: modelData.height - 8
            radius: Theme.cardRadius
            visible: lit || winning
            color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, winning ? 0.4 : 0.25)
            border.color: Theme.gold
            border.width: winning ? 6 : Theme.selectedBorder
        }
    }

    // Marks where the splits and corners lie, so that a finger finds them.
    Repeater {
        model: felt.manager.splitOverlay ? felt.manager.spaceZones : []

        Rectangle {
            required property var modelData

            visible: modelData.small
            x: modelData.x + modelData.width / 2 - 5
            y: modelData.y + modelData.height / 2 - 5
            width: 10
            height: 10
            radius: 5
            color: Qt.rgba(Theme.gold.r, Theme.gold.g, Theme.gold.b, 0.35)
        }
    }

    Repeater {
        model: felt.manager.spaceZones

        Item {
            required property var modelData

            objectName: "space_" + modelData.name
            x: modelData.x
            y: modelData.y
            width: modelData.width
            height: modelData.height
            Accessible.role: Accessible.Button
            Accessible.name: "Bet on " + modelData.name
        }
    }
}
