// The two knobs that switch the effects and the music.
import QtQuick
import Parlour.Core
import Parlour.Kit

Row {
    spacing: Theme.panelPadding

    RoundButton {
        objectName: "soundToggle"
        glyph: AudioManager.soundOn ? "sound" : "sound-off"
        text: AudioManager.soundOn ? "Turn sound off" : "Turn sound on"
        onClicked: AudioManager.toggleSound()
    }

    RoundButton {
        objectName: "musicToggle"
        glyph: AudioManager.musicOn ? "music" : "music-off"
        text: AudioManager.musicOn ? "Turn music off" : "Turn music on"
        onClicked: AudioManager.toggleMusic()
    }
}
