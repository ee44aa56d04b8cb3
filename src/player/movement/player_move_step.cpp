#include "player/movement/player_move_step.hpp"

#include "platform/physics/character_controller.hpp"
#include "player/model/configs/player_movement_config.hpp"

namespace zarn::tubeway2 {

namespace {

// Setting the shape only when it changes keeps the physics' shape cache warm.
void SetHeight(plat::CharacterController& controller, float height) {
    if (controller.height() != height) controller.set_height(height);
    const plat::Vec3 center(0.0f, height * 0.5f, 0.0f);
    if (controller.center() != center) controller.set_center(center);
}

}  // namespace

void PlayerMoveStep::run(plat::ecs::Systems&) {
    const float dt = _shared->Time.DeltaFixed;
    for (const plat::ecs::Entity e : _players) {
        Character& character = _characters->get(e);
        // A player whose scene object is gone has nothing to move.
        plat::CharacterController* controller = character.Controller.try_get();
        if (!controller) continue;

        SetHeight(*controller, _rolling->has(e) ? _config.RollingHeight() : _config.StandingHeight());

        Velocity& velocity = _velocities->get(e);
        // Pressed onto the ground, not accelerating into it.
        if (character.IsGrounded && velocity.Vertical < -1.0f) velocity.Vertical = -1.0f;
        controller->move(velocity.ToVector() * dt);
        _positions->get(e) = Position::From(controller->transform().position());

        const bool wasGrounded = character.IsGrounded;
        character.IsGrounded = controller->is_grounded();
        if (character.IsGrounded != wasGrounded) {
            character.GroundedDuration = 0.0f;
            character.AirborneDuration = 0.0f;
        } else if (character.IsGrounded) {
            character.GroundedDuration += dt;
        } else {
            character.AirborneDuration += dt;
        }
    }
}

}  // namespace zarn::tubeway2
