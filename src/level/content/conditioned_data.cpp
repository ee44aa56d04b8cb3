/*
 * Gates a content subtree behind conditions. Spawn first makes sure the shared data is there, then
 * evaluates the conditions against the level as it stands at that moment, and hands over to the
 * base spawn if they hold.
 */
#include "level/content/conditioned_data.hpp"

#include "level/model/level_generation_data.hpp"
#include "platform/base/errors.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

bool ConditionedData::Evaluate(const LevelGenerationComponent& levelGenerationComponent,
                               const SharedData& sharedData) const {
    return Condition::AllHold(_conditions, levelGenerationComponent, sharedData);
}

void ConditionedData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                            LevelGenerationComponent& levelGenerationComponent) {
    // Evaluate takes the shared data by reference, so a null pointer has to be stopped here, even
    // when the condition list is empty.
    if (!levelGenerationData.SharedData)
        throw plat::InvalidOperationException("Conditioned content " + owner().name() + " needs the shared data");
    if (Evaluate(levelGenerationComponent, *levelGenerationData.SharedData))
        BaseLevelData::Spawn(offset, levelGenerationData, levelGenerationComponent);
}

void ConditionedData::reflect(plat::TypeBuilder<ConditionedData>& t) {
    t.field("_conditions", &ConditionedData::_conditions);
}

}  // namespace zarn::tubeway2
