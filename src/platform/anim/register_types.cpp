#include "platform/anim/register_types.hpp"

#include "platform/anim/animation_clip.hpp"
#include "platform/anim/animator.hpp"
#include "platform/anim/animator_controller.hpp"
#include "platform/anim/animator_override_controller.hpp"
#include "platform/engine/type_registry.hpp"

namespace plat {

void register_anim_types(TypeRegistry& registry) {
    registry.enumeration<AnimatorParameterType>("AnimatorParameterType");
    registry.record<AnimatorParameter>("AnimatorParameter");
    registry.record<AnimatorState>("AnimatorState");
    registry.record<AnimatorLayer>("AnimatorLayer");
    registry.record<AnimationClipPair>("AnimationClipPair");
    registry.asset<AnimationClip>("AnimationClip");
    registry.asset<RuntimeAnimatorController>("RuntimeAnimatorController");
    registry.asset<AnimatorController, RuntimeAnimatorController>("AnimatorController");
    registry.asset<AnimatorOverrideController, RuntimeAnimatorController>("AnimatorOverrideController");
    registry.component<Animator>("Animator");
}

}  // namespace plat
