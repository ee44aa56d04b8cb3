/*
 * Turns a reward state into one authored event, and names the fields of both types for reflection.
 */
#include "meta/model/rewards/state_reward_element.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void StateRewardElement::SetState(RewardState state) {
    for (RewardCallbacks& callbacks : _rewardCallbacks) {
        if (callbacks.State != state) continue;
        callbacks.Event.invoke();
        // Leaving right after the event also means the loop does not go on over a list that a
        // listener may have changed.
        return;
    }
}

void RewardCallbacks::reflect(plat::TypeBuilder<RewardCallbacks>& t) {
    t.field("State", &RewardCallbacks::State).field("Event", &RewardCallbacks::Event);
}

void StateRewardElement::reflect(plat::TypeBuilder<StateRewardElement>& t) {
    t.field("_rewardCallbacks", &StateRewardElement::_rewardCallbacks);
}

}  // namespace zarn::tubeway2
