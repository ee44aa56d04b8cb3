/*
 * Settles on one index from several sources in order of priority, then spawns that child alone.
 * The repeater above it carries shared state: the first random child to spawn in a repetition run
 * stores its draw there, and later ones reuse it until the repeater clears it for its next child.
 */
#include "level/legacy/components/random_child_spawn_component_old.hpp"

#include "level/legacy/components/repeater_level_component_old.hpp"
#include "level/legacy/generator/level_design_exception.hpp"
#include "level/legacy/generator/time_limiter.hpp"
#include "level/legacy/random/zarn_random_instance.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

namespace {

// Only -1 means unset. With 3 children, 2 passes and 3 is refused; other negative values pass and
// are brought into range later.
bool Within(std::int32_t index, std::int32_t count) { return index != -1 && index < count; }

}  // namespace

plat::async::Task<> RandomChildSpawnComponent_Old::Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme,
                                                         plat::Vec3 offset, gamecore::ZarnRandomInstance& random,
                                                         TimeLimiter& limiter) {
    const plat::Handle<RandomChildSpawnComponent_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    owner().set_active(true);
    auto* repeater = owner().get_component_in_parent<RepeaterLevelComponent_Old>(true);
    const std::int32_t override = repeater ? repeater->OverrideRandomizedChildrenIndex() : -1;
    const std::size_t children = _childComponents.size();
    if (children == 0) throw LevelDesignException("the random child " + owner().name() + " has no children");
    const auto count = static_cast<std::int32_t>(children);
    // Drawn even when another source wins, because the shared pick below may need it as its first
    // value.
    const std::int32_t r = random.Range(GetKey(), 0, count);

    std::int32_t index = r;
    // A forced or override index past the end is ignored, and the next source in the chain
    // decides.
    if (Within(_forceSpawnIndex, count)) {
        index = _forceSpawnIndex;
    } else if (Within(override, count)) {
        index = override;
    } else if (repeater && repeater->UseRandomChildIndex) {
        // If the first repetition draws 2, this stores 2 and the following repetitions spawn child
        // 2 as well, whatever they draw.
        if (repeater->RandomChildIndex == -1) repeater->RandomChildIndex = r;
        index = repeater->RandomChildIndex;
    }
    // A draw or an index past the list counts as its last child, a negative one as its first.
    const std::size_t at = gamecore::ZarnRandomInstance::IndexFromDraw(index, children);
    BaseLevelComponent_Old* child = _childComponents[at].try_get();
    // The pick stands even when its entry is empty: it is reported and no sibling is tried
    // instead.
    if (!child) {
        ReportMissingChild();
        co_return;
    }
    co_await child->Spawn(data, theme, offset, random, limiter);
}

void RandomChildSpawnComponent_Old::reflect(plat::TypeBuilder<RandomChildSpawnComponent_Old>& t) {
    t.field("_forceSpawnIndex", &RandomChildSpawnComponent_Old::_forceSpawnIndex);
}

}  // namespace zarn::runner
