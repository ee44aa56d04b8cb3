#pragma once

#include <cstdint>
#include <vector>

#include "level/legacy/components/base_level_component_old.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "platform/engine/component.hpp"

namespace plat {
template <class T>
class TypeBuilder;
}

namespace zarn::gamecore {
class ActorBehaviour;
class DataContainer;
}  // namespace zarn::gamecore

namespace zarn::runner {

class ThemeConfig_Old;

// One pickup kind of a scheduler: its behaviour's conditions decide, its effects place it.
struct PickupSpawnData {
    plat::Handle<gamecore::ActorBehaviour> Behaviour;
    std::int32_t Weight = 0;
    std::int32_t MinDistanceToPrevious = 0;
    gamecore::DataTag_Old PickupTag;  // id 0: no pickup

    static void reflect(plat::TypeBuilder<PickupSpawnData>& t);
};

// Chooses a pickup for a spawn point: writes the spawn context into its actor's data and lets
// the kinds' behaviours choose by a weighted random number and their other conditions; the
// fallback pickup when none does.
class PickupSpawnScheduler : public plat::Component {
public:
    gamecore::DataTag_Old _actorTag;
    std::vector<PickupSpawnData> _spawnBehaviours;
    gamecore::DataTag_Old _spawnSelectedTag;
    gamecore::DataTag_Old _randomTag, _weightTag, _minDistanceToPreviousTag, _lastSpawnedZTag, _pickupTag;
    gamecore::DataTag_Old _positionTag, _parentTag, _offsetTag;
    gamecore::DataTag_Old _fallbackPickupTag;
    std::int32_t _weight = 0;

    // Places one pickup under parent. The parent entry is cleared on every exit. A missing actor
    // under _actorTag, or a fallback the theme lacks, raises a LevelDesignException naming this
    // scheduler and the tag.
    void Process(plat::Transform& parent, ThemeConfig_Old* theme, plat::Vec3 offset, bool setParent);
    // The chosen kind's tag; id 0 when none qualifies.
    gamecore::DataTag_Old EvaluateBehaviours(gamecore::DataContainer& data, const plat::Vec3& parentPosition);

    static void reflect(plat::TypeBuilder<PickupSpawnScheduler>& t);

protected:
    void on_enable() override;
};

// A pickup spawn point: the override pickup when its tag is set, else the scheduler's choice.
class PickupSpawn_Old : public BaseLevelComponent_Old {
public:
    plat::Handle<PickupSpawnScheduler> _spawnScheduler;
    gamecore::DataTag_Old _overridePickupTag;

    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;
    // The base despawn, then every direct child back to its pool.
    plat::async::Task<> Despawn(TimeLimiter& limiter) override;
    using BaseLevelComponent_Old::Despawn;

    static void reflect(plat::TypeBuilder<PickupSpawn_Old>& t);
};

}  // namespace zarn::runner
