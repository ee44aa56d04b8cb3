#pragma once

#include <memory>
#include <vector>

#include "platform/engine/asset.hpp"

namespace plat {

class AnimationClip;
class AnimatorController;
class AnimatorOverrideController;

// What an animator plays: an animator controller, or an override controller on top of one.
class RuntimeAnimatorController : public Asset {
public:
    // The controller whose parameters, layers and states are played; null when there is none
    // (an override controller without a base).
    virtual const AnimatorController* root() const noexcept = 0;
    // The clip played in place of a clip of the root controller.
    virtual std::shared_ptr<AnimationClip> effective_clip(const std::shared_ptr<AnimationClip>& original) const = 0;
    // The same clip without taking a reference to it, for a read that ends before anything can
    // change the controller: an animator reads its state's length this way every frame, where
    // the reference count's atomic traffic showed.
    virtual const AnimationClip* effective_clip_of(const AnimationClip* original) const noexcept { return original; }
    // This controller as an override controller, else null. Walks along a chain of overrides
    // run for every parameter an animator is given; a virtual call is cheaper there than a cast.
    virtual const AnimatorOverrideController* as_override() const noexcept { return nullptr; }
    // The clips played, in the root controller's clip order (each original once).
    std::vector<std::shared_ptr<AnimationClip>> animation_clips() const;
};

}  // namespace plat
