/*
 * Copies the step of each passed tutorial entity into the shared run record.
 */
#include "level/tutorial/tutorial_step_system.hpp"

namespace zarn::tubeway2 {

void TutorialStepSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _passed) _shared->Run->TutorialStep = _steps->get(e).TutorialStep;
}

}  // namespace zarn::tubeway2
