/*
 * Sets up and removes the components that describe a player's motion, at the two ends of a state.
 * Init takes position and lane from the scene object's transform and speed from the configuration;
 * destroy skips a component that is already gone.
 */
#include "player/movement/player_movement_initialization_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

using common::EcsPoolExtensions::DelIfExists;
using common::EcsPoolExtensions::GetOrAdd;

void PlayerMovementInitializationSystem::init(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players) {
        const plat::Transform* transform = _references->get(e).Transform.try_get();
        // A player whose scene object is gone starts from the origin.
        const Position position = Position::From(transform ? transform->position() : plat::Vec3(0.0f));
        GetOrAdd(*_position, e) = position;
        GetOrAdd(*_velocity, e) = Velocity{};
        Speed& speed = GetOrAdd(*_speed, e);
        speed.Normalized = 0.0f;
        speed.Unmapped = _config->SpeedStart();
        // Actual is the start speed passed through the configured curve; Unmapped keeps the plain
        // value beside it.
        speed.Actual = _config->RemapVelocityOnCurve(_config->SpeedStart());
        GetOrAdd(*_lane, e) = PlayerLaneComponent::Unmoving(Lanes::FromPosition(position.X));
    }
}

void PlayerMovementInitializationSystem::destroy(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players) {
        DelIfExists(*_position, e);
        DelIfExists(*_velocity, e);
        DelIfExists(*_speed, e);
        DelIfExists(*_lane, e);
        // Init does not add this one, but a stumble still running when the state ends would
        // otherwise stay on the player.
        DelIfExists(*_stumbling, e);
    }
}

}  // namespace zarn::tubeway2
