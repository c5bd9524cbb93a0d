// The Ludo scene: the dashboard, the board with its match, the tutorial and the result.
import QtQuick
import Parlour.Kit
import Parlour.Ludo

Scene {
    id: scene

    objectName: "ludoScene"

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
