// The machine's spin button: a tap spins, a hold of two seconds starts auto spins, a press in auto mode stops them.
import QtQuick
import Parlour.Kit
import Parlour.Slot

Button {
    id: spin

    required property SlotControls controls

    kind: controls.Auto ? "red" : "gold"
    text: controls.Auto ? "STOP" : "SPIN"
    detail: controls.spinButtonText
    size: Theme.tabSize
    enabled: controls.controlsActive || controls.Auto
    onPressed: controls.spinPressed()
    onReleased: controls.spinReleased()
}
