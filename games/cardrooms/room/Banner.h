#pragma once

#include "engine/Behaviour.h"

/// The "PLACE BET" and "STOP BET" banner across a room.
class Banner : public Behaviour {
    Q_OBJECT
    QML_ANONYMOUS
    SHOWN(QString, text)
    SHOWN(bool, shown, false)

public:
    /// Shows the text for a while; a newer banner replaces it.
    void show(const QString& words, Seconds time) {
        text = words;
        shown = true;
        hide_ = Clock::game().after(time, [this] { shown = false; });
    }
    void hide() {
        hide_ = {};
        shown = false;
    }

private:
    Subscription hide_;
};
