#pragma once

#include "core/hashing/deterministic_randomizer.hpp"
#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// The generation's randomizer for a node's draw; InvalidOperationException naming the node
// when the generation component has none.
common::DeterministicRandomizer& GenerationRandomizer(LevelGenerationComponent& levelGenerationComponent,
                                                      const BaseLevelData& node);

}  // namespace zarn::tubeway2
