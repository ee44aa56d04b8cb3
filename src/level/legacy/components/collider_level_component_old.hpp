#pragma once

#include "level/legacy/components/base_level_component_old.hpp"

namespace plat {
class Collider;
}

namespace zarn::runner {

// Moves its object by the spawn offset and enables the collider on it; its despawn disables the
// collider and puts the object back where it was authored.
class ColliderLevelComponent_Old : public BaseLevelComponent_Old {
public:
    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;
    plat::async::Task<> Despawn(TimeLimiter& limiter) override;
    using BaseLevelComponent_Old::Despawn;

    const plat::Vec3& OriginalLocalPosition() const { return _originalLocalPosition; }

    static void reflect(plat::TypeBuilder<ColliderLevelComponent_Old>& t);

protected:
    void awake() override { Remember(); }

private:
    // Once: the collider disabled and the authored place kept.
    void Remember();

    plat::Handle<plat::Collider> _collider;
    plat::Vec3 _originalLocalPosition{0.0f};
    bool _remembered = false;
};

}  // namespace zarn::runner
