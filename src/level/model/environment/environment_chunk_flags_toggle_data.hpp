#pragma once

#include "level/model/chunks/chunk_environment_flags.hpp"
#include "level/model/content/base_level_data.hpp"

namespace zarn::tubeway2 {

// Inside scenery: hides its subtree beside level chunks that carry one of the skip flags (the
// level chunk placed last is the one the scenery accompanies).
class EnvironmentChunkFlagsToggleData final : public BaseLevelData {
public:
    ChunkEnvironmentFlags _skipEnvironmentFlags = ChunkEnvironmentFlags{};

    // Hidden, with nothing spawned below, when the flags meet; else shown and spawned.
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;
    // True when the subtree may show beside the last level chunk.
    bool Evaluate(const LevelGenerationComponent& levelGenerationComponent) const;

    static void reflect(plat::TypeBuilder<EnvironmentChunkFlagsToggleData>& t);
};

}  // namespace zarn::tubeway2
