#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/configs/boards_config.hpp"
#include "core/ecs/ecs_system.hpp"
#include "core/event/event_component.hpp"
#include "pickups/model/boards/player_board_charge_component.hpp"
#include "pickups/model/boards/player_board_ride_component.hpp"
#include "pickups/model/boards/player_extra_board_on_expire_component.hpp"
#include "pickups/model/boards/start_with_board_component.hpp"
#include "pickups/model/events/perk_triggered_event.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/states/reviving.hpp"
#include "presentation/model/configs/fx_config.hpp"
#include "presentation/model/fx/fx_event.hpp"

namespace zarn::tubeway2 {

// The board charge: fills from energy events, becomes full, turns a tap on a full charge into a
// ride, drains while the board is ridden and ends the ride when it runs dry; a death puts it
// aside and a revive brings it back.
class PlayerBoardChargeSystem final : public common::EcsSystem<PlayerBoardChargeSystem>,
                                      public plat::ecs::IInit,
                                      public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerBoardChargeSystem";

    // InvalidOperationException when the configuration's charge values are unusable.
    PlayerBoardChargeSystem(const BoardsConfig& config, const FxConfig& fx);

    // Every player's charge starts empty, with the configuration's energy values.
    void init(plat::ecs::Systems& systems) override;
    void run(plat::ecs::Systems& systems) override;

    static void ForceActivateBoard(PlayerBoardChargeComponent& charge);

private:
    void Activate(plat::ecs::Entity player, PlayerBoardChargeComponent& charge);
    void PlayBoardBack(plat::ecs::Entity player, bool play);

    const BoardsConfig& _config;
    const FxConfig& _fx;

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<
        plat::ecs::Inc<PlayerBoardChargeComponent, PlayerBoardRideComponent, common::event::EventComponent<FxEvent>>>
        _players{this};
    plat::ecs::InjectPool<PlayerBoardChargeComponent> _charges{this};
    plat::ecs::InjectPool<PlayerBoardRideComponent> _rides{this};
    plat::ecs::InjectPool<common::event::EventComponent<FxEvent>> _fxEvents{this};
    plat::ecs::InjectPool<StartWithBoardComponent> _startWithBoard{this};
    plat::ecs::InjectPool<PerkTriggeredEvents> _perkTriggers{this};
    plat::ecs::InjectPool<PlayerExtraBoardOnExpireComponent> _extraBoards{this};
    plat::ecs::InjectPool<Reviving> _reviving{this};
};

}  // namespace zarn::tubeway2
