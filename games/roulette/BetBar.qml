// The foot of the 3D table: the player, the chips to bet with, the round's total with its floating stakes,
// and the server's cancel and repeat.
pragma ComponentBehavior: Bound
import QtQuick
import Parlour.Kit
import Parlour.Tables
import Parlour.Roulette

Item {
    id: bar

    required property RouletteManager manager

    height: 112

    OwnPlate {
        id: player

        objectName: "player"
        x: 0
        anchors.verticalCenter: parent.verticalCenter
        // Narrow screens keep room for the chips.
        width: bar.width < 1300 ? 250 : 300
        name: bar.manager.UserNameText
        amount: bar.manager.textBalance
        image: bar.manager.UserProfilePic
    }

    ChipRack {
        x: player.width + (actions.x - player.width - width) / 2
        anchors.verticalCenter: parent.verticalCenter
        values: bar.manager.chipValues()
        selected: bar.manager.betamount
        affordable: bar.manager.affordable
        enabled: bar.manager.BetsEnabled
        onChosen: value => bar.manager.buttonclick(String(value))
    }

    Row {
        id: actions

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        spacing: Theme.tightGap

        Well {
            id: total

            // One stake rises at a time: stakes taken in quick succession would pile up into a smear.
            property Item rising: null

            // Narrower on a wide screen, where the knobs beside it take their glyphs.
            width: bar.width < 1300 ? 150 : 136
            height: 76

            Label {
                objectName: "total"
                anchors.centerIn: parent
                width: parent.width - 16
                horizontalAlignment: Text.AlignHCenter
                text: bar.manager.totalText
                size: Theme.bodySize
                weight: Font.ExtraBold
                color: Theme.gold
                shrinks: true
            }

            Connections {
                target: bar.manager

                function onFloated(text) {
                    if (total.rising) {
                        total.rising.visible = false;
                        total.rising.destroy();
                    }
                    total.rising = floater.createObject(total, {
                            "text": text
                        });
                }
            }

            Component {
                id: floater

                StakeFloat {
                }
            }
        }

        Button {
            objectName: "cancel"
            width: bar.width < 1300 ? 116 : 150
            height: 76
            kind: "red"
            glyph: bar.width < 1300 ? "" : "close"
            text: "Clear"
            Accessible.name: "Cancel bets"
            onClicked: bar.manager.Cancel_Bet()
        }

        Button {
            objectName: "repeat"
            width: bar.width < 1300 ? 116 : 150
            height: 76
            kind: "green"
            glyph: bar.width < 1300 ? "" : "repeat"
            text: "Repeat"
            Accessible.name: "Repeat bets"
            onClicked: bar.manager.Place_Previous_Bet()
        }
    }
}
