#include "games/ludo/BoardRotateManagerOffline.h"

BoardRotateManagerOffline::BoardRotateManagerOffline() {
    rotation.setBinding([this] { return isRotate ? rotatedRotation : defaultRotation; });
    corners.setBinding([this] {
        QList<int> at;
        for (int place = 0; place < 4; ++place)
            at += cornerOf(place);
        return at;
    });
}

int BoardRotateManagerOffline::cornerOf(int place) const {
    // A quarter turn to the left takes the bottom left yard to the bottom right, and so each one corner
    // back round the clock.
    return isRotate ? (place + 3) % 4 : place;
}
