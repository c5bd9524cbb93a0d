#pragma once

#include "core/tests/CoreFixture.h"
#include "uikit/KitServices.h"

/// `CoreFixture` with navigation, for a manager that opens scenes: they turn up in `scenes.history`.
class KitFixture : public CoreFixture {
protected:
    KitServices kit;
};
