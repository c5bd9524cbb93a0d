#pragma once

#include "engine/platform/Reachability.h"

/// Follows what the operating system says about the network, from `follow` on. Where it says nothing, the
/// network counts as there.
class SystemReachability final : public Reachability {
public:
    void follow() override;

private:
    bool following_ = false;
};
