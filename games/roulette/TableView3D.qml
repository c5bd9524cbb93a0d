// The 3D table as the camera sees it: the wooden table and its felt, the wheel in layers at their heights
// with the ball between them, the chips stacked on the spaces, and the tap that picks a space.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Roulette

Item {
    id: view

    required property RouletteManager manager
    readonly property CameraController camera: manager.camera
    readonly property BallManager wheel: manager.wheel
    readonly property point wheelCentre: Qt.point(-250, 30)

    Binding {
        target: view.camera
        property: "viewSize"
        // Not before the scene is laid out, so that the pictures wait for the real size.
        when: view.width > 0 && view.height > 0
        value: Qt.size(view.width, view.height)
    }

    TablePlane {
        id: tableLayer

        camera: view.camera

        Picture {
            x: -600
            y: -380
            width: 1960
            height: 1000
            name: sourceSize.width > 0 ? "Roulette/table" : ""
            fillMode: Image.Stretch
            sourceSize: tableLayer.pixelsFor(Qt.rect(x, y, width, height))
        }
    }

    // The wheel: the hollow, the rotor a little above it, the bowl's edge above that.
    TablePlane {
        id: pitLayer
        camera: view.camera

        Picture {
            width: 190
            height: 190
            x: view.wheelCentre.x - width / 2
            y: view.wheelCentre.y - height / 2
            name: sourceSize.width > 0 ? "Roulette/pit" : ""
            sourceSize: pitLayer.pixelsFor(Qt.rect(x, y, width, height))
        }
    }

    TablePlane {
        id: rotorLayer
        camera: view.camera
        lift: 14

        Picture {
            width: 350
            height: 350
            x: view.wheelCentre.x - width / 2
            y: view.wheelCentre.y - height / 2
            name: sourceSize.width > 0 ? "Roulette/rotor" : ""
            sourceSize: rotorLayer.pixelsFor(Qt.rect(x, y, width, height))
            rotation: view.wheel.rotor
        }
    }

    Ball {
        wheel: view.wheel
        visible: view.wheel.ballShown && view.wheel.ballLow
    }

    TablePlane {
        id: bowlLayer
        camera: view.camera
        lift: 30

        Picture {
            width: 560
            height: 560
            x: view.wheelCentre.x - width / 2
            y: view.wheelCentre.y - height / 2
            name: sourceSize.width > 0 ? "Roulette/bowl" : ""
            sourceSize: bowlLayer.pixelsFor(Qt.rect(x, y, width, height))
        }
    }

    TablePlane {
        id: turretLayer
        camera: view.camera
        lift: 44

        Picture {
            width: 110
            height: 110
            x: view.wheelCentre.x - width / 2
            y: view.wheelCentre.y - height / 2
            name: sourceSize.width > 0 ? "Roulette/turret" : ""
            sourceSize: turretLayer.pixelsFor(Qt.rect(x, y, width, height))
            rotation: view.wheel.rotor
        }
    }

    Ball {
        wheel: view.wheel
        visible: view.wheel.ballShown && !view.wheel.ballLow
    }

    Felt {
        camera: view.camera
        manager: view.manager
    }

    // Each chip is a rim or two and a face, each a layer at its own height.
    Repeater {
        model: view.manager.chipLayers

        Item {
            id: chip

            required property var modelData
            readonly property bool gathering: view.manager.collecting.includes(modelData.code)

            objectName: "chip_" + modelData.code + "_" + modelData.index
            Accessible.role: Accessible.Graphic
            Accessible.name: "Chip " + modelData.value

            Repeater {
                model: chip.modelData.top ? 3 : 2

                TablePlane {
                    required property int index

                    camera: view.camera
                    lift: chip.modelData.height + index * 2.2

                    Picture {
                        x: chip.modelData.x - 30
                        // Stakes that won slide towards the player and fade as they are gathered in.
                        y: chip.modelData.y - 30 + (chip.gathering ? 260 : 0)
                        opacity: chip.gathering ? 0 : 1
                        name: parent.index === 2 ? "Roulette/table-chip-" + chip.modelData.value : "Roulette/edge-" + chip.modelData.value

                        Behavior on y  {
                            NumberAnimation {
                                duration: 1400
                                easing.type: Easing.InQuad
                            }
                        }
                        Behavior on opacity  {
                            NumberAnimation {
                                duration: 1400
                                easing.type: Easing.InQuad
                            }
                        }
                    }
                }
            }
        }
    }

    Repeater {
        model: view.manager.stackTotals

        StackTotal {
            required property var modelData

            camera: view.camera
            place: modelData
            won: view.manager.collecting.includes(modelData.code)
        }
    }

    MouseArea {
        objectName: "table"
        anchors.fill: parent
        Accessible.role: Accessible.Pane
        Accessible.name: "Roulette table"
        onPressed: mouse => view.manager.tapTable(Qt.point(mouse.x, mouse.y))
    }
}
