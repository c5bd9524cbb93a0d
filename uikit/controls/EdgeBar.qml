// The bar across the top of a screen or, as a `footer`, across its bottom.
import QtQuick
import Parlour.Kit

Rectangle {
    id: bar

    property bool footer: false

    y: footer ? parent.height - height : 0
    width: parent.width
    height: footer ? Theme.footerHeight : Theme.headerHeight

    Picture {
        y: bar.footer ? -height : bar.height
        width: bar.width
        height: Theme.edgeGap
        rotation: bar.footer ? 180 : 0
        name: "kit/shade"
        fillMode: Image.Stretch
    }

    Rule {
        y: (bar.footer ? 0 : bar.height) - 1
        width: bar.width
    }

    gradient: Gradient {
        GradientStop {
            position: 0
            color: Theme.barTop
        }

        GradientStop {
            position: 1
            color: Theme.barBottom
        }
    }
}
