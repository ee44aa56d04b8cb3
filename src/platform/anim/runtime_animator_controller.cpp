#include "platform/anim/runtime_animator_controller.hpp"

#include "platform/anim/animator_controller.hpp"

namespace plat {

std::vector<std::shared_ptr<AnimationClip>> RuntimeAnimatorController::animation_clips() const {
    std::vector<std::shared_ptr<AnimationClip>> out;
    const AnimatorController* r = root();
    if (!r) return out;
    for (const std::shared_ptr<AnimationClip>& clip : r->original_clips()) out.push_back(effective_clip(clip));
    return out;
}

}  // namespace plat
