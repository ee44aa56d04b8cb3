#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/doubler/coin_doubler_activate_component.hpp"
#include "pickups/model/doubler/coin_doubler_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"

namespace zarn::tubeway2 {

// A touched coin-doubler pickup asks the player's doubler to start; the doubler system, which
// runs before this one, takes the request in the next frame.
class CoinDoublerPickUpSystem final : public common::EcsSystem<CoinDoublerPickUpSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "CoinDoublerPickUpSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<TriggeredComponent, CoinDoublerComponent>> _touched{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectPool<CoinDoublerActivateComponent> _requests{this};
};

}  // namespace zarn::tubeway2
