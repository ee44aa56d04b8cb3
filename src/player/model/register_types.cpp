#include "player/model/register_types.hpp"

#include "player/model/configs/characters_data_config.hpp"
#include "player/model/configs/collision_config.hpp"
#include "player/model/configs/guard_follow_config.hpp"
#include "player/model/configs/input_config.hpp"
#include "player/model/configs/player_movement_config.hpp"
#include "player/model/configs/revive_config.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2::player_model {

void register_types(plat::TypeRegistry& registry) {
    registry.asset<PlayerMovementConfig>("PlayerMovementConfig");
    registry.asset<InputConfig>("InputConfig");
    registry.asset<CollisionConfig>("CollisionConfig");
    registry.asset<GuardFollowConfig>("GuardFollowConfig");
    registry.asset<ReviveConfig>("ReviveConfig");
    registry.asset<CharactersDataConfig>("CharactersDataConfig");
}

}  // namespace zarn::tubeway2::player_model
