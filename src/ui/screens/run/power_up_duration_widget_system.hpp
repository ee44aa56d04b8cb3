#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "pickups/model/perks/power_up_duration_doubler_component.hpp"
#include "platform/ecs/inject.hpp"
#include "ui/screens/run/powerup_duration_widget.hpp"

namespace zarn::tubeway2 {

// While the power-up duration perk is active, shows the perk-upgrade icon on every slot that
// became visible and takes its marker; without the perk the markers wait.
class PowerUpDurationWidgetSystem final : public common::EcsSystem<PowerUpDurationWidgetSystem>,
                                          public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PowerUpDurationWidgetSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<PowerUpDurationDoublerComponent>> _doublers{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PowerUpDurationWidgetActivatedComponent>> _activated{this};
    plat::ecs::InjectPool<PowerUpDurationWidgetActivatedComponent> _markers{this};
};

}  // namespace zarn::tubeway2
