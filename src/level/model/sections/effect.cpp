/*
 * Applies effects one by one, so a later effect sees what earlier ones wrote to level and shared.
 */
#include "level/model/sections/effect.hpp"

namespace zarn::tubeway2 {

void Effect::ApplyAll(std::span<const plat::Handle<Effect>> effects, LevelGenerationComponent& level,
                      SharedData& shared) {
    for (const plat::Handle<Effect>& effect : effects) effect->Apply(level, shared);
}

}  // namespace zarn::tubeway2
