// The ball, drawn where the wheel says it is and as large as it appears there.
import QtQuick
import Parlour.Kit
import Parlour.Roulette

Picture {
    id: ball

    required property BallManager wheel

    objectName: "ball"
    x: wheel.ball.x - width / 2
    y: wheel.ball.y - height / 2
    width: 32 * wheel.ballScale
    height: width
    name: "Roulette/ball"
    fillMode: Image.Stretch
    Accessible.role: Accessible.Graphic
    Accessible.name: "Ball"
}
