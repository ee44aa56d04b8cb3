/*
 * Turns the command components waiting on a player into movement transitions. Each command is
 * popped from its pool; forced ones are applied unasked, while tried ones must first pass the
 * matching check in MovementHelper. Those checks therefore see the state that the forced
 * transitions have just left.
 */
#include "player/movement/player_commands_step.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "player/movement/player_move_step.hpp"

namespace zarn::tubeway2 {

using common::EcsPoolExtensions::Pop;

// A command has to change the player before the controller moves, or it would show one fixed step
// late.
common::EcsSystemOrdering PlayerCommandsStep::RunOrder() { return {{common::EcsRunBefore::Of<PlayerMoveStep>()}, {}}; }

PlayerCommandsStep::PlayerCommandsStep(common::Log log, const PlayerMovementConfig& config)
    : _log(std::move(log)), _config(&config) {}

void PlayerCommandsStep::run(plat::ecs::Systems&) {
    MovementHelper& movement = *_movement;
    for (const plat::ecs::Entity e : _players) {
        if (ForceRewind rewind; Pop(*_forceRewind, e, rewind))
            movement.ForceTransitionRewind(e, _config->RewindSpeed());
        if (ForceLane lane; Pop(*_forceLane, e, lane)) movement.ForceTransitionToLane(e, lane.Lane);
        if (ForceJump jump; Pop(*_forceJump, e, jump)) movement.ForceTransitionJump(e, jump.Velocity);
        if (ForceRoll roll; Pop(*_forceRoll, e, roll)) movement.ForceTransitionRoll(e, roll.Duration);
        if (ForceStomp stomp; Pop(*_forceStomp, e, stomp)) movement.ForceTransitionStomp(e, stomp.Duration);
        // Pop stands left of the && because it fills in the Direction that the check reads, and
        // because a refused command must still leave the pool; otherwise it would be tried again
        // in the next step.
        if (TryLane lane; Pop(*_tryLane, e, lane) && movement.CanChangeLane(e, lane.Direction))
            movement.TransitionLaneChange(e, lane.Direction);
        if (TryJump jump; Pop(*_tryJump, e, jump) && movement.CanJump(e, _config->CoyoteTimeDuration()))
            movement.TransitionJump(e, jump.Velocity);
        if (TryRoll roll; Pop(*_tryRoll, e, roll) && movement.CanRoll(e)) movement.TransitionRoll(e, roll.Duration);
        if (TryDive dive; Pop(*_tryDive, e, dive) && movement.CanDive(e)) movement.TransitionDive(e, dive.Velocity);
    }
}

}  // namespace zarn::tubeway2
