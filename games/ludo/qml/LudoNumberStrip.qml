// "NUMBER": the strip of the player's values, a short row that slides on with each own turn, or all of them
// under "view more".
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Ludo

Item {
    id: strip

    required property LudoNumberGsNewOffline engine
    readonly property bool more: numberView.more

    objectName: "numberStrip"
    width: LudoTheme.placeWidth
    height: (more ? grid.height : LudoTheme.numberEntry) + 2 * Theme.panelPadding + 40
    visible: engine.numbers.length > 0

    Component {
        id: numberEntry

        Rectangle {
            id: entry

            required property int index
            required property int modelData
            readonly property bool current: entry.index === strip.engine.numberCurrent
            readonly property bool played: entry.index < strip.engine.numberCurrent || entry.index === 0

            width: LudoTheme.numberEntry - 2
            height: LudoTheme.numberEntry - 2
            radius: Theme.tagRadius
            color: current ? Theme.gold : Theme.track
            opacity: played && !current ? 0.3 : 1

            Behavior on opacity  {
                NumberAnimation {
                    duration: 300
                }
            }

            Label {
                anchors.centerIn: parent
                text: entry.modelData
                color: entry.current ? Theme.inkOnGold : Theme.text
                weight: Font.ExtraBold
            }
        }
    }

    Well {
        id: numberView

        property bool more: false

        anchors.fill: parent

        Item {
            x: Theme.panelPadding + 2
            y: Theme.panelPadding
            width: 6 * LudoTheme.numberEntry
            height: LudoTheme.numberEntry
            clip: true
            visible: !numberView.more

            Row {
                x: -Math.max(0, strip.engine.numberCurrent - 1) * LudoTheme.numberEntry
                spacing: 2

                Behavior on x  {
                    NumberAnimation {
                        duration: 300
                        easing.type: Easing.OutQuad
                    }
                }

                Repeater {
                    model: strip.engine.numbers
                    delegate: numberEntry
                }
            }
        }

        Grid {
            id: grid

            x: Theme.panelPadding + 2
            y: Theme.panelPadding
            columns: 6
            spacing: 2
            visible: numberView.more

            Repeater {
                model: strip.engine.numbers
                delegate: numberEntry
            }
        }

        LinkButton {
            objectName: "viewMore"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 4
            height: 36
            text: numberView.more ? "view less" : "view more"
            onClicked: numberView.more = !numberView.more
        }
    }
}
