#include "platform/anim/animation_clip.hpp"

#include "platform/engine/type_registry.hpp"

namespace plat {

void AnimationClip::reflect(TypeBuilder<AnimationClip>& t) {
    t.field("length", &AnimationClip::length).field("loop", &AnimationClip::loop);
}

}  // namespace plat
