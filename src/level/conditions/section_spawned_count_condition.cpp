/*
 * Looks up the target section's use counter in the level's tables and compares it with an authored
 * value, after making sure there is a target.
 */
#include "level/conditions/section_spawned_count_condition.hpp"

#include "level/conditions/section_counter.hpp"
#include "level/model/level_generation_component.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

bool SectionSpawnedCountCondition::Evaluate(const LevelGenerationComponent& level, const SharedData&) const {
    // Without this check an empty target could read as 0 uses and satisfy a test such as Equal 0.
    if (!SectionCounter::HasTarget(_section, ClassName, *this)) return false;
    const float uses =
        static_cast<float>(SectionCounter::Saved(level.LevelGenerationDBs.SectionSpawnCountDB, _section));
    // A section with no entry yet compares as 0 uses.
    return ComparsionUtilities::Compare(uses, _value, _operation);
}

void SectionSpawnedCountCondition::reflect(plat::TypeBuilder<SectionSpawnedCountCondition>& t) {
    t.field("_operation", &SectionSpawnedCountCondition::_operation)
        .field("_value", &SectionSpawnedCountCondition::_value)
        .field("_section", &SectionSpawnedCountCondition::_section);
}

}  // namespace zarn::tubeway2
