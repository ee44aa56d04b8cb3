/*
 * Writes the multiplier on every player at init, whether its component already exists or is added
 * here.
 */
#include "pickups/boards/player_board_config_init_system.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"

namespace zarn::tubeway2 {

void PlayerBoardConfigInitSystem::init(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _players) common::EcsPoolExtensions::GetOrAdd(*_configs, e).Multiplier = 1.0f;
}

}  // namespace zarn::tubeway2
