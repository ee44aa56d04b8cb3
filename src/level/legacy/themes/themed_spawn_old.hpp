#pragma once

#include <vector>

#include "level/legacy/components/base_level_component_old.hpp"
#include "level/legacy/data/data_tag_old.hpp"
#include "level/legacy/pool/i_reference_pool_objects.hpp"

namespace zarn::runner {

// A spawn point that asks the theme for the template of its tag, places a pooled copy below
// itself and spawns the copy's own tree. It owns its copies until its despawn, or until the
// pool reports that someone else returned one.
class ThemedSpawn_Old : public BaseLevelComponent_Old, public gamecore::IReferencePoolObjects {
public:
    gamecore::DataTag_Old _referenceTag;
    plat::Vec3 _offset{0.0f};
    plat::Vec3 _angleOffset{0.0f};

    const gamecore::DataTag_Old& ReferenceTag() const { return _referenceTag; }
    void SetReferenceTag(const gamecore::DataTag_Old& tag) { _referenceTag = tag; }
    const std::vector<plat::Handle<plat::SceneObject>>& Instances() const { return _instances; }

    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;
    plat::async::Task<> Despawn(TimeLimiter& limiter) override;
    plat::async::Task<> Despawn(plat::Vec3 from, float maxDistanceZ, const DespawnThemedSpawnConfig* config,
                                BaseLevelComponent_Old* current, TimeLimiter& limiter) override;
    void OnInstanceDespawn(plat::SceneObject& instance) override;

    // A copy of the theme's template for the tag, placed at offset + _offset; none when the
    // chain maps no template.
    plat::SceneObject* GetInstance(gamecore::DataContainer& data, ThemeConfig_Old* theme, const plat::Vec3& offset);
    // Despawns the copy's tree, then forgets it (unless this spawn is gone by then).
    plat::async::Task<> OnInstanceDespawnAsync(plat::SceneObject& instance);

    static void reflect(plat::TypeBuilder<ThemedSpawn_Old>& t);

private:
    std::vector<plat::Handle<plat::SceneObject>> _instances;
};

}  // namespace zarn::runner
