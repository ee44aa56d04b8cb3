/*
 * Finds the first entity that has a Player and hands out its Speed.
 */
#include "player/model/creation/player_helper.hpp"

#include "core/ecs/ecs_pool_extensions.hpp"
#include "core/ecs/ecs_world_extensions.hpp"
#include "player/model/movement/player.hpp"

namespace zarn::tubeway2 {

bool PlayerHelper::GetPlayerSpeed(plat::ecs::World& world, Speed& speed) {
    const plat::ecs::Entity player = common::EcsWorldExtensions::FirstEntityWithComponent<Player>(world);
    // A negative entity means none was found; speed is still overwritten, so no old value
    // survives.
    if (player < 0) {
        speed = Speed{};
        return false;
    }
    speed = common::EcsPoolExtensions::GetOrFallback(world.pool<Speed>(), player);
    return true;
}

}  // namespace zarn::tubeway2
