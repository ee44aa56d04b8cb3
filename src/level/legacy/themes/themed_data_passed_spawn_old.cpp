/*
 * Places the copy through the base class's GetInstance, so it is recorded for the base despawn,
 * but spawns it through its data-pass component and then assigns the pairs. A copy without that
 * component stays placed and gets no tree spawn.
 */
#include "level/legacy/themes/themed_data_passed_spawn_old.hpp"

#include "level/legacy/components/data_pass_level_component_old.hpp"
#include "level/legacy/generator/time_limiter.hpp"
#include "platform/engine/type_registry.hpp"

namespace zarn::runner {

plat::async::Task<> ThemedDataPassedSpawn_Old::Spawn(gamecore::DataContainer& data, ThemeConfig_Old* theme,
                                                     plat::Vec3 offset, gamecore::ZarnRandomInstance& random,
                                                     TimeLimiter& limiter) {
    const plat::Handle<ThemedDataPassedSpawn_Old> self(this);
    co_await limiter.WaitTask();
    if (!self) co_return;
    plat::SceneObject* instance = GetInstance(data, theme, offset);
    if (!instance) co_return;
    auto* pass = instance->get_component<DataPassLevelComponent_Old>();
    if (!pass) co_return;
    const plat::Handle<DataPassLevelComponent_Old> target(pass);
    co_await pass->Spawn(data, theme, plat::Vec3(0.0f), random, limiter);
    // Either object can be gone after the wait, so both handles are checked; the pairs go in last,
    // once the component's own spawn has finished.
    if (self && target) pass->PassedDataTags = _floatPassedData;
}

void ThemedDataPassedSpawn_Old::reflect(plat::TypeBuilder<ThemedDataPassedSpawn_Old>& t) {
    t.field("_floatPassedData", &ThemedDataPassedSpawn_Old::_floatPassedData);
}

}  // namespace zarn::runner
