/*
 * Assembles the steps that make up one fixed step of player movement. They pass data to each other
 * through components and the shared data: PlayerCommandsStep applies the waiting commands,
 * PlayerMoveStep turns velocity into a new position and ground contact, and PlayerStateStep ages
 * and ends the movement states.
 */
#include "player/movement/player_movement_steps.hpp"

#include <memory>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_systems_builder.hpp"
#include "player/collision/player_collision_analyze_step.hpp"
#include "player/collision/player_collision_gather_step.hpp"
#include "player/interactions/player_interaction_fixed_jump_step.hpp"
#include "player/interactions/player_interaction_rewind_step.hpp"
#include "player/interactions/player_interaction_stompable_step.hpp"
#include "player/interactions/player_interaction_tarps_step.hpp"
#include "player/movement/player_commands_step.hpp"
#include "player/movement/player_move_step.hpp"
#include "player/movement/player_state_step.hpp"
#include "player/movement/player_velocity_forward_step.hpp"
#include "player/movement/player_velocity_horizontal_step.hpp"
#include "player/movement/player_velocity_rewind_step.hpp"
#include "player/movement/player_velocity_vertical_step.hpp"
#include "player/triggers/player_triggers_step.hpp"

namespace zarn::tubeway2::PlayerMovementSteps {

// The steps get shared in two ways: as the group's shared data, and as a constructor argument for
// the stompable and fixed jump steps. Both are the same object, which has to stay in place while
// the group lives.
common::EcsGroup Build(plat::ecs::World& world, SharedData& shared, const common::Log& log,
                       const PlayerMovementConfig& movement, const AudioConfig& audio) {
    // A place in this list does not replace an ordering declaration: PlayerCommandsStep names
    // PlayerMoveStep in its RunOrder, and PlayerStateStep names the collision analysis, triggers
    // and tarps steps. A new step that relies on another's result has to declare that too.
    return common::EcsSystemsBuilderSimple(world, &shared)
        .Add({std::make_shared<PlayerCommandsStep>(log, movement),
              std::make_shared<PlayerVelocityHorizontalStep>(movement),
              std::make_shared<PlayerVelocityForwardStep>(movement),
              std::make_shared<PlayerVelocityVerticalStep>(movement), std::make_shared<PlayerVelocityRewindStep>(),
              std::make_shared<PlayerMoveStep>(movement), std::make_shared<PlayerTriggersStep>(),
              std::make_shared<PlayerInteractionStompableStep>(shared, audio),
              std::make_shared<PlayerInteractionRewindStep>(), std::make_shared<PlayerInteractionTarpsStep>(),
              std::make_shared<PlayerInteractionFixedJumpStep>(audio, shared),
              std::make_shared<PlayerCollisionGatherStep>(),
              std::make_shared<PlayerCollisionAnalyzeStep>(log, movement),
              std::make_shared<PlayerStateStep>(movement, audio, false)})
        .Build();
}

}  // namespace zarn::tubeway2::PlayerMovementSteps
