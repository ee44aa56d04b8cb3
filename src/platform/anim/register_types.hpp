#pragma once

namespace plat {

class TypeRegistry;

// The assets "AnimationClip", "AnimatorController", "AnimatorOverrideController" (both kinds of
// "RuntimeAnimatorController"), their records, and the component "Animator".
void register_anim_types(TypeRegistry& registry);

}  // namespace plat
