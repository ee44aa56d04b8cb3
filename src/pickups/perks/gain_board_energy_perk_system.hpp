#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/events/perk_triggered_event.hpp"
#include "pickups/model/perks/gain_board_energy_perk_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// The energy-over-time perk: board energy every Interval seconds of game time, at most once a
// frame; the timer starts on the first pass after the perk was applied and stands still while
// the game is paused.
class GainBoardEnergyPerkSystem final : public common::EcsSystem<GainBoardEnergyPerkSystem>,
                                        public plat::ecs::IRun,
                                        public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "GainBoardEnergyPerkSystem";

    void run(plat::ecs::Systems& systems) override;
    // The perk ends with the run.
    void destroy(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<GainBoardEnergyPerkComponent>> _perks{this};
    plat::ecs::InjectPool<GainBoardEnergyPerkComponent> _perkPool{this};
    plat::ecs::InjectPool<PerkTriggeredEvents> _perkEvents{this};
};

}  // namespace zarn::tubeway2
