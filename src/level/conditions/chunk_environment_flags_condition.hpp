#pragma once

#include "level/model/chunks/chunk_environment_flags.hpp"
#include "level/model/sections/condition.hpp"

namespace zarn::tubeway2 {

// Holds when the last placed chunk carries none of the skipped environment flags.
class ChunkEnvironmentFlagsCondition final : public Condition {
public:
    ChunkEnvironmentFlags _skipEnvironmentFlags = ChunkEnvironmentFlags{};

    bool Evaluate(const LevelGenerationComponent& level, const SharedData& shared) const override;

    static void reflect(plat::TypeBuilder<ChunkEnvironmentFlagsCondition>& t);
};

}  // namespace zarn::tubeway2
