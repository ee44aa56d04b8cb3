#pragma once

#include "level/content/repeater_data.hpp"
#include "level/content/selector_data.hpp"

namespace zarn::tubeway2 {

// A selector under a repeater that forces one choice: every repetition of one repeater spawn
// picks the same child, and the repeater's next spawn draws a new one.
class SameIndexSelectorData final : public SelectorData {
public:
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;
    void Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) override;
    std::int32_t GetSpawnIndex(LevelGenerationComponent& levelGenerationComponent) override;

    // The nearest repeater on the node's object or above it, found at spawn.
    plat::Handle<RepeaterData> _parentRepeater;

    static void reflect(plat::TypeBuilder<SameIndexSelectorData>& t);
};

}  // namespace zarn::tubeway2
