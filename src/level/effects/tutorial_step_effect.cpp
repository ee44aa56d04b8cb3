/*
 * Overwrites the run's tutorial step with the authored value. The profile's step is separate and
 * stays as it is; a run must exist.
 */
#include "level/effects/tutorial_step_effect.hpp"

#include "bootstrap/model/shared_data.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void TutorialStepEffect::Apply(LevelGenerationComponent&, SharedData& shared) { shared.Run->TutorialStep = _value; }

void TutorialStepEffect::reflect(plat::TypeBuilder<TutorialStepEffect>& t) {
    t.field("_value", &TutorialStepEffect::_value);
}

}  // namespace zarn::tubeway2
