#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/collision/player_collisions_component.hpp"
#include "player/model/movement/character.hpp"
#include "player/model/movement/player.hpp"

namespace zarn::tubeway2 {

// Moves the hits the character's collider recorded during this step's move into the player's
// collision list, replacing the last step's; the collider starts the next move empty.
class PlayerCollisionGatherStep final : public common::EcsSystem<PlayerCollisionGatherStep>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerCollisionGatherStep";
    static common::EcsSystemOrdering RunOrder();

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, Character, PlayerCollisionsComponent>> _players{this};
    plat::ecs::InjectPool<Character> _characters{this};
    plat::ecs::InjectPool<PlayerCollisionsComponent> _collisions{this};
};

}  // namespace zarn::tubeway2
