#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "pickups/model/boards/player_board_ride_component.hpp"
#include "pickups/model/events/perk_triggered_event.hpp"
#include "pickups/model/magnet/magnet_activate_component.hpp"
#include "pickups/model/perks/magnet_on_board_perk_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// The magnet-on-board perk: on the frame after a ride started, requests the magnet (unless a
// request is already pending) for the magnet system to start later in the frame.
class MagnetOnBoardPerkSystem final : public common::EcsSystem<MagnetOnBoardPerkSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "MagnetOnBoardPerkSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerBoardRideComponent, MagnetOnBoardPerkComponent>> _riders{this};
    plat::ecs::InjectPool<PlayerBoardRideComponent> _rides{this};
    plat::ecs::InjectPool<MagnetActivateComponent> _magnetRequests{this};
    plat::ecs::InjectPool<PerkTriggeredEvents> _perkEvents{this};
};

}  // namespace zarn::tubeway2
