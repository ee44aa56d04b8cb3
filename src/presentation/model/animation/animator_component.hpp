#pragma once

#include "platform/base/curve.hpp"
#include "platform/engine/object.hpp"

namespace plat {
class Animator;
template <class T>
class TypeBuilder;
}  // namespace plat

namespace zarn::tubeway2 {

class AnimatorComponentProvider;

// An animator whose playback speed follows the player's normalized forward speed through Curve.
struct AnimatorComponent {
    plat::Handle<plat::Animator> Animator;
    plat::Handle<AnimatorComponentProvider> Provider;  // the provider that made it
    plat::AnimationCurve Curve;
    float Speed = 0.0f;

    static void reflect(plat::TypeBuilder<AnimatorComponent>& t);
};

}  // namespace zarn::tubeway2
