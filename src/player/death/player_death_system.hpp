#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/boards/player_board_ride_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/commands/force_rewind.hpp"
#include "player/model/movement/movement_helper.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/speed.hpp"

namespace zarn::tubeway2 {

class CharactersDataConfig;
class PlayerMovementConfig;
class ReviveConfig;

// Settles a dying player once: forgives the hit (invincible, or a board with a hit left),
// rewinds to the checkpoint after a delay, or declares the death with a DeathEvent and posts
// the run-finish analytics event.
class PlayerDeathSystem final : public common::EcsSystem<PlayerDeathSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerDeathSystem";

    // characters may be null: the event's character name is empty then.
    PlayerDeathSystem(const PlayerMovementConfig& movement, const ReviveConfig& revive,
                      const CharactersDataConfig* characters, bool invincible);

    void run(plat::ecs::Systems& systems) override;

private:
    void Forgive(plat::ecs::Entity e, const Dying& dying);
    void PostRunFinish(plat::ecs::Entity e);

    const PlayerMovementConfig& _movement;
    const ReviveConfig& _revive;
    const CharactersDataConfig* _characters;
    bool _invincible;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Dying>> _dying{this};
    plat::ecs::InjectPool<Dying> _dyingPool{this};
    plat::ecs::InjectPool<ForceRewind> _forceRewind{this};
    plat::ecs::InjectPool<PlayerBoardRideComponent> _boardRide{this};
    plat::ecs::InjectPool<Speed> _speed{this};
    plat::ecs::InjectData<MovementHelper> _movementHelper{this};
};

}  // namespace zarn::tubeway2
