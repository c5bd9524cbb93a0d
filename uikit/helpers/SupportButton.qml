// Opens the support page.
import QtQuick
import Parlour.Kit

Button {
    property alias supportUrl: link.address

    text: "Support"
    onClicked: link.open()

    WebLink {
        id: link
    }
}
