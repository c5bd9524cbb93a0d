// The kit's two volumes on sliders.
import QtQuick
import Parlour.Kit

Column {
    SoundGUIController {
        id: master
    }

    Slider {
        id: volumeSlider

        objectName: "volumeSlider"
        text: "Sound volume"
        value: master.volume
        onMoved: master.setVolume(volumeSlider.value)
    }

    Slider {
        id: musicSlider

        objectName: "musicSlider"
        text: "Music volume"
        value: master.musicVolume
        onMoved: master.setMusicVolume(musicSlider.value)
    }
}
