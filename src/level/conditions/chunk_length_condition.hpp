#pragma once

#include "core/utils/comparison_utilities.hpp"
#include "level/model/sections/condition.hpp"

namespace zarn::tubeway2 {

// Holds when the last placed chunk's length in units does NOT compare with the count: with
// LessOrEqual and 4 it passes for chunks longer than 4 units. An unknown operation passes.
class ChunkLengthCondition final : public Condition {
public:
    float EnvironmentChunkLength = 0.0f;  // authored, read by nothing
    Operation _operation = Operation::Equal;
    float _environmentChunkCount = 0.0f;

    bool Evaluate(const LevelGenerationComponent& level, const SharedData& shared) const override;

    static void reflect(plat::TypeBuilder<ChunkLengthCondition>& t);
};

}  // namespace zarn::tubeway2
