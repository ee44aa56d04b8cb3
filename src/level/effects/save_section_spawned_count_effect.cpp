/*
 * Raises a section's use counter in the generation's tables, and does nothing when the effect has
 * no target section.
 */
#include "level/effects/save_section_spawned_count_effect.hpp"

#include "core/utils/dictionary_helper.hpp"
#include "level/conditions/section_counter.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void SaveSectionSpawnedCountEffect::Apply(LevelGenerationComponent& level, SharedData&) {
    if (!SectionCounter::HasTarget(_section, ClassName, *this)) return;
    // The table's own entry is changed through the returned reference; a section not yet counted
    // gets its entry here.
    DictionaryHelper::GetOrCreate(level.LevelGenerationDBs.SectionSpawnCountDB, _section) += 1;
}

void SaveSectionSpawnedCountEffect::reflect(plat::TypeBuilder<SaveSectionSpawnedCountEffect>& t) {
    t.field("_section", &SaveSectionSpawnedCountEffect::_section);
}

}  // namespace zarn::tubeway2
