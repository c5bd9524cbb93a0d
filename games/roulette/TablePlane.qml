// A flat layer of the 3D table: its children are laid out in felt units and drawn through the camera, at
// `lift` felt units above the cloth.
import QtQuick
import Parlour.Kit
import Parlour.Roulette

Item {
    id: plane

    required property CameraController camera
    property real lift: 0

    // The pixels that a picture covering `area` of this layer needs: its size where the camera draws it
    // largest, at the screen's density. The picture decodes at that, never at more than its file has, and
    // once, since the camera's glide leaves it as it is. None until the view has its size: a picture named
    // only once it has pixels to decode at is not decoded first at its file's size and then again.
    function pixelsFor(area: rect) {
        const most = camera.viewSize.width > 0 ? camera.largestScale(area, lift) * Decoding.density : 0;
        return Qt.size(Math.ceil(area.width * most), Math.ceil(area.height * most));
    }

    transform: Matrix4x4 {
        matrix: plane.camera.felt.times(Qt.matrix4x4(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, plane.lift, 0, 0, 0, 1))
    }
}
