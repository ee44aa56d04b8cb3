/*
 * Spawns the children in a nested loop, finishing all repetitions of one child before the next
 * child starts. Around each child's run it opens and closes a shared pick, two public fields that
 * random children below it read and fill in.
 */
#include "level/legacy/components/repeater_level_component_old.hpp"

#include "level/legacy/generator/time_limiter.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

plat::async::Task<> RepeaterLevelComponent_Old::Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme,
                                                      plat::Vec3 offset, gamecore::ZarnRandomInstance& random,
                                                      TimeLimiter& limiter) {
    const plat::Handle<RepeaterLevelComponent_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    owner().set_active(true);
    for (std::size_t c = 0; c < _childComponents.size(); ++c) {
        const bool shared = !_allowIndependentlyRandomizedChildren;
        // Clearing the index for each child gives every run its own pick instead of carrying over
        // the previous child's.
        if (shared) {
            UseRandomChildIndex = true;
            RandomChildIndex = -1;
        }
        for (std::int32_t i = 0; i < _repetitions; ++i) {
            // Looked up again for each repetition, as the child may vanish between two; the run
            // then ends with one warning.
            BaseLevelComponent_Old* child = _childComponents[c].try_get();
            if (!child) {
                ReportMissingChild();
                break;
            }
            // The first repetition is unshifted: an _offset of 4 along z places three at 0, 4 and
            // 8.
            co_await child->Spawn(data, theme, offset + _offset * static_cast<float>(i), random, limiter);
            if (!self) co_return;
        }
        // Closed after the run, so random children spawned outside it go back to their own draws.
        if (shared) UseRandomChildIndex = false;
    }
}

void RepeaterLevelComponent_Old::reflect(plat::TypeBuilder<RepeaterLevelComponent_Old>& t) {
    t.field("_repetitions", &RepeaterLevelComponent_Old::_repetitions)
        .field("_allowIndependentlyRandomizedChildren",
               &RepeaterLevelComponent_Old::_allowIndependentlyRandomizedChildren)
        .field("_overrideRandomizedChildrenIndex", &RepeaterLevelComponent_Old::_overrideRandomizedChildrenIndex)
        .field("_offset", &RepeaterLevelComponent_Old::_offset);
}

}  // namespace zarn::runner
