/*
 * Reads the last placed chunk through its handle, with a fallback when the handle no longer
 * resolves.
 */
#include "level/model/chunks/last_spawned_chunk.hpp"

#include "level/model/chunks/level_chunk_data.hpp"
#include "level/model/level_generation_component.hpp"

namespace zarn::tubeway2::LastSpawnedChunk {

float EndAnchorZ(const LevelGenerationComponent& level) {
    const LevelChunkData* chunk = level.LastSpawned.try_get();
    return chunk ? chunk->EndAnchorPosition().z : 0.0f;
}

ChunkEnvironmentFlags EnvironmentFlags(const LevelGenerationComponent& level) {
    const LevelChunkData* chunk = level.LastSpawned.try_get();
    // The fallback is zero, not Default, so an Overlap() test against it is false for every flag.
    return chunk ? chunk->EnvironmentFlags() : ChunkEnvironmentFlags{};
}

}  // namespace zarn::tubeway2::LastSpawnedChunk
