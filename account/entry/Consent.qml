// The consent box of a form, with the terms and the privacy policy to read.
import QtQuick
import Parlour.Kit

Row {
    id: consent

    property alias checked: box.checked

    signal toggled(bool checked)
    signal termsClicked
    signal privacyClicked

    spacing: 0

    CheckBox {
        id: box

        objectName: consent.objectName + "Box"
        anchors.verticalCenter: parent.verticalCenter
        text: "I agree to the"
        onToggled: consent.toggled(checked)
    }

    LinkButton {
        objectName: consent.objectName + "Terms"
        anchors.verticalCenter: parent.verticalCenter
        text: "Terms"
        onClicked: consent.termsClicked()
    }

    LinkButton {
        objectName: consent.objectName + "Privacy"
        anchors.verticalCenter: parent.verticalCenter
        text: "Privacy Policy"
        onClicked: consent.privacyClicked()
    }
}
