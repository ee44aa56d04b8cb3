/*
 * Turns the stumble flags of the first matching player into camera transition events on the shared
 * bus.
 */
#include "presentation/camera/player_camera_system.hpp"

#include "core/tags/data_tags.hpp"
#include "presentation/model/events/camera_transition_in_event.hpp"
#include "presentation/model/events/camera_transition_out_event.hpp"

namespace zarn::tubeway2 {

void PlayerCameraSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players) {
        const PlayerAnimationValuesComponent& values = _values->get(e);
        // The flags are only read here, so one that is still set in the next run pushes its event
        // again.
        if (values.StumblingBeginTriggered)
            _shared->Events.Push(CameraTransitionInEvent{common::DataTags::Camera::Stumble});
        if (values.StumblingEndTriggered)
            _shared->Events.Push(CameraTransitionOutEvent{common::DataTags::Camera::Stumble});
        return;
    }
}

}  // namespace zarn::tubeway2
