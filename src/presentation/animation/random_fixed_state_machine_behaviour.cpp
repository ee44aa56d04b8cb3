/*
 * Gives a float parameter a random index when a state is entered and, if asked, again each time
 * its clip has run through. Both cases go through Draw, which lets NextIndex pick evenly or by
 * weight from the engine's shared generator. _stateTime holds the number of passes at which the
 * next draw is due, so entering the state has to set it back to 1.
 */
#include "presentation/animation/random_fixed_state_machine_behaviour.hpp"

#include "platform/anim/animator.hpp"
#include "platform/base/hash.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/animation/shared_random.hpp"

namespace zarn::tubeway2 {

void RandomFixedStateMachineBehaviour::on_state_enter(plat::Animator& animator, const plat::AnimatorStateInfo&, int) {
    Draw(animator);
    _stateTime = 1;
}

void RandomFixedStateMachineBehaviour::on_state_update(plat::Animator& animator, const plat::AnimatorStateInfo& state,
                                                       int) {
    // With _stateTime at 1, a normalized time of 0.9 does nothing, while 1.02 draws and moves the
    // limit to 2. One update makes at most one draw.
    if (!_randomizeOnClipEnd || state.normalized_time < static_cast<float>(_stateTime)) return;
    Draw(animator);
    ++_stateTime;
}

void RandomFixedStateMachineBehaviour::on_state_exit(plat::Animator& animator, const plat::AnimatorStateInfo&, int) {
    if (_resetOnFinish) animator.set_float(_parameterName, 0.0f);
}

void RandomFixedStateMachineBehaviour::Draw(plat::Animator& animator) const {
    // A value above the last index is left alone: with _count 3, a 5 stays and a 2 is drawn anew.
    if (animator.get_float(plat::animator_id(_parameterName)) > static_cast<float>(_count - 1)) return;
    animator.set_float(_parameterName, static_cast<float>(NextIndex(SharedRandom(animator))));
}

int RandomFixedStateMachineBehaviour::NextIndex(plat::GlobalRandom& random) const {
    if (_weights.empty()) return random.range(0, _count);
    int total = 0;
    for (const int w : _weights) total += w;
    // The loop takes the weights off the total from the front. Weights 1, 2 and 3 make 6: r = 5
    // gives index 0, 3 and 4 give index 1, and 0 to 2 give index 2, so each index owns as many
    // values as its weight.
    const int r = random.range(0, total);
    for (std::size_t i = 0; i < _weights.size(); ++i) {
        total -= _weights[i];
        if (r >= total) return static_cast<int>(i);
    }
    return static_cast<int>(_weights.size()) - 1;
}

void RandomFixedStateMachineBehaviour::reflect(plat::TypeBuilder<RandomFixedStateMachineBehaviour>& t) {
    t.field("_parameterName", &RandomFixedStateMachineBehaviour::_parameterName)
        .field("_count", &RandomFixedStateMachineBehaviour::_count)
        .field("_resetOnFinish", &RandomFixedStateMachineBehaviour::_resetOnFinish)
        .field("_randomizeOnClipEnd", &RandomFixedStateMachineBehaviour::_randomizeOnClipEnd)
        .field("_weights", &RandomFixedStateMachineBehaviour::_weights)
        .field("_stateTime", &RandomFixedStateMachineBehaviour::_stateTime);
}

}  // namespace zarn::tubeway2
