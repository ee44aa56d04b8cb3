/*
 * Sets a section's saved chunk count to the current count plus a random offset, replacing an
 * earlier value. Without a target it returns before drawing, so the random sequence does not
 * advance.
 */
#include "level/effects/save_chunk_spawned_count_effect.hpp"

#include <algorithm>
#include <limits>

#include "core/utils/dictionary_helper.hpp"
#include "level/conditions/section_counter.hpp"
#include "level/model/generation_requirements.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void SaveChunkSpawnedCountEffect::Apply(LevelGenerationComponent& level, SharedData&) {
    if (!SectionCounter::HasTarget(_section, ClassName, *this)) return;
    common::DeterministicRandomizer& randomizer = *GenerationRandomizerFor(level, *this);
    std::int32_t& saved = DictionaryHelper::GetOrCreate(level.LevelGenerationDBs.SectionChunkSpawnCountDB, _section);
    // With 40 chunks spawned and bounds 3 and 6, the draw is 3, 4 or 5 and 43 to 45 is saved. One
    // operand is widened first, since a 32-bit sum would overflow before the clamp could act.
    const std::int64_t sum =
        static_cast<std::int64_t>(level.ChunkSpawnCount) + randomizer.Range(_randomMin, _randomMax);
    // Authored bounds near the int range must not overflow the sum.
    saved = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                               std::numeric_limits<std::int32_t>::max()));
}

void SaveChunkSpawnedCountEffect::reflect(plat::TypeBuilder<SaveChunkSpawnedCountEffect>& t) {
    t.field("_section", &SaveChunkSpawnedCountEffect::_section)
        .field("_randomMin", &SaveChunkSpawnedCountEffect::_randomMin)
        .field("_randomMax", &SaveChunkSpawnedCountEffect::_randomMax);
}

}  // namespace zarn::tubeway2
