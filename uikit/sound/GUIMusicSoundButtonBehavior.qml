// Shows whether the kit's sound or music is on. The switches that really govern them are SoundToggles.
import QtQuick
import Parlour.Kit

Button {
    id: control

    enum SoundMusic {
        Sound,
        Music
    }

    property int soundOrMusic: GUIMusicSoundButtonBehavior.Sound
    property string iconSpriteOn
    property string iconSpriteOff
    property string textOn: "On"
    property string textOff: "Off"
    readonly property bool forMusic: soundOrMusic === GUIMusicSoundButtonBehavior.Music
    readonly property bool isOn: forMusic ? master.musicOn : master.soundOn

    kind: isOn ? "green" : "indigo"
    glyph: isOn ? iconSpriteOn : iconSpriteOff
    text: isOn ? textOn : textOff
    onClicked: control.forMusic ? master.toggleMusik() : master.toggleSound()

    SoundGUIController {
        id: master
    }
}
