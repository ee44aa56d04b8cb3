#pragma once

#include <string>
#include <vector>

#include "platform/anim/state_behaviour.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::tubeway2 {

// On leaving its state, moves the layer _layerName to _weight over _duration through the
// SmoothLayerWeightSetter beside the animator. Without one it warns and leaves the weight; the
// content check reports such animators.
class DisableLayerBehaviour final : public plat::StateBehaviourOf<DisableLayerBehaviour> {
public:
    std::string _layerName;
    float _weight = 0.0f;
    float _duration = 0.2f;

    void on_state_exit(plat::Animator& animator, const plat::AnimatorStateInfo& state, int layer) override;
    void check_animator(const plat::Animator& animator, std::vector<std::string>& problems) const override;

    static void reflect(plat::TypeBuilder<DisableLayerBehaviour>& t);
};

}  // namespace zarn::tubeway2
