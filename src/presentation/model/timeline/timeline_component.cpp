/*
 * Ends a timeline: a director of its own is stopped and destroyed, a pooled one is left running,
 * and the fields go back to empty.
 */
#include "presentation/model/timeline/timeline_component.hpp"

#include "platform/timeline/playable_director.hpp"

namespace zarn::tubeway2 {

void TimelineComponent::DestroyDirector(plat::PlayableDirector& director) {
    director.stop();
    if (!director.owner().is_destroy_pending()) director.owner().destroy();
}

void TimelineComponent::AutoReset() {
    // The flag and the handle are read here, ahead of the lines that clear them; a director that
    // is already gone is skipped.
    if (!SpawnedFromPool)
        if (plat::PlayableDirector* director = Director.try_get()) DestroyDirector(*director);
    Timeline.reset();
    Tag = {};
    Director.reset();
    Loops.clear();
    ActiveLoop.reset();
    OverrideTags.clear();
    AnimationTracksOf.reset();
    AnimationTracks.clear();
    SpawnedFromPool = false;
}

}  // namespace zarn::tubeway2
