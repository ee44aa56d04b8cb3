/*
 * Watches for scheduler events, theme events and a changed tutorial step, and answers each with
 * the same full reset of every generation. Several triggers in one frame may reset more than once,
 * which is harmless to the lists: the second pass finds them empty.
 */
#include "level/generation/cleanup_level_generation_system.hpp"

#include "level/model/content/base_level_data.hpp"
#include "level/model/events/level_scheduler_changed_event.hpp"
#include "level/model/pool/pool.hpp"
#include "presentation/model/events/theme_config_changed_event.hpp"

namespace zarn::tubeway2 {

// A missing profile reads as step 0, so a profile that appears at step 0 triggers nothing.
std::int32_t CleanupLevelGenerationSystem::ProfileTutorialStep() const {
    return _shared->Profile ? _shared->Profile->TutorialStep() : 0;
}

void CleanupLevelGenerationSystem::init(plat::ecs::Systems&) { _tutorialStep = ProfileTutorialStep(); }

void CleanupLevelGenerationSystem::run(plat::ecs::Systems&) {
    for ([[maybe_unused]] const LevelSchedulerChangedEvent& change : _shared->Events.All<LevelSchedulerChangedEvent>())
        Cleanup();
    for ([[maybe_unused]] const ThemeConfigChangedEvent& change : _shared->Events.All<ThemeConfigChangedEvent>())
        Cleanup();
    if (const std::int32_t step = ProfileTutorialStep(); step != _tutorialStep) {
        // Remembered at once, so one change of step leads to one cleanup and not to one per frame.
        _tutorialStep = step;
        Cleanup();
    }
}

void CleanupLevelGenerationSystem::destroy(plat::ecs::Systems&) { Cleanup(); }

void CleanupLevelGenerationSystem::Cleanup() {
    plat::ecs::World& world = *_world;
    for (const plat::ecs::Entity e : _levels) {
        LevelGenerationComponent& level = _levelComponents->get(e);
        level.LastSpawnedZ = 0.0f;
        level.CurrentZ = 0.0f;
        level.LastSpawned.reset();
        level.IsPreSpawned = false;
        for (const plat::Handle<plat::SceneObject>& handle : level.ActiveObjects) {
            plat::SceneObject* object = handle.try_get();
            if (!object) continue;
            // The content goes before its root returns to the pool, or the pooled copy would keep
            // it.
            if (BaseLevelData* node = object->get_component<BaseLevelData>()) node->Despawn(world, level);
            if (level.Pool) level.Pool->Despawn(*object);
        }
        level.ActiveObjects.clear();
        // Drops the per-section counters as well, so sections count from the start on the new
        // track.
        level.LevelGenerationDBs.Clear();
    }
}

}  // namespace zarn::tubeway2
