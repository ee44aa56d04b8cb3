#pragma once

#include <vector>

#include "meta/model/rewards/reward_state.hpp"
#include "platform/engine/event.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// The authored reaction to one reward state.
struct RewardCallbacks {
    RewardState State = RewardState::None;
    plat::EngineEvent<> Event;

    static void reflect(plat::TypeBuilder<RewardCallbacks>& t);
};

// Shows a reward's state through the authored reactions of each state.
struct StateRewardElement {
    std::vector<RewardCallbacks> _rewardCallbacks;

    // Raises the event of the first callback of that state; nothing when no callback has it.
    void SetState(RewardState state);

    static void reflect(plat::TypeBuilder<StateRewardElement>& t);
};

}  // namespace zarn::tubeway2
