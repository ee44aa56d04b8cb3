/*
 * Compares the level's current spawn position with an authored distance, so the answer can change
 * as chunks are placed.
 */
#include "level/conditions/spawn_distance_condition.hpp"

#include "level/model/level_generation_component.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

bool SpawnDistanceCondition::Evaluate(const LevelGenerationComponent& level, const SharedData&) const {
    // The position is the left operand: LessOrEqual 100 holds at 80.
    return ComparsionUtilities::Compare(level.LastSpawnedZ, _value, _operation);
}

void SpawnDistanceCondition::reflect(plat::TypeBuilder<SpawnDistanceCondition>& t) {
    t.field("_operation", &SpawnDistanceCondition::_operation).field("_value", &SpawnDistanceCondition::_value);
}

}  // namespace zarn::tubeway2
