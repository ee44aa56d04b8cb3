#include "level/triggers/trigger_destroy_system.hpp"

namespace zarn::tubeway2 {

void TriggerDestroySystem::run(plat::ecs::Systems&) {
    plat::ecs::World& world = _triggered->world();
    // The filter is locked while iterated, so deleting as it goes visits every entity.
    for (const plat::ecs::Entity e : _triggered) {
        if (_late->has(e)) {
            _late->del(e);
            continue;
        }
        world.del_entity(e);
    }
}

}  // namespace zarn::tubeway2
