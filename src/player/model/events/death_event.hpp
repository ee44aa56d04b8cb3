#pragma once

namespace zarn::tubeway2 {

// The player died; whether a revive may be offered and whether the run was ended outright.
struct DeathEvent {
    bool CanRevive = false;
    bool Terminated = false;
};

}  // namespace zarn::tubeway2
