/*
 * Dereferences the result of GenerationRandomizerFor, so that content nodes can draw from a
 * reference without a null check of their own.
 */
#include "level/content/generation_randomizer.hpp"

#include "level/model/generation_requirements.hpp"

namespace zarn::tubeway2 {

common::DeterministicRandomizer& GenerationRandomizer(LevelGenerationComponent& levelGenerationComponent,
                                                      const BaseLevelData& node) {
    return *GenerationRandomizerFor(levelGenerationComponent, node);
}

}  // namespace zarn::tubeway2
