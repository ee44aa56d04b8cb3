#pragma once

#include <memory>
#include <vector>

#include "bootstrap/model/shared_data.hpp"
#include "core/tags/data_tag.hpp"
#include "platform/ecs/systems.hpp"
#include "platform/ecs/world.hpp"
#include "platform/engine/engine.hpp"
#include "platform/timeline/playable_director.hpp"
#include "platform/timeline/timeline_asset.hpp"
#include "presentation/model/configs/timeline_config.hpp"
#include "presentation/model/timeline/timeline_component.hpp"
#include "presentation/timeline/timeline_system.hpp"

namespace zarn::tubeway2::testing {

// A timeline of that length, with loop markers {id, start, end} on its marker track and
// animation tracks of those tags.
std::shared_ptr<plat::TimelineAsset> MakeTimeline(double duration, std::vector<common::DataTag> animationTracks = {});
void AddLoop(plat::TimelineAsset& timeline, common::DataTag id, double start, double end);

// The timeline system in a Home group, frames that run it and then step the engine (where the
// directors play), and a clean-up group.
class TimelineWorld {
public:
    TimelineWorld();

    void Configure(common::DataTag tag, std::shared_ptr<plat::TimelineAsset> timeline,
                   plat::DirectorUpdateMode mode = plat::DirectorUpdateMode::GameTime);
    // Home entered: the system's init (the first call also prepares the group).
    void EnterHome();
    // One frame of a state with the system: its run, then the engine's step.
    void Frame(float dt = 0.1f);
    void Frames(int n, float dt = 0.1f);
    // The Cleanup state left.
    void LeaveCleanup();

    std::vector<TimelineComponent*> Timelines();
    // The first timeline of the tag; null when none.
    TimelineComponent* Find(common::DataTag tag);
    int RegistryCount();
    std::size_t DirectorObjects();

    plat::Engine engine;
    SharedData shared;
    plat::ecs::World world;
    TimelineConfig config;
    std::shared_ptr<TimelineSystem> system;

private:
    std::unique_ptr<plat::ecs::Systems> home;
};

}  // namespace zarn::tubeway2::testing
