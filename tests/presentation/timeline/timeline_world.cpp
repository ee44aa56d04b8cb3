/*
 * Builds timeline assets for the tests and runs the timeline system over a small world, engine and
 * shared data without the rest of the game. Configured timelines go in first, EnterHome then
 * initialises the system, and each Frame runs it and steps the engine. LeaveCleanup runs the
 * cleanup state, after which EnterHome can start again; the remaining methods read the result from
 * the world and the engine.
 */
#include "presentation/timeline/timeline_world.hpp"

#include "core/log/logs.hpp"
#include "presentation/model/timeline/timeline_animators_component.hpp"
#include "presentation/timeline/cleanup_timeline_system.hpp"
#include "presentation/timeline/tubeway_animation_track.hpp"
#include "presentation/timeline/tubeway_timeline_loop_end_marker.hpp"
#include "presentation/timeline/tubeway_timeline_loop_start_marker.hpp"

namespace zarn::tubeway2::testing {

// Makes one track per tag in the given order, so a track's index is its tag's position in the
// list.
std::shared_ptr<plat::TimelineAsset> MakeTimeline(double duration, std::vector<common::DataTag> animationTracks) {
    auto t = std::make_shared<plat::TimelineAsset>();
    t->duration = duration;
    for (common::DataTag tag : animationTracks) {
        auto track = std::make_unique<TubewayAnimationTrack>();
        track->AnimatorTag = tag;
        t->tracks.push_back(std::move(track));
    }
    return t;
}

void AddLoop(plat::TimelineAsset& timeline, common::DataTag id, double start, double end) {
    auto s = std::make_unique<TubewayTimelineLoopStartMarker>();
    s->LoopId = id;
    s->time = start;
    auto e = std::make_unique<TubewayTimelineLoopEndMarker>();
    e->LoopId = id;
    e->time = end;
    timeline.markers.push_back(std::move(s));
    timeline.markers.push_back(std::move(e));
}

// The system gets a pointer to the config, so timelines added by Configure later are still seen.
TimelineWorld::TimelineWorld() : system(std::make_shared<TimelineSystem>(&config, common::Logs::Default())) {}

void TimelineWorld::Configure(common::DataTag tag, std::shared_ptr<plat::TimelineAsset> timeline,
                              plat::DirectorUpdateMode mode) {
    config._timelines.push_back(ThemedTimeline{tag, std::move(timeline), mode});
}

void TimelineWorld::EnterHome() {
    // The group is built and injected once; a later entry only initialises the same system again.
    if (!home) {
        home = std::make_unique<plat::ecs::Systems>(world, &shared);
        home->add(system);
        home->inject();
    }
    home->init();
}

// Needs EnterHome first, as there is no group to run before it. The system runs before the step,
// so events fired by markers wait for the next call.
void TimelineWorld::Frame(float dt) {
    home->run();
    engine.step(dt);
    shared.Events.ResetAll();
}

void TimelineWorld::Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
}

void TimelineWorld::LeaveCleanup() {
    plat::ecs::Systems cleanup(world, &shared);
    cleanup.add(std::make_shared<CleanupTimelineSystem>());
    cleanup.inject();
    cleanup.init();
    cleanup.destroy();
}

std::vector<TimelineComponent*> TimelineWorld::Timelines() {
    std::vector<TimelineComponent*> out;
    auto& pool = world.pool<TimelineComponent>();
    for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<TimelineComponent>()))
        out.push_back(&pool.get(e));
    return out;
}

// With several timelines under one tag this gives the first in filter order, and null if there is
// none.
TimelineComponent* TimelineWorld::Find(common::DataTag tag) {
    for (TimelineComponent* c : Timelines())
        if (c->Tag == tag) return c;
    return nullptr;
}

int TimelineWorld::RegistryCount() { return world.filter(plat::ecs::Mask().inc<TimelineAnimatorsComponent>()).size(); }

// Counts directors whoever made them, including one that a sender brought along.
std::size_t TimelineWorld::DirectorObjects() {
    return engine.find_objects_of_type<plat::PlayableDirector>(true).size();
}

}  // namespace zarn::tubeway2::testing
