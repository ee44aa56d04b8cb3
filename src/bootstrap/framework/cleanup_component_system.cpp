#include "bootstrap/framework/cleanup_component_system.hpp"

namespace zarn::tubeway2 {

void CleanupComponentSystem::init(plat::ecs::Systems&) {
    plat::ecs::World& world = _marked->world();
    // The filter is locked while iterated, so deleting as it goes visits every entity.
    for (const plat::ecs::Entity e : _marked) world.del_entity(e);
}

}  // namespace zarn::tubeway2
