// One simulated player around a room: picture, the "BOT" tag and the name; an empty seat shows its place.
import QtQuick
import Parlour.Kit

Plate {
    id: seat

    required property string name
    required property string coin
    required property var picture
    required property bool taken

    width: 142
    height: 128
    Accessible.role: Accessible.Grouping
    Accessible.name: taken ? name : "Empty seat"

    Avatar {
        x: 10
        y: 10
        size: 64
        image: seat.picture
        opacity: seat.taken ? 1 : Theme.disabledOpacity
    }

    Tag {
        x: 84
        y: 28
        visible: seat.taken
        text: "BOT"
    }

    Label {
        x: 8
        y: seat.coin !== "" ? 76 : 84
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        text: seat.taken ? seat.name : "Empty"
        color: seat.taken ? Theme.text : Theme.muted
        weight: Font.DemiBold
        shrinks: true
    }

    Amount {
        objectName: seat.objectName + "Coin"
        x: 8
        y: 98
        width: parent.width - 16
        horizontalAlignment: Text.AlignHCenter
        visible: seat.taken && seat.coin !== ""
        text: seat.coin
        size: Theme.captionSize
    }
}
