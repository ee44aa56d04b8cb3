/*
 * Load creates an entity for the initial theme and waits for its asset; init then marks the first
 * theme entity active.
 */
#include "bootstrap/initial_theme_stand_in_system.hpp"

#include <utility>

namespace zarn::tubeway2 {

InitialThemeStandInSystem::InitialThemeStandInSystem(ThemeConfigNamedReference initial)
    : _initial(std::move(initial)) {}

plat::async::Task<> InitialThemeStandInSystem::Load(plat::ecs::Systems&) {
    if (!_active->empty()) co_return;
    plat::ecs::World& world = *_world;
    const plat::ecs::Entity entity = world.new_entity();
    ThemeConfigComponent& theme = world.pool<ThemeConfigComponent>().add(entity);
    theme.AssetReference = _initial.Reference;
    theme.ThemeConfigHandle = plat::current_assets().load<ThemeConfig>(_initial.Reference.key());
    // The code after the await uses this copy, not the reference into the pool.
    plat::LoadHandle<ThemeConfig> handle = theme.ThemeConfigHandle;
    try {
        co_await handle;
    } catch (...) {
        handle.release();
        // Without this, init could activate a theme whose load failed.
        world.del_entity(entity);
        throw;
    }
}

void InitialThemeStandInSystem::init(plat::ecs::Systems&) {
    // An already active theme is left in place.
    if (!_active->empty() || _themes->empty()) return;
    _world->pool<ActiveThemeConfigComponent>().add(_themes->first());
}

}  // namespace zarn::tubeway2
