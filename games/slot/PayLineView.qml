// One pay line across the window in the renderer that the machine names: "solid", "dot" or "gradient". The
// line is drawn from the first time it shows.
import QtQuick
import Parlour.Kit
import Parlour.Slot

Loader {
    id: view

    property var points: []
    property string renderer: "solid"
    property color colour: Theme.gold
    property bool flashing: false
    property int dotsLit: -1
    property int dotCount: 24
    property real thickness: 7
    property bool made: false

    active: made
    onVisibleChanged: made = made || visible
    Component.onCompleted: made = visible
    sourceComponent: renderer === "dot" ? dots : renderer === "gradient" ? band : solid

    Binding {
        target: view.item
        property: "points"
        value: view.points
        when: view.item !== null
    }

    Binding {
        target: view.item
        property: "colour"
        value: view.colour
        when: view.item !== null
    }

    Binding {
        target: view.item
        property: "flashing"
        value: view.flashing
        when: view.item !== null
    }

    Binding {
        target: view.item
        property: "thickness"
        value: view.thickness
        when: view.item !== null
    }

    Binding {
        target: view.item
        property: "dotsLit"
        value: view.dotsLit
        when: view.item !== null && view.renderer === "dot"
    }

    Binding {
        target: view.item
        property: "dotCount"
        value: view.dotCount
        when: view.item !== null && view.renderer === "dot"
    }

    Component {
        id: solid

        SolidLineRenderer {
        }
    }

    Component {
        id: dots

        DotLineRenderer {
        }
    }

    Component {
        id: band

        GradientLineRenderer {
        }
    }
}
