// Shifts its content by nothing on a screen of `baseRatio`, and by `lerpOffset` on one of `lerpRatio`.
import QtQuick
import Parlour.Kit

LerpScale {
    id: item

    property point lerpOffset

    transform: Translate {
        x: item.lerpOffset.x * item.share
        y: item.lerpOffset.y * item.share
    }
}
