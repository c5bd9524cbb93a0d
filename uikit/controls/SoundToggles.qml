// The two knobs that switch the effects and the music.
import QtQuick
import Parlour.Core
import Parlour.Kit

Row {
    id: toggles

    // The side of each knob.
    property real knob: Theme.target

    spacing: Theme.panelPadding

    RoundButton {
        objectName: "soundToggle"
        width: toggles.knob
        height: toggles.knob
        glyph: AudioManager.soundOn ? "sound" : "sound-off"
        text: AudioManager.soundOn ? "Turn sound off" : "Turn sound on"
        onClicked: AudioManager.toggleSound()
    }

    RoundButton {
        objectName: "musicToggle"
        width: toggles.knob
        height: toggles.knob
        glyph: AudioManager.musicOn ? "music" : "music-off"
        text: AudioManager.musicOn ? "Turn music off" : "Turn music on"
        onClicked: AudioManager.toggleMusic()
    }
}
