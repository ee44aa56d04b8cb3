#pragma once

#include <span>
#include <vector>

#include "level/legacy/behaviours/behaviour_interfaces.hpp"
#include "level/legacy/components/base_level_component_old.hpp"

namespace zarn::gamecore {
class Condition;
class Effect;
}  // namespace zarn::gamecore

namespace zarn::runner {

// A level component that runs conditions and effects when processed: the despawn sweep
// processes a component whose despawn handler it is instead of despawning it. It spawns no
// children and undoes a mirror of its own scale.
class ColliderBehaviour_Old : public BaseLevelComponent_Old, public gamecore::IProcess {
public:
    std::vector<plat::Handle<gamecore::Condition>> _conditions;
    std::vector<plat::Handle<gamecore::Effect>> _effects;

    std::span<const plat::Handle<gamecore::Effect>> Effects() const { return _effects; }

    plat::async::Task<> Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme, plat::Vec3 offset,
                              gamecore::ZarnRandomInstance& random, TimeLimiter& limiter) override;
    plat::async::Task<> Despawn(TimeLimiter& limiter) override;
    using BaseLevelComponent_Old::Despawn;
    // Every condition is evaluated (one that throws is logged and leaves the result); when all
    // hold, the effects in order (one that throws is logged, the next runs).
    void Process(gamecore::DataContainer& data, float dt) override;

    static void reflect(plat::TypeBuilder<ColliderBehaviour_Old>& t);
};

}  // namespace zarn::runner
