// The crash game: the last crash points and the balance along the top, the bets at the left, the flight in
// the middle and the two bet panels below it.
import QtQuick
import Parlour.Core
import Parlour.Kit
import Parlour.Crash

Scene {
    id: scene

    objectName: "crashScene"
    // The header holds the last crash points and the player's balance, and the foot the bet panels: the
    // toast shows over the flight, just above its time line, below the multiplier.
    toastBottom: table.y + flight.y + flight.plotBottom - Theme.tightGap
    toastCentre: table.x + flight.x + (flight.plotLeft + flight.plotRight) / 2
    toastWidth: flight.plotRight - flight.plotLeft - 2 * Theme.gap

    AviatorManager {
        id: manager
    }

    BackKey {
        onPressed: manager.Disconnect()
    }

    RoundButton {
        id: back

        objectName: "back"
        x: Theme.edgeGap
        y: 14
        glyph: "back"
        text: "Back"
        onClicked: manager.Disconnect()
    }

    Row {
        id: knobs

        anchors.right: parent.right
        anchors.rightMargin: Theme.edgeGap
        y: 14
        spacing: Theme.panelPadding

        RoundButton {
            objectName: "soundToggle"
            glyph: AudioManager.soundOn ? "sound" : "sound-off"
            text: AudioManager.soundOn ? "Turn sound off" : "Turn sound on"
            onClicked: manager.OnSoundToggleChanged(!AudioManager.soundOn)
        }

        RoundButton {
            objectName: "musicToggle"
            glyph: AudioManager.musicOn ? "music" : "music-off"
            text: AudioManager.musicOn ? "Turn music off" : "Turn music on"
            onClicked: manager.OnMusicToggleChanged(!AudioManager.musicOn)
        }
    }

    LastBlasts {
        x: Math.max(scene.safe.x, back.x + back.width + Theme.gap)
        y: 20
        width: player.x - x - Theme.gap
        height: 60
        model: manager.history.last_blasts
    }

    PlayerPill {
        id: player

        x: Math.min(scene.safe.x + scene.safe.width, knobs.x - Theme.gap) - width
        y: 20
        name: manager.UserNameText
        wallet: manager.UserWalletText
        image: manager.UserProfilePic
    }

    Item {
        id: table

        // On the narrowest screens the content keeps a little room from the edges.
        x: Math.max(scene.safe.x, Theme.panelPadding)
        y: 96
        width: Math.min(scene.safe.width, scene.width - 2 * x)
        height: scene.height - y - 12

        BetsPanel {
            id: bets

            width: 348
            height: parent.height
            history: manager.history
            ownPicture: manager.UserProfilePic
        }

        FlightView {
            id: flight

            anchors.left: bets.right
            anchors.leftMargin: Theme.gap
            anchors.right: parent.right
            height: parent.height - 192 - Theme.gap
            manager: manager
        }

        BetPanelView {
            anchors.left: flight.left
            anchors.bottom: parent.bottom
            width: (flight.width - Theme.gap) / 2
            height: 192
            panel: manager.panel1
            number: 1
            presets: [100, 500, 1000]
        }

        BetPanelView {
            anchors.right: flight.right
            anchors.bottom: parent.bottom
            width: (flight.width - Theme.gap) / 2
            height: 192
            panel: manager.panel2
            number: 2
            presets: [1000, 2000, 5000]
        }
    }
}
