#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/interactions/player_on_tarp_bounce_component.hpp"
#include "player/model/interactions/player_on_tarp_interaction_component.hpp"
#include "player/model/interactions/tarp_components.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/triggers/player_triggers_component.hpp"

namespace zarn::tubeway2 {

// Tells the player which tarp of each kind it is on, for the state step's bounce and tarp
// animations; leaving a tarp clears it in the same step.
class PlayerInteractionTarpsStep final : public common::EcsSystem<PlayerInteractionTarpsStep>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerInteractionTarpsStep";
    static common::EcsSystemOrdering RunOrder();

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectWorld _world{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, PlayerTriggersComponent>> _players{this};
    plat::ecs::InjectPool<PlayerTriggersComponent> _triggers{this};
    plat::ecs::InjectPool<TarpInteractionComponent> _interactionTarps{this};
    plat::ecs::InjectPool<TarpBounceComponent> _bounceTarps{this};
    plat::ecs::InjectPool<PlayerOnTarpInteractionComponent> _onInteraction{this};
    plat::ecs::InjectPool<PlayerOnTarpBounceComponent> _onBounce{this};
};

}  // namespace zarn::tubeway2
