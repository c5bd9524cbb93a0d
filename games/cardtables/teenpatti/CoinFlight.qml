// The coins of a Teen Patti pot: each move's coin flies from its seat into the pot and stays there, and
// at the end of a game every coin flies to the winner.
import QtQuick
import Parlour.Kit

Item {
    id: pot

    // The centre of the pot, in this item's coordinates.
    property point centre: Qt.point(width / 2, height / 2)

    property int thrown: 0

    function slot() {
        // A place in the pot, a golden angle from the last, so the coins spread without piling up.
        thrown += 1;
        const angle = thrown * 2.39996;
        const reach = 20 + (thrown * 37) % 70;
        return Qt.point(centre.x + Math.cos(angle) * reach * 1.6, centre.y + Math.sin(angle) * reach * 0.7);
    }

    function throwFrom(from, amount) {
        const to = slot();
        coin.createObject(pot, {
                "x": from.x,
                "y": from.y,
                "label": amount,
                "endX": to.x,
                "endY": to.y
            });
    }

    function sweepTo(to) {
        for (const child of pot.children)
            if (child.isCoin)
                child.flyAway(to);
    }

    function clear() {
        for (const child of pot.children)
            if (child.isCoin)
                child.fade();
    }

    Component {
        id: coin

        Item {
            id: flying

            readonly property bool isCoin: true
            property string label
            property real endX
            property real endY

            function flyAway(to) {
                endX = to.x;
                endY = to.y;
                away.start();
            }

            function fade() {
                gone.start();
            }

            width: 46
            height: 46
            scale: 0.2
            Accessible.role: Accessible.Graphic
            Accessible.name: "Coin " + label

            Coin {
                size: 46
            }

            Tag {
                anchors.horizontalCenter: parent.horizontalCenter
                y: 40
                visible: flying.label !== "" && arrive.running
                kind: "gold"
                text: "₹" + flying.label
            }

            Component.onCompleted: arrive.start()

            ParallelAnimation {
                id: arrive

                NumberAnimation {
                    target: flying
                    property: "x"
                    to: flying.endX
                    duration: 500
                }
                NumberAnimation {
                    target: flying
                    property: "y"
                    to: flying.endY
                    duration: 500
                }
                NumberAnimation {
                    target: flying
                    property: "scale"
                    to: 0.8
                    duration: 500
                }
            }

            SequentialAnimation {
                id: away

                ParallelAnimation {
                    NumberAnimation {
                        target: flying
                        property: "x"
                        to: flying.endX
                        duration: 1000
                        easing.type: Easing.InOutQuad
                    }
                    NumberAnimation {
                        target: flying
                        property: "y"
                        to: flying.endY
                        duration: 1000
                        easing.type: Easing.InOutQuad
                    }
                }
                ScriptAction {
                    script: flying.destroy()
                }
            }

            SequentialAnimation {
                id: gone

                NumberAnimation {
                    target: flying
                    property: "opacity"
                    to: 0
                    duration: 400
                }
                ScriptAction {
                    script: flying.destroy()
                }
            }
        }
    }
}
