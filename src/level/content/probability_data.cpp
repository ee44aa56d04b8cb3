/*
 * Gates a subtree behind one random draw per spawn.
 */
#include "level/content/probability_data.hpp"

#include "level/content/generation_randomizer.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::tubeway2 {

void ProbabilityData::Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
                            LevelGenerationComponent& levelGenerationComponent) {
    // The comparison is strict, so a probability of 0 spawns nothing. The draw is made whatever
    // the outcome, so the node uses one value of the randomizer at every spawn.
    if (GenerationRandomizer(levelGenerationComponent, *this).Range(0.0f, 1.0f) < _probablity)
        BaseLevelData::Spawn(offset, levelGenerationData, levelGenerationComponent);
}

void ProbabilityData::reflect(plat::TypeBuilder<ProbabilityData>& t) {
    t.field("_probablity", &ProbabilityData::_probablity);
}

}  // namespace zarn::tubeway2
