#pragma once

#include <vector>

#include "level/model/affectors/conditioned_event.hpp"
#include "level/model/content/base_level_data.hpp"
#include "platform/ecs/entity.hpp"

namespace zarn::tubeway2 {

// Gives its content callbacks that fire when level conditions start to hold: while spawned, an
// entity lets the update system fire the first passing event each time it changes.
class ConditionBasedAffector final : public BaseLevelData {
public:
    std::vector<ConditionedEvent> _conditionedEvents;
    std::vector<plat::ecs::PackedEntityWithWorld> _packedEntities;

    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;
    void Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) override;

    static void reflect(plat::TypeBuilder<ConditionBasedAffector>& t);
};

}  // namespace zarn::tubeway2
