#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "pickups/model/boards/player_board_ride_component.hpp"
#include "pickups/model/events/perk_triggered_event.hpp"
#include "pickups/model/perks/board_multiplier_increase_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// The board multiplier perk: shows the perk on the frame after a ride started. The increase is
// already in the board config's multiplier, which the score applies to the ride.
class BoardIncreaseMultiplierPerkSystem final : public common::EcsSystem<BoardIncreaseMultiplierPerkSystem>,
                                                public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "BoardIncreaseMultiplierPerkSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerBoardRideComponent, BoardMultiplierIncreaseComponent>> _riders{this};
    plat::ecs::InjectPool<PlayerBoardRideComponent> _rides{this};
    plat::ecs::InjectPool<PerkTriggeredEvents> _perkEvents{this};
};

}  // namespace zarn::tubeway2
