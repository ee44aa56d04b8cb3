#pragma once

#include <vector>

#include "level/legacy/components/base_level_component_old.hpp"
#include "level/legacy/data/base_data.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "level/legacy/random/weighted_utilities.hpp"

namespace zarn::gamecore {
class Condition;
}

namespace zarn::runner {

// The weight of one child of a selector.
struct ChildWeight : gamecore::IWeighted {
    plat::Handle<BaseLevelComponent_Old> _child;
    float _weight = 1.0f;

    const plat::Handle<BaseLevelComponent_Old>& Child() const { return _child; }
    float Weight() const override { return _weight; }

    static void reflect(plat::TypeBuilder<ChildWeight>& t);
};

// When a selector child may spawn: its cooldown (track distance since its last spawn, kept in
// the container under Tag) and its conditions.
struct SelectorChildInfo {
    gamecore::DataTag_Old Tag;
    plat::Handle<BaseLevelComponent_Old> Component;
    float Cooldown = 0.0f;
    std::vector<plat::Handle<gamecore::Condition>> Conditions;

    static void reflect(plat::TypeBuilder<SelectorChildInfo>& t);
};

class SelectorChildData : public gamecore::BaseData {
public:
    float LastSpawnPositionZ = 0.0f;
};

// Spawns one of its children, drawn by weight among those not cooling down and whose conditions
// hold; with _noRepeat each child is used once before the list refills. The candidate list and
// the cooldowns survive a despawn.
class Selector_Old : public BaseLevelComponent_Old {
public:
    std::vector<ChildWeight> _weights;
    std::int32_t _previewIndex = 0;
    bool _noRepeat = false;
    std::vector<SelectorChildInfo> _selectorChildInfos;

    const plat::Handle<BaseLevelComponent_Old>& Spawned() const { return _spawned; }

    // LevelDesignException, naming the selector, when every candidate left weighs 0.
    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;
    plat::async::Task<> Despawn(TimeLimiter& limiter) override;
    using BaseLevelComponent_Old::Despawn;

    static void reflect(plat::TypeBuilder<Selector_Old>& t);

private:
    // Drops the candidates that cool down or whose conditions fail at z.
    void DropIneligible(gamecore::DataContainer& data, float z);

    std::vector<plat::Handle<BaseLevelComponent_Old>> _levelComponentsToSpawn;
    plat::Handle<BaseLevelComponent_Old> _spawned;
    static inline std::vector<BaseLevelComponent_Old*> _tempLevelComponents;
    static inline std::vector<ChildWeight> _tempWeights;
};

}  // namespace zarn::runner
