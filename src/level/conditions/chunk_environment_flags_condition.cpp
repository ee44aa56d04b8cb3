/*
 * Rejects content by the environment flags of the last placed chunk, read afresh from the level at
 * each evaluation.
 */
#include "level/conditions/chunk_environment_flags_condition.hpp"

#include "level/model/chunks/last_spawned_chunk.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

bool ChunkEnvironmentFlagsCondition::Evaluate(const LevelGenerationComponent& level, const SharedData&) const {
    // One flag in common is enough to fail, however many others differ.
    return !Overlap(_skipEnvironmentFlags, LastSpawnedChunk::EnvironmentFlags(level));
}

void ChunkEnvironmentFlagsCondition::reflect(plat::TypeBuilder<ChunkEnvironmentFlagsCondition>& t) {
    t.field("_skipEnvironmentFlags", &ChunkEnvironmentFlagsCondition::_skipEnvironmentFlags);
}

}  // namespace zarn::tubeway2
