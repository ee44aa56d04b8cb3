#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/hashing/deterministic_randomizer.hpp"
#include "level/model/level_generation_dbs.hpp"
#include "platform/engine/scene_object.hpp"

namespace zarn::tubeway2 {

class LevelChunkData;
class Pool;
class ThemeConfig;

// The state of the generated track, on the one generation entity of the world.
struct LevelGenerationComponent {
    // Every placed level chunk and environment chunk instance, in placement order.
    std::vector<plat::Handle<plat::SceneObject>> ActiveObjects;
    // Objects whose pools are emptied when they are removed.
    std::vector<plat::Handle<plat::SceneObject>> TearDownObjects;
    plat::Handle<tubeway2::ThemeConfig> ThemeConfig;
    // True from creation until a cleanup or the menu tear-down; read by nothing in the generation.
    bool IsPreSpawned = true;
    // Where the next level chunk starts.
    float LastSpawnedZ = 0.0f;
    // The player's track z.
    float CurrentZ = 0.0f;
    // Level chunks placed since the entity was made; never reset, so counters compare differences.
    std::int32_t ChunkSpawnCount = 0;
    // The one source of every generation draw, shared with the generation system.
    std::shared_ptr<common::DeterministicRandomizer> Randomizer;
    // The template (not the instance) of the last level chunk placed; none before the first.
    plat::Handle<LevelChunkData> LastSpawned;
    tubeway2::LevelGenerationDBs LevelGenerationDBs;
    // The pool of every track object.
    std::shared_ptr<tubeway2::Pool> Pool;
};

}  // namespace zarn::tubeway2
