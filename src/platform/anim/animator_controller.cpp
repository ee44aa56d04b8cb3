#include "platform/anim/animator_controller.hpp"

#include <algorithm>

#include "platform/anim/animation_clip.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

std::vector<std::shared_ptr<AnimationClip>> AnimatorController::original_clips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    for (const AnimatorLayer& layer : layers)
        for (const AnimatorState& state : layer.states)
            if (state.clip && std::find(out.begin(), out.end(), state.clip) == out.end()) out.push_back(state.clip);
    return out;
}

void AnimatorController::reflect(TypeBuilder<AnimatorController>& t) {
    t.field("parameters", &AnimatorController::parameters).field("layers", &AnimatorController::layers);
}

}  // namespace plat
