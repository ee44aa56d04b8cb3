/*
 * Declares the step through which other code steers the player without calling it: a writer adds a
 * Force or Try component to the player entity, and the next run consumes it. PlayerStateStep uses
 * this path for the follow-ups of a landed dive. The step itself keeps no movement state between
 * runs.
 */
#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "core/log/log.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/movement/commands/force_jump.hpp"
#include "player/model/movement/commands/force_lane.hpp"
#include "player/model/movement/commands/force_rewind.hpp"
#include "player/model/movement/commands/force_roll.hpp"
#include "player/model/movement/commands/force_stomp.hpp"
#include "player/model/movement/commands/try_dive.hpp"
#include "player/model/movement/commands/try_jump.hpp"
#include "player/model/movement/commands/try_lane.hpp"
#include "player/model/movement/commands/try_roll.hpp"
#include "player/model/movement/movement_helper.hpp"
#include "player/model/movement/player.hpp"

namespace zarn::tubeway2 {

// The first fixed step: takes every command off the player and applies it through the
// MovementHelper transitions, forced ones first. A refused request is dropped.
class PlayerCommandsStep final : public common::EcsSystem<PlayerCommandsStep>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerCommandsStep";
    static common::EcsSystemOrdering RunOrder();

    // Keeps the address of config, not a copy, so the configuration must outlive the step.
    PlayerCommandsStep(common::Log log, const PlayerMovementConfig& config);

    void run(plat::ecs::Systems& systems) override;

private:
    // Asks for Player alone, since a player may carry any mix of commands or none; run tests each
    // pool separately.
    plat::ecs::InjectFilter<plat::ecs::Inc<Player>> _players{this};
    plat::ecs::InjectPool<ForceRewind> _forceRewind{this};
    plat::ecs::InjectPool<ForceLane> _forceLane{this};
    plat::ecs::InjectPool<ForceJump> _forceJump{this};
    plat::ecs::InjectPool<ForceRoll> _forceRoll{this};
    plat::ecs::InjectPool<ForceStomp> _forceStomp{this};
    plat::ecs::InjectPool<TryLane> _tryLane{this};
    plat::ecs::InjectPool<TryJump> _tryJump{this};
    plat::ecs::InjectPool<TryRoll> _tryRoll{this};
    plat::ecs::InjectPool<TryDive> _tryDive{this};
    // Filled in by injection after construction, so the constructor cannot use it.
    plat::ecs::InjectData<MovementHelper> _movement{this};
    common::Log _log;
    const PlayerMovementConfig* _config;
};

}  // namespace zarn::tubeway2
