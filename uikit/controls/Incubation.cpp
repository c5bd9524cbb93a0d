#include "uikit/controls/Incubation.h"

Incubation::Incubation(QQmlEngine* engine) {
    // In place of the window's, which makes parts after each frame is drawn, on top of a wall-time timer,
    // for as long as a third of a frame.
    engine->setIncubationController(this);
}

void Incubation::incubatingObjectCountChanged(int count) {
    if (count > 0 && frames_.state() != QAbstractAnimation::Running)
        frames_.start();
    else if (count == 0)
        frames_.stop();
}
