#pragma once

#include <cstdint>
#include <string_view>

#include "level/model/sections/base_section.hpp"
#include "level/model/sections/effect.hpp"

namespace zarn::tubeway2 {

// Saves for the section the chunk count plus a draw in [min, max), which its
// ChunkSpawnedCountCondition later compares against.
class SaveChunkSpawnedCountEffect final : public Effect {
public:
    static constexpr std::string_view ClassName = "SaveChunkSpawnedCountEffect";

    plat::Handle<BaseSection> _section;
    std::int32_t _randomMin = 0;
    std::int32_t _randomMax = 0;

    // InvalidOperationException when the generation has no randomizer.
    void Apply(LevelGenerationComponent& level, SharedData& shared) override;

    static void reflect(plat::TypeBuilder<SaveChunkSpawnedCountEffect>& t);
};

}  // namespace zarn::tubeway2
