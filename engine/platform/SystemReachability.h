#pragma once

#include "engine/platform/Reachability.h"

/// Follows what the operating system says about the network. Where it says nothing, the network counts as
/// there.
class SystemReachability final : public Reachability {
public:
    SystemReachability();
};
