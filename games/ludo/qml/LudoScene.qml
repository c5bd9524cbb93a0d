// The Ludo scene: the dashboard, the board with its match, the tutorial and the result.
import QtQuick
import Parlour.Kit
import Parlour.Ludo

Scene {
    id: scene

    objectName: "ludoScene"
    // The guide fills the middle from its title at the top to its message at the foot: there, the toast
    // shows at the top left of the board.
    toastCentre: manager.tutorial.shown ? tutorial.boardLeft / 2 : width / 2
    toastWidth: manager.tutorial.shown ? tutorial.boardLeft - 2 * Theme.edgeGap : 720

    GameManagerOffline {
        id: manager
    }

    LudoClassic_Log_SaverOffline {
    }

    LudoDashboard {
        anchors.fill: parent
        visible: !manager.boardShown && !manager.tutorial.shown
        manager: manager
    }

    LudoBoardView {
        anchors.fill: parent
        visible: manager.boardShown && !manager.tutorial.shown
        manager: manager
        safe: scene.safe
    }

    LudoTutorial {
        id: tutorial

        anchors.fill: parent
        visible: manager.tutorial.shown
        tutorial: manager.tutorial
        safe: scene.safe
    }

    LudoResultPanel {
        manager: manager
    }

    LudoNotices {
        manager: manager
    }
}
