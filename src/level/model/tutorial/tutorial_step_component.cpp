/*
 * Names the single field of TutorialStepComponent for the registry; a default-made one holds step
 * 0.
 */
#include "level/model/tutorial/tutorial_step_component.hpp"

#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void TutorialStepComponent::reflect(plat::TypeBuilder<TutorialStepComponent>& t) {
    t.field("TutorialStep", &TutorialStepComponent::TutorialStep);
}

}  // namespace zarn::tubeway2
