/*
 * Picks a state's camera tag once, at construction, then pushes a single transition event in the
 * first run after each init.
 */
#include "presentation/camera/camera_trigger_transition_system.hpp"

#include "presentation/model/events/camera_transition_in_event.hpp"
#include "presentation/model/events/camera_transition_out_event.hpp"

namespace zarn::tubeway2 {

CameraTriggerTransitionSystem::CameraTriggerTransitionSystem(GameState state, const CameraReferenceConfig& config,
                                                             bool transitionIn)
    : _transitionIn(transitionIn) {
    // There is no break, so a later entry overwrites an earlier one: two entries for state 2 leave
    // the second one's tag.
    for (const StateCameraTag& entry : config.DefaultStateCameras)
        if (static_cast<GameState>(entry.StateId) == state) _cameraTag = entry.CameraTag;
}

void CameraTriggerTransitionSystem::init(plat::ecs::Systems&) { _fired = false; }

void CameraTriggerTransitionSystem::run(plat::ecs::Systems&) {
    if (_fired) return;
    // Set before the tag test, so a state without a camera is also done after one run.
    _fired = true;
    if (_cameraTag == common::DataTag{}) return;
    if (_transitionIn) _shared->Events.Push(CameraTransitionInEvent{_cameraTag});
    else _shared->Events.Push(CameraTransitionOutEvent{_cameraTag});
}

}  // namespace zarn::tubeway2
