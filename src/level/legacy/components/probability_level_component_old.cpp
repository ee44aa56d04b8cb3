/*
 * Makes one keyed draw and runs the base spawn only if it falls below the chance. The key holds
 * the object's name and place in its chunk, and a failed draw touches neither the object nor its
 * children.
 */
#include "level/legacy/components/probability_level_component_old.hpp"

#include "level/legacy/generator/time_limiter.hpp"
#include "level/legacy/random/zarn_random_instance.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

plat::async::Task<> ProbabilityLevelComponent_Old::Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme,
                                                         plat::Vec3 offset, gamecore::ZarnRandomInstance& random,
                                                         TimeLimiter& limiter) {
    const plat::Handle<ProbabilityLevelComponent_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    // The comparison is strict: with a chance of 0.25, a draw of 0.1 spawns and 0.25 does not.
    if (random.RangeFloat(GetKey(), 0.0f, 1.0f) < _probablity)
        co_await BaseLevelComponent_Old::Spawn(data, theme, offset, random, limiter);
}

void ProbabilityLevelComponent_Old::reflect(plat::TypeBuilder<ProbabilityLevelComponent_Old>& t) {
    t.field("_probablity", &ProbabilityLevelComponent_Old::_probablity);
}

}  // namespace zarn::runner
