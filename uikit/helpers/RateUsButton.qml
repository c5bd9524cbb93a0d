// Opens the app's rating page.
import QtQuick
import Parlour.Kit

Button {
    property alias androidRateUrl: link.address

    text: "Rate us"
    onClicked: link.open()

    WebLink {
        id: link
    }
}
