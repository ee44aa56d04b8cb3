#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "core/tags/data_tag.hpp"
#include "level/model/weighted/weighted_looped_list.hpp"
#include "platform/engine/object.hpp"

namespace zarn::tubeway2 {

class LevelChunkData;
class BaseSection;
class EnvironmentSubDistrict;
class EnvironmentChunkSelector;

// The per-run tables of level design, keyed by the authored ids of selectors, lanes, sections
// and districts (objects sharing an id share an entry). Cleared by the generation cleanup,
// except the pickup list, which lasts as long as the generation entity.
class LevelGenerationDBs {
public:
    // A list is either kind of weighted looped list; its owner picked one when it made it.
    template <class T>
    using List = std::unique_ptr<WeightedLoopedList<T>>;

    LevelGenerationDBs() = default;
    LevelGenerationDBs(const LevelGenerationDBs&) = delete;
    LevelGenerationDBs& operator=(const LevelGenerationDBs&) = delete;

    // Empties every table but Pickups.
    void Clear();

    std::unordered_map<std::int32_t, List<std::int32_t>> SelectorDB;
    std::unordered_map<std::int32_t, List<std::int32_t>> RandomLaneDB;
    std::unordered_map<std::int32_t, List<plat::Handle<LevelChunkData>>> ChunksDB;
    std::unordered_map<std::int32_t, List<plat::Handle<BaseSection>>> SectionDB;
    // Keyed by the section object; a missing section reads as 0.
    std::unordered_map<plat::Handle<BaseSection>, std::int32_t> SectionChunkSpawnCountDB;
    std::unordered_map<plat::Handle<BaseSection>, std::int32_t> SectionSpawnCountDB;
    std::unordered_map<std::int32_t, List<plat::Handle<EnvironmentSubDistrict>>> EnvironmentSubdistrictDB;
    // Shared ownership only so that the selector's type can stay with the environment code.
    std::unordered_map<std::int32_t, std::shared_ptr<EnvironmentChunkSelector>> EnvironmentChunksDB;
    std::unordered_map<common::DataTag, float> PickupSpawnedDistanceDB;
    // Made on first use.
    List<common::DataTag> Pickups;
    std::unordered_map<common::DataTag, std::int32_t> SpawnedCounts;
};

}  // namespace zarn::tubeway2
