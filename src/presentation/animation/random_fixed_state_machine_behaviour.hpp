#pragma once

#include <string>
#include <vector>

#include "platform/anim/state_behaviour.hpp"

namespace plat {
class GlobalRandom;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

// Picks a variant of its state into the float parameter: on entry and, with _randomizeOnClipEnd,
// again each time the state's normalized time passes a whole loop; with _resetOnFinish the
// parameter is 0 again on exit. A parameter already above _count - 1 is left as it is. The
// index is uniform in [0, _count), or weighted by _weights (index 0 owning the top slice of
// the range), drawn by the engine's shared random generator.
class RandomFixedStateMachineBehaviour final : public plat::StateBehaviourOf<RandomFixedStateMachineBehaviour> {
public:
    std::string _parameterName;
    int _count = 0;
    bool _resetOnFinish = false;
    bool _randomizeOnClipEnd = false;
    std::vector<int> _weights;
    int _stateTime = 1;  // the normalized time of the next draw

    void on_state_enter(plat::Animator& animator, const plat::AnimatorStateInfo& state, int layer) override;
    void on_state_update(plat::Animator& animator, const plat::AnimatorStateInfo& state, int layer) override;
    void on_state_exit(plat::Animator& animator, const plat::AnimatorStateInfo& state, int layer) override;

    // The next index by _weights (uniform without them).
    int NextIndex(plat::GlobalRandom& random) const;

    static void reflect(plat::TypeBuilder<RandomFixedStateMachineBehaviour>& t);

private:
    void Draw(plat::Animator& animator) const;
};

}  // namespace zarn::tubeway2
