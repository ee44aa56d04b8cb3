#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "level/model/triggers/trigger_component.hpp"
#include "level/model/triggers/triggered_component.hpp"
#include "pickups/model/coins/coin_pickup_component.hpp"
#include "pickups/model/motion/multiplier_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Turns every touched coin into a CoinPickedUp worth its coins times its multiplier. The coin
// itself stays; its template's destroy marker removes it next frame.
class CoinsPickupSystem final : public common::EcsSystem<CoinsPickupSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "CoinsPickupSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<CoinPickupComponent, TriggerComponent, TriggeredComponent>> _touched{this};
    plat::ecs::InjectPool<CoinPickupComponent> _coins{this};
    plat::ecs::InjectPool<MultiplierComponent> _multipliers{this};
};

}  // namespace zarn::tubeway2
