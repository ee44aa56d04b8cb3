/*
 * An effect that holds only the section it counts for; the count itself lives in the level
 * generation component, so applying the effect leaves the effect unchanged.
 */
#pragma once

#include <string_view>

#include "level/model/sections/base_section.hpp"
#include "level/model/sections/effect.hpp"

namespace zarn::tubeway2 {

// Counts one more use of the section.
class SaveSectionSpawnedCountEffect final : public Effect {
public:
    static constexpr std::string_view ClassName = "SaveSectionSpawnedCountEffect";

    plat::Handle<BaseSection> _section;

    void Apply(LevelGenerationComponent& level, SharedData& shared) override;

    static void reflect(plat::TypeBuilder<SaveSectionSpawnedCountEffect>& t);
};

}  // namespace zarn::tubeway2
