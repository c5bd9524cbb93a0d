#include "uikit/controls/Incubation.h"

void Incubation::take() {
    if (engine_->incubationController() == this)
        return;
    before_ = engine_->incubationController();
    beforeObject_ = dynamic_cast<QObject*>(before_);
    engine_->setIncubationController(this);
}

void Incubation::incubatingObjectCountChanged(int count) {
    if (count > 0) {
        if (frames_.state() != QAbstractAnimation::Running)
            frames_.start();
        return;
    }
    frames_.stop();
    // The window's controller lives as long as the window; one that is gone is not given back.
    engine_->setIncubationController(beforeObject_ ? before_ : nullptr);
    before_ = nullptr;
}
