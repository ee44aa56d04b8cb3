#include "presentation/model/animation/animation_utilities.hpp"

#include "platform/anim/animator_override_controller.hpp"

namespace zarn::tubeway2 {

std::shared_ptr<plat::AnimatorOverrideController> AnimationUtilities::CreateAnimatorOverrideController(
    const plat::AnimatorOverrideController& source) {
    auto copy = std::make_shared<plat::AnimatorOverrideController>(source.runtime_animator_controller());
    copy->apply_overrides(source.overrides());
    copy->set_name(source.name());
    return copy;
}

}  // namespace zarn::tubeway2
