// The end of a match: a row for each seat, with its score and what it won.
import QtQuick
import Parlour.Kit
import Parlour.Ludo

PopUp {
    id: result

    required property GameManagerOffline manager
    readonly property LudoNumberGsNewOffline engine: manager.engine
    readonly property string outcome: engine.ownResult

    objectName: "resultPanel"
    shown: engine.resultShown
    closable: false
    title: outcome === "win" ? "You won!" : outcome === "tie" ? "It's a tie" : "Better luck next time"
    panelWidth: 720

    // A win lights the panel's head.
    LudoBurst {
        readonly property bool won: result.shown && result.outcome === "win"

        parent: result.panel
        x: 120
        y: 50
        reach: 160
        count: 12
        duration: 1600
        z: 10
        onWonChanged: if (won)
            start()
    }

    Column {
        spacing: Theme.tightGap

        Repeater {
            model: result.engine.results

            delegate: Rectangle {
                id: row

                required property var modelData
                required property int index
                readonly property bool green: modelData.winType !== "loss"

                objectName: "resultRow" + index
                width: 656
                height: Theme.rowHeight + 8
                radius: Theme.rowRadius
                color: green ? Theme.success : Theme.barTop
                border.color: green ? Theme.successLine : Theme.line
                border.width: Theme.border
                Accessible.role: Accessible.Row
                Accessible.name: modelData.name + ", " + modelData.score + " points, " + modelData.winType

                Glyph {
                    x: Theme.gap
                    anchors.verticalCenter: parent.verticalCenter
                    name: "crown"
                    ink: "gold"
                    size: 36
                    opacity: row.modelData.winType === "win" ? 1 : 0
                }
                Label {
                    x: 72
                    anchors.verticalCenter: parent.verticalCenter
                    width: 260
                    text: row.modelData.name + (row.modelData.own ? " (you)" : "")
                    weight: Font.Bold
                    shrinks: true
                }
                Caption {
                    x: 340
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Score"
                }
                Label {
                    objectName: "resultScore" + row.index
                    x: 410
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.modelData.score
                    size: Theme.tileSize
                }
                Amount {
                    objectName: "resultAmount" + row.index
                    anchors.right: parent.right
                    anchors.rightMargin: Theme.edgeGap
                    anchors.verticalCenter: parent.verticalCenter
                    text: "₹" + row.modelData.amount
                    color: row.modelData.winType === "loss" ? Theme.muted : Theme.gold
                }
            }
        }

        Caption {
            width: 656
            horizontalAlignment: Text.AlignHCenter
            text: "Ludo chips are for play here: they never change your wallet."
        }

        Button {
            objectName: "resultExit"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 300
            height: Theme.primaryTarget
            text: "Continue"
            onClicked: result.manager.OnClickExit()
        }
    }
}
