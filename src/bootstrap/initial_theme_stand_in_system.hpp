#pragma once

#include <string_view>

#include "core/ecs/ecs_roles.hpp"
#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "presentation/model/theme_config_named_reference.hpp"
#include "presentation/model/themes/active_theme_config_component.hpp"
#include "presentation/model/themes/theme_config_component.hpp"

namespace zarn::tubeway2 {

// Stand-in for the theme system until themes can switch: loads the initial theme before the
// first state starts and marks it active, so that the track has its district and themed
// templates. It never switches or releases a theme.
class InitialThemeStandInSystem final : public common::EcsSystem<InitialThemeStandInSystem>,
                                        public common::IEcsLoadSystem,
                                        public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "InitialThemeStandInSystem";

    explicit InitialThemeStandInSystem(ThemeConfigNamedReference initial);

    // Nothing when a theme is active; otherwise loads the initial one. A failed load fails the
    // phase, and with it the start-up.
    plat::async::Task<> Load(plat::ecs::Systems& systems) override;
    // The first loaded theme becomes the active one.
    void init(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<ThemeConfigComponent>> _themes{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<ThemeConfigComponent, ActiveThemeConfigComponent>> _active{this};
    ThemeConfigNamedReference _initial;
};

}  // namespace zarn::tubeway2
