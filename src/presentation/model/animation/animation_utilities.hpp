#pragma once

#include <memory>

namespace plat {
class AnimatorOverrideController;
}

namespace zarn::tubeway2 {

// Helpers over animator controllers.
class AnimationUtilities {
public:
    AnimationUtilities() = delete;

    // A new override controller on the source's base controller, with the source's clip
    // overrides and its name.
    static std::shared_ptr<plat::AnimatorOverrideController> CreateAnimatorOverrideController(
        const plat::AnimatorOverrideController& source);
};

}  // namespace zarn::tubeway2
