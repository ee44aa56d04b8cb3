/*
 * Finds the active chunk under the level's current z by a linear search over the placed objects.
 */
#include "level/model/chunks/level_chunk_helper.hpp"

#include "core/ecs/ecs_world_extensions.hpp"
#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/level_generation_component.hpp"

namespace zarn::tubeway2 {

LevelChunkData* LevelChunkHelper::GetCurrentChunkData(plat::ecs::World& world, std::int32_t) {
    const auto& level = common::EcsWorldExtensions::FirstComponentOrFallback<LevelGenerationComponent>(world);
    const float z = level.CurrentZ;
    for (const plat::Handle<plat::SceneObject>& placed : level.ActiveObjects) {
        const plat::SceneObject* object = placed.try_get();
        LevelChunkData* chunk = object ? object->get_component<LevelChunkData>() : nullptr;
        if (!chunk) continue;
        const float start = object->transform().position().z;
        // The end is exclusive, so at z 50 a chunk over 0-50 is passed over for one starting at
        // 50. A chunk of length 0 never matches.
        if (z >= start && z < start + chunk->EndAnchorPosition().z) return chunk;
    }
    return nullptr;
}

}  // namespace zarn::tubeway2
