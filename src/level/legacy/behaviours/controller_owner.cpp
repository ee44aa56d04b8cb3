/*
 * Forwards the engine's callbacks to the static scheduler, giving each phase its time step.
 */
#include "level/legacy/behaviours/controller_owner.hpp"

#include "level/legacy/behaviours/behaviour_set_controller.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::gamecore {

void ControllerOwner::update() {
    // Set before the frame phase so that this phase already obeys it, and repeated each frame
    // because the late phase ends all overrides.
    BehaviourSetController::Override(_overrideTag, _overrideFrame);
    BehaviourSetController::RunFrame(engine()->time().delta);
}

void ControllerOwner::fixed_update() {
    const plat::Time& time = engine()->time();
    // A fixed step of 0.02 at a time scale of 0.5 passes on 0.01.
    BehaviourSetController::RunFixedStep(time.fixed_delta * time.time_scale);
}

void ControllerOwner::late_update() { BehaviourSetController::RunLateFrame(engine()->time().delta); }

void ControllerOwner::reflect(plat::TypeBuilder<ControllerOwner>& t) {
    t.field("_overrideFrame", &ControllerOwner::_overrideFrame).field("_overrideTag", &ControllerOwner::_overrideTag);
}

}  // namespace zarn::gamecore
