#pragma once

#include "level/content/entity_themed_spawn_data.hpp"

namespace zarn::tubeway2 {

// An entity themed spawn that, without an authored tag, chooses its pickup: by weight among
// the configured pickups placed at least their minimum distance ago (or never), the coin when
// none is. The choice's track z is remembered for the distance rule.
class PickupSpawnData : public EntityThemedSpawnData {
public:
    void Spawn(const plat::Vec3& offset, const LevelGenerationData& levelGenerationData,
               LevelGenerationComponent& levelGenerationComponent) override;

private:
    common::DataTag ChoosePickup(float trackZ, const LevelGenerationData& levelGenerationData,
                                 LevelGenerationComponent& levelGenerationComponent) const;
};

}  // namespace zarn::tubeway2
