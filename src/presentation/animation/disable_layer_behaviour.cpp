/*
 * Hands a layer's weight change to a SmoothLayerWeightSetter when an animator state ends, and
 * offers a check for that component ahead of play. Both use the same lookup, so the check reports
 * just those animators for which on_state_exit would warn.
 */
#include "presentation/animation/disable_layer_behaviour.hpp"

#include "core/log/logs.hpp"
#include "platform/anim/animator.hpp"
#include "platform/base/format.hpp"
#include "platform/engine/type_registry.hpp"
#include "presentation/model/animation/smooth_layer_weight_setter.hpp"

namespace zarn::tubeway2 {

void DisableLayerBehaviour::on_state_exit(plat::Animator& animator, const plat::AnimatorStateInfo&, int) {
    if (auto* setter = animator.get_component<SmoothLayerWeightSetter>()) {
        // With the default fields this asks for weight 0 over a duration of 0.2.
        setter->SetWeight(_layerName, _weight, _duration);
        return;
    }
    common::Logs::Default().WarningFormat(
        "The animator '{0}' has no SmoothLayerWeightSetter to move its layer '{1}'; the weight stays",
        animator.owner().name(), _layerName);
}

void DisableLayerBehaviour::check_animator(const plat::Animator& animator, std::vector<std::string>& problems) const {
    if (!animator.get_component<SmoothLayerWeightSetter>())
        problems.push_back(plat::format(
            "a DisableLayerBehaviour of its controller moves the layer '{0}' through a SmoothLayerWeightSetter, "
            "which the animator's object lacks",
            _layerName));
}

// The field names are strings of their own, so renaming a member does not rename its registered
// field.
void DisableLayerBehaviour::reflect(plat::TypeBuilder<DisableLayerBehaviour>& t) {
    t.field("_layerName", &DisableLayerBehaviour::_layerName)
        .field("_weight", &DisableLayerBehaviour::_weight)
        .field("_duration", &DisableLayerBehaviour::_duration);
}

}  // namespace zarn::tubeway2
