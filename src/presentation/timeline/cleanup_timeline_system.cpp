/*
 * When the systems are destroyed, ends each TimelineComponent and then the registry components; a
 * director must be destroyed first, while the component still holds its handle.
 */
#include "presentation/timeline/cleanup_timeline_system.hpp"

#include "platform/timeline/playable_director.hpp"

namespace zarn::tubeway2 {

void CleanupTimelineSystem::destroy(plat::ecs::Systems&) {
    for (const plat::ecs::Entity e : *_playing) {
        if (plat::PlayableDirector* director = _timelines->get(e).Director.try_get())
            TimelineComponent::DestroyDirector(*director);
        _timelines->del(e);
    }
    for (const plat::ecs::Entity e : *_registryEntities) _registries->del(e);
}

}  // namespace zarn::tubeway2
