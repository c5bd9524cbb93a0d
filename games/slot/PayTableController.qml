// The pay table window: what each symbol pays and where the ten lines run, in two tabs with next and previous knobs.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Slot

PopUp {
    id: window

    required property SlotManager manager
    required property var colours
    property int page: 0

    title: "Pay Table"
    panelWidth: 1000
    panelHeight: 650

    header: Tabs {
        objectName: "payTableTabs"
        width: 420
        height: parent.height
        model: ["Pays", "Lines"]
        currentIndex: window.page
        onActivated: index => window.page = index
    }

    Item {
        anchors.fill: parent

        Column {
            anchors.fill: parent
            anchors.bottomMargin: Theme.target + Theme.gap
            visible: window.page === 0
            spacing: Theme.tightGap

            Row {
                x: 240
                spacing: 0

                Repeater {
                    model: ["3 in a row", "4 in a row", "5 in a row"]

                    Caption {
                        required property string modelData

                        width: 200
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                    }
                }
            }

            Repeater {
                model: window.manager.payRows

                Well {
                    id: payRow

                    required property string sprite
                    required property string name
                    required property string three
                    required property string four
                    required property string five

                    width: parent.width
                    height: 68

                    Picture {
                        x: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        width: 76
                        height: 64
                        name: payRow.sprite
                    }

                    Label {
                        x: 104
                        anchors.verticalCenter: parent.verticalCenter
                        width: 130
                        text: payRow.name
                    }

                    Row {
                        x: 240
                        anchors.verticalCenter: parent.verticalCenter

                        Repeater {
                            model: [payRow.three, payRow.four, payRow.five]

                            Amount {
                                required property string modelData

                                width: 200
                                horizontalAlignment: Text.AlignHCenter
                                text: modelData === "" ? "–" : modelData + " line bet"
                                size: Theme.tileSize
                            }
                        }
                    }
                }
            }

            Caption {
                width: parent.width
                wrapMode: Text.WordWrap
                text: "Wins count from the leftmost reel on every line. WILD stands in for Cherry, Bell and Diamond from the second reel on; the Star pays nothing."
            }
        }

        // The lines' page is made when first turned to.
        Later {
            z: 0
            when: window.page === 1

            Grid {
                objectName: "payTableLines"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: window.page === 1
                columns: 5
                spacing: Theme.gap

                Repeater {
                    model: window.manager.slotController.linesController.lines

                    Well {
                        id: lineCard

                        required property int index
                        required property int number
                        required property var rows

                        width: 168
                        height: 150

                        Label {
                            x: Theme.tightGap
                            y: 4
                            text: "Line " + lineCard.number
                            size: Theme.captionSize
                        }

                        Grid {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 36
                            columns: 5
                            spacing: 4

                            Repeater {
                                model: 15

                                Rectangle {
                                    required property int index

                                    width: 26
                                    height: 30
                                    radius: 5
                                    color: lineCard.rows[index % 5] === Math.floor(index / 5) ? window.colours[lineCard.index % window.colours.length] : Theme.track
                                }
                            }
                        }
                    }
                }
            }
        }

        Row {
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            RoundButton {
                objectName: "payTablePrevious"
                glyph: "back"
                text: "Previous page"
                enabled: window.page > 0
                onClicked: window.page = window.page - 1
            }

            RoundButton {
                objectName: "payTableNext"
                glyph: "next"
                text: "Next page"
                enabled: window.page < 1
                onClicked: window.page = window.page + 1
            }
        }
    }
}
