// The operator's welcome picture, once in a run.
import QtQuick
import Parlour.Account
import Parlour.Kit

PopUp {
    id: popUp

    required property var manager

    objectName: "welcomePopUp"
    panelWidth: 864
    padding: Theme.popUpPadding
    shown: manager.banner.banner_obj
    onCloseRequested: manager.banner.close()

    SpriteView {
        width: parent.width
        height: width * 440 / 800
        image: SpriteManager.welcome_app_banner
        radius: Theme.panelRadius
        crop: true
    }
}
