#pragma once

#include "SlotController.h"

/// The machine as the slot screen ships it: five symbols, ten pay lines and their pay table. The sandbox's
/// slot game pays the same table. Jackpots, levels, the big-win window, free spins, hold and auto spin are
/// off, because the server stakes and pays none of them.
void fitShippedMachine(SlotController& machine);

class SlotControls;

/// Turns the machine's own features on or off: jackpots, free spins from scatters, the big-win window,
/// hold and auto spin. They are local animations; the server neither stakes nor pays them.
void fitKitFeatures(SlotController& machine, SlotControls& controls, bool on);
