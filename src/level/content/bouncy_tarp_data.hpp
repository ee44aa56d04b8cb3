#pragma once

#include <cstdint>

#include "level/model/content/base_level_data.hpp"
#include "level/model/triggers/trigger_entity.hpp"
#include "platform/engine/object.hpp"

namespace zarn::tubeway2 {

// A tarp: while spawned, two trigger entities let the player bounce on it ("Stomp") and run
// over it ("Run"), both animating the tarp's graphics.
class BouncyTarpData final : public BaseLevelData {
public:
    static std::int32_t BounceAnimationTrigger();
    static std::int32_t RunAnimationTrigger();

    plat::Handle<plat::SceneObject> _graphicsRoot;
    plat::Handle<TriggerEntity> _bounceTrigger;
    plat::Handle<TriggerEntity> _interactionTrigger;

    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;
    // Entities someone else deleted meanwhile are skipped.
    void Despawn(plat::ecs::World& world, LevelGenerationComponent& levelGenerationComponent) override;

    static void reflect(plat::TypeBuilder<BouncyTarpData>& t);
};

}  // namespace zarn::tubeway2
