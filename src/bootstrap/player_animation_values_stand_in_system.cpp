/*
 * Copies the player's movement state into its animation values, deriving one-frame triggers from
 * the change since the last frame.
 */
#include "bootstrap/player_animation_values_stand_in_system.hpp"

namespace zarn::tubeway2 {

void PlayerAnimationValuesStandInSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players) {
        PlayerAnimationValuesComponent& values = _values->get(e);
        if (_position->has(e)) values.Position = _position->get(e).ToVector();

        const bool jumping = _jumping->has(e);
        // Must come before the next line, which overwrites the previous frame's value.
        values.JumpingTriggered = jumping && !values.Jumping;
        values.Jumping = jumping;

        const Lanes::Direction lane = _lane->has(e) ? _lane->get(e).Direction : Lanes::Direction::None;
        // Switching directly between two directions triggers as well; returning to None does not.
        values.LaneChangeTriggered = lane != values.LaneChange ? lane : Lanes::Direction::None;
        values.LaneChange = lane;
    }
}

}  // namespace zarn::tubeway2
