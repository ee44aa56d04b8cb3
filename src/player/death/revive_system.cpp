/*
 * Pushes a DespawnEvent without a root, which DespawnAfterHitSystem reads as a box ahead of the
 * position, then removes Dying and any Stumbling.
 */
#include "player/death/revive_system.hpp"

#include "player/model/events/despawn_event.hpp"

namespace zarn::tubeway2 {

void ReviveSystem::run(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : _reviving) {
        _shared->Events.Push(DespawnEvent{{}, _position->get(e).ToVector()});
        _dying->del(e);
        if (_stumbling->has(e)) _stumbling->del(e);
    }
}

}  // namespace zarn::tubeway2
