// One of the login scene's forms: a title, its fields and buttons, scaling up as it appears.
import QtQuick
import Parlour.Kit

Column {
    id: form

    property string title
    property string subtitle

    width: parent.width
    spacing: Theme.gap
    transformOrigin: Item.Center
    onVisibleChanged: {
        if (visible)
            appear.restart();
    }

    // The panel grows from nothing with a slight overshoot.
    NumberAnimation {
        id: appear

        target: form
        property: "scale"
        from: 0.6
        to: 1
        duration: 500
        easing.type: Easing.OutBack
    }

    Title {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: form.title
    }

    Caption {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        visible: form.subtitle !== ""
        text: form.subtitle
        wrapMode: Text.Wrap
    }
}
