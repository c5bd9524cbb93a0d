// A flat layer of the 3D table: its children are laid out in felt units and drawn through the camera, at
// `lift` felt units above the cloth.
import QtQuick
import Parlour.Roulette

Item {
    id: plane

    required property CameraController camera
    property real lift: 0

    transform: Matrix4x4 {
        matrix: plane.camera.felt.times(Qt.matrix4x4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, plane.lift, 0, 0, 0, 1))
    }
}
