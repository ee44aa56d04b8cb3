#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/events/perk_triggered_event.hpp"
#include "pickups/model/perks/board_charge_for_coins_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// The coins-to-energy perk: every CoinsRequired coins of the run give BoardCharge energy; the
// coins below a full CoinsRequired carry to the next grant.
class BoardChargeForCoinsSystem final : public common::EcsSystem<BoardChargeForCoinsSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "BoardChargeForCoinsSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<BoardChargeForCoinsComponent>> _perks{this};
    plat::ecs::InjectPool<BoardChargeForCoinsComponent> _perkPool{this};
    plat::ecs::InjectPool<PerkTriggeredEvents> _perkEvents{this};
};

}  // namespace zarn::tubeway2
