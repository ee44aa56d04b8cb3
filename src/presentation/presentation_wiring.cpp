#include "presentation/presentation_wiring.hpp"

#include <memory>

#include "core/log/logs.hpp"
#include "presentation/shaders/configure_bend_system.hpp"
#include "presentation/themes/theme_system.hpp"

namespace zarn::tubeway2 {

void WirePresentation(GameWiring& wiring, const GameWiringContext& context) {
    using enum WiringTable;
    using common::EcsSystemType;
    const auto& themes = context.References.ThemeConfigs;
    // The home screen's and the run's, on the same theme, light and blend entities.
    const auto menuTheme = std::make_shared<ThemeSystem>(common::Logs::Default(), context.Theme, themes, false);
    const auto runTheme = std::make_shared<ThemeSystem>(common::Logs::Default(), context.Theme, themes, true);

    wiring.Partial(N, "3", EcsSystemType::Init | EcsSystemType::Load, menuTheme);

    wiring.Add(H, "6", std::make_shared<ConfigureBendSystem>(1.0f));
    wiring.Partial(H, "12", EcsSystemType::Run, menuTheme);
    wiring.Partial(H, "13", EcsSystemType::Init | EcsSystemType::Load, runTheme);

    wiring.Partial(HR, "7", EcsSystemType::Run, runTheme);

    wiring.Partial(R, "53", EcsSystemType::Run, runTheme);

    wiring.Add(C, "1", std::make_shared<ConfigureBendSystem>(0.0f));
    wiring.Partial(C, "9", EcsSystemType::Destroy, runTheme);
}

}  // namespace zarn::tubeway2
