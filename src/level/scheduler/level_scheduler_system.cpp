/*
 * Loads scheduler configurations asynchronously and swaps the finished one into the world. Load
 * and run both park a load handle on an entity of its own through AddLoad; run later finds the
 * finished ones and passes each to Complete, the one place where the active scheduler is replaced
 * and the change announced.
 */
#include "level/scheduler/level_scheduler_system.hpp"

#include <exception>
#include <utility>
#include <vector>

#include "core/utils/load_component.hpp"
#include "level/model/events/level_scheduler_change_event.hpp"
#include "level/model/events/level_scheduler_changed_event.hpp"

namespace zarn::tubeway2 {

LevelSchedulerSystem::LevelSchedulerSystem(common::Log logger, LevelSchedulerConfigReference initial)
    : _logger(std::move(logger)), _initial(std::move(initial)) {}

LevelSchedulerSystem::LevelSchedulerSystem(LevelSchedulerConfigReference initial)
    : LevelSchedulerSystem(common::Log::Null(), std::move(initial)) {}

namespace {

using SchedulerLoad = LoadComponent<LevelSchedulerConfig>;

}  // namespace

plat::LoadHandle<LevelSchedulerConfig> LevelSchedulerSystem::StartLoad(const LevelSchedulerConfigReference& reference) {
    return plat::current_assets().load<LevelSchedulerConfig>(reference.key());
}

void LevelSchedulerSystem::AddLoad(const plat::LoadHandle<LevelSchedulerConfig>& handle) {
    plat::ecs::World& world = *_world;
    world.pool<SchedulerLoad>().add(world.new_entity()) = SchedulerLoad(handle);
}

plat::async::Task<> LevelSchedulerSystem::Load(plat::ecs::Systems&) {
    if (!_schedulers->empty()) co_return;
    plat::LoadHandle<LevelSchedulerConfig> handle = StartLoad(_initial);
    try {
        co_await handle;
    } catch (...) {
        // The handle has not reached AddLoad yet, so no entity would release it later; it is
        // released here before the failure goes on to the caller.
        handle.release();
        throw;
    }
    AddLoad(handle);
}

void LevelSchedulerSystem::run(plat::ecs::Systems&) {
    // Last yields a single event, so of several requests waiting at once one starts a load.
    if (LevelSchedulerChangeEvent change; _shared->Events.Last(change)) AddLoad(StartLoad(change.Reference));

    plat::ecs::World& world = *_world;
    // Finished entities are gathered first because the second loop deletes and creates entities,
    // which must not happen while the filter is being walked.
    std::vector<plat::ecs::Entity> done;
    for (const plat::ecs::Entity e : world.filter(plat::ecs::Mask().inc<SchedulerLoad>()))
        if (world.pool<SchedulerLoad>().get(e).Operation.is_done()) done.push_back(e);
    for (const plat::ecs::Entity e : done) {
        // The handle is copied out before del_entity removes the component that holds it.
        plat::LoadHandle<LevelSchedulerConfig> handle = world.pool<SchedulerLoad>().get(e).Operation;
        world.del_entity(e);
        Complete(std::move(handle));
    }
}

void LevelSchedulerSystem::Complete(plat::LoadHandle<LevelSchedulerConfig> handle) {
    plat::ecs::World& world = *_world;
    LevelSchedulerConfig* config = handle.result();
    if (!config) {
        // Logged rather than rethrown: a throw would end this frame for every later system,
        // while the previous scheduler can simply stay.
        const std::exception_ptr failure = std::make_exception_ptr(plat::AssetLoadException(handle.error()));
        handle.release();
        _logger.Error(LoadFailedMessage);
        _logger.Exception(failure);
        return;
    }
    // Copied for the same reason: deleting an entity changes the filter being read. The old
    // scheduler goes before the new one is added, which keeps the component single.
    std::vector<plat::ecs::Entity> previous(_schedulers->entities().begin(), _schedulers->entities().end());
    for (const plat::ecs::Entity e : previous) world.del_entity(e);
    LevelSchedulerComponent& scheduler = world.pool<LevelSchedulerComponent>().add(world.new_entity());
    scheduler.Config = config;
    scheduler.Handle = std::move(handle);
    // Pushed last, once the component is filled in; a failed load returns earlier and announces
    // nothing.
    _shared->Events.Push(LevelSchedulerChangedEvent{});
}

}  // namespace zarn::tubeway2
