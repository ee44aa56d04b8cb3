#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/tags/data_tag.hpp"
#include "pickups/model/doubler/coin_doubler_activate_component.hpp"
#include "pickups/model/events/perk_triggered_event.hpp"
#include "pickups/model/magnet/magnet_activate_component.hpp"
#include "pickups/model/perks/random_power_up_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"

namespace zarn::tubeway2 {

// The random power-up perk: every PowerUpPerDistance units run, draws a power-up from the
// perk's list and requests it for the player the way its pickup would.
class RandomPowerUpPerkSystem final : public common::EcsSystem<RandomPowerUpPerkSystem>,
                                      public plat::ecs::IInit,
                                      public plat::ecs::IRun,
                                      public plat::ecs::IDestroy {
public:
    static constexpr std::string_view ClassName = "RandomPowerUpPerkSystem";

    // Starts one kind of power-up for a player.
    class IPowerUpProvider {
    public:
        virtual ~IPowerUpProvider() = default;
        virtual void Use(plat::ecs::Entity player) = 0;
    };
    // Adds the request unless one is pending.
    template <class Request>
    class RequestProvider final : public IPowerUpProvider {
    public:
        explicit RequestProvider(plat::ecs::Pool<Request>& requests) : _requests(&requests) {}
        void Use(plat::ecs::Entity player) override {
            if (!_requests->has(player)) _requests->add(player);
        }

    private:
        plat::ecs::Pool<Request>* _requests;
    };
    using MagnetProvider = RequestProvider<MagnetActivateComponent>;
    using CoinDoublerProvider = RequestProvider<CoinDoublerActivateComponent>;

    // Builds the provider table.
    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;
    // The distance count starts again in the next run.
    void destroy(plat::ecs::Systems& systems) override;

    // One draw per player; a power-up without a provider grants nothing and is not shown.
    void GiveRandomPowerUp(float powerUpPerDistance, WeightedLoopedList<common::DataTag>& powerUps);

private:
    std::unordered_map<common::DataTag, std::unique_ptr<IPowerUpProvider>> _providers;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<RandomPowerUpComponent>> _perks{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectPool<RandomPowerUpComponent> _perkPool{this};
    plat::ecs::InjectPool<PerkTriggeredEvents> _perkEvents{this};
    plat::ecs::InjectPool<MagnetActivateComponent> _magnetRequests{this};
    plat::ecs::InjectPool<CoinDoublerActivateComponent> _coinDoublerRequests{this};
};

}  // namespace zarn::tubeway2
