/*
 * Compares how many chunks were placed since the target section's saved chunk count. The saved
 * count comes from the level's own table, and the difference from the running total goes to the
 * comparison.
 */
#include "level/conditions/chunk_spawned_count_condition.hpp"

#include <cstdint>

#include "level/conditions/section_counter.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

bool ChunkSpawnedCountCondition::Evaluate(const LevelGenerationComponent& level, const SharedData&) const {
    // An empty target fails under every operation, even one that a count of 0 would satisfy.
    if (!SectionCounter::HasTarget(_section, ClassName, *this)) return false;
    const std::int32_t saved = SectionCounter::Saved(level.LevelGenerationDBs.SectionChunkSpawnCountDB, _section);
    // Widened: a saved count far ahead must not overflow the difference.
    const std::int64_t since = static_cast<std::int64_t>(level.ChunkSpawnCount) - saved;
    // With 12 chunks placed and 9 saved, 3 is compared; without an entry it is all 12.
    return ComparsionUtilities::Compare(static_cast<float>(since), _value, _operation);
}

void ChunkSpawnedCountCondition::reflect(plat::TypeBuilder<ChunkSpawnedCountCondition>& t) {
    t.field("_operation", &ChunkSpawnedCountCondition::_operation)
        .field("_value", &ChunkSpawnedCountCondition::_value)
        .field("_section", &ChunkSpawnedCountCondition::_section);
}

}  // namespace zarn::tubeway2
