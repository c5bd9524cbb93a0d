#pragma once

#include "engine/Behaviour.h"

/// The short splash in front of Ludo: it opens the dashboard's scene after a moment.
class LoginSplash : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr Seconds shown = 1.5s;

    void Start() override;
};
