#pragma once

#include <vector>

#include "level/model/content/base_level_data.hpp"
#include "platform/ecs/entity.hpp"
#include "platform/engine/event.hpp"

namespace zarn::tubeway2 {

// Fires an authored callback once the player comes within a distance of the node that grows
// with the player's speed. Its children are not spawned with it.
class RelativePositionActionSpeedBasedAffector final : public BaseLevelData {
public:
    float _minSpeedRelativePosition = 70.0f;
    float _maxSpeedRelativePosition = 110.0f;
    plat::EngineEvent<> _onPositionReached;
    std::vector<plat::ecs::PackedEntityWithWorld> _packedEntities;

    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;
    void Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) override;

    static void reflect(plat::TypeBuilder<RelativePositionActionSpeedBasedAffector>& t);
};

}  // namespace zarn::tubeway2
