#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "core/tags/data_tag.hpp"
#include "platform/engine/object.hpp"
#include "presentation/model/events/timeline_event.hpp"
#include "presentation/model/timeline/timeline_loop.hpp"

namespace plat {
class PlayableDirector;
class TimelineAsset;
}  // namespace plat

namespace zarn::tubeway2 {

// One playing timeline. SpawnedFromPool: the entity and the director are the sender's.
struct TimelineComponent {
    std::shared_ptr<plat::TimelineAsset> Timeline;
    common::DataTag Tag{};
    plat::Handle<plat::PlayableDirector> Director;
    std::vector<TimelineLoop> Loops;
    std::optional<TimelineLoop> ActiveLoop;
    bool SpawnedFromPool = false;
    std::vector<OverrideTag> OverrideTags;
    // The director's asset that AnimationTracks was picked from, and the indices of its
    // animation tracks: the system binds them every frame without testing each track's type.
    std::shared_ptr<const plat::TimelineAsset> AnimationTracksOf;
    std::vector<std::size_t> AnimationTracks;

    // Runs when the component is added and when it is removed: a director the system made is
    // destroyed with its object; then everything is cleared.
    void AutoReset();

    // Stops the director at once (its object goes only at the end of the frame, and the frame's
    // animation phase would still play it) and destroys its object.
    static void DestroyDirector(plat::PlayableDirector& director);
};

}  // namespace zarn::tubeway2
