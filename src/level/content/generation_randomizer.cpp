#include "level/content/generation_randomizer.hpp"

#include "level/model/level_generation_component.hpp"
#include "platform/base/errors.hpp"

namespace zarn::tubeway2 {

common::DeterministicRandomizer& GenerationRandomizer(LevelGenerationComponent& levelGenerationComponent,
                                                      const BaseLevelData& node) {
    if (!levelGenerationComponent.Randomizer)
        throw plat::InvalidOperationException("The level generation has no randomizer for " + node.owner().name());
    return *levelGenerationComponent.Randomizer;
}

}  // namespace zarn::tubeway2
