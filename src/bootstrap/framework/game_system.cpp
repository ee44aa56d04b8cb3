#include "bootstrap/framework/game_system.hpp"

#include "platform/ecs/systems.hpp"

namespace zarn::tubeway2 {

void GameSystem::init(plat::ecs::Systems&) {
    plat::ecs::World& world = _gamePool->world();
    const plat::ecs::Entity game = world.new_entity();
    _gamePool->add(game);
    _endRunPositions->add(game);
}

void GameSystem::destroy(plat::ecs::Systems&) {
    plat::ecs::World& world = _gamePool->world();
    // The filter is locked while iterated, so deleting as it goes visits every entity.
    for (const plat::ecs::Entity e : _games) world.del_entity(e);
}

}  // namespace zarn::tubeway2
