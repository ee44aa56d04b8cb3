/*
 * Stores the player's position, then offsets each piece's graphics along its axis in proportion to
 * the remaining z distance.
 */
#include "level/affectors/relative_graphics_collider_position_update_system.hpp"

namespace zarn::tubeway2 {

plat::Vec3 RelativeGraphicsColliderPositionUpdateSystem::GetPosition(
    RelativeGraphicsColliderPositionTransformType transformType) const {
    return transformType == RelativeGraphicsColliderPositionTransformType::Player ? _playerPosition : plat::Vec3(0.0f);
}

void RelativeGraphicsColliderPositionUpdateSystem::run(plat::ecs::Systems&) {
    // Without a player entity the last stored position stays in use.
    for (const plat::ecs::Entity e : _players) _playerPosition = _positions->get(e).ToVector();
    for (const plat::ecs::Entity e : _pieces) {
        const RelativeGraphicsColliderPositionComponent& piece = _components->get(e);
        plat::Transform* graphics = piece.Transform.try_get();
        if (piece.Cancelled || !graphics) continue;
        // A piece at z 100 with Speed 0.5 is offset by 10 when the player is at z 80, and by 0 at
        // z 100.
        const float distance = (piece.InitialWorldPositionZ - GetPosition(piece.TransformType).z) * piece.Speed;
        // Set from the reference position each time, so offsets do not add up over frames.
        graphics->set_local_position(piece.InitialLocalPosition + AxisExtension::GetVector(piece.Axis) * distance);
    }
}

}  // namespace zarn::tubeway2
