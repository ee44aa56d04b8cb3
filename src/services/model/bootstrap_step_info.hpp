#pragma once

#include <string>

#include "platform/base/time.hpp"

namespace zarn::tubeway2 {

// One finished (or failed) start-up item, as plain values: analytics sits above the start-up
// framework and must not see its node types.
struct BootstrapStepInfo {
    std::string ItemID;
    std::string State;  // "Completed", "Failed"
    plat::Duration Elapsed{0};
    plat::Duration NonUserInputTime{0};
    std::string ParentID;
    bool ParentIsParallel = false;  // the direct parent runs its children at the same time
    // The item waits for the player: its time is not start-up time, even when it is zero.
    bool WaitsForUserInput = false;

    friend bool operator==(const BootstrapStepInfo&, const BootstrapStepInfo&) = default;
};

}  // namespace zarn::tubeway2
