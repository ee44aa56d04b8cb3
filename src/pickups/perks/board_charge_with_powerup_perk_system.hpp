#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/boards/player_extra_board_on_expire_component.hpp"
#include "pickups/model/doubler/player_coin_doubler_component.hpp"
#include "pickups/model/events/perk_triggered_event.hpp"
#include "pickups/model/magnet/player_magnet_component.hpp"
#include "pickups/model/perks/board_charge_with_powerup_perk_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/creation/player_references_component.hpp"

namespace zarn::tubeway2 {

// The distance perk: distance run while a magnet or a coin doubler runs fills the perk's count,
// and a full count gives the player an extra board. The count stays full while the extra
// board is held and starts again from 0 once the board charge has used it.
class BoardChargeWithPowerupPerkSystem final : public common::EcsSystem<BoardChargeWithPowerupPerkSystem>,
                                               public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "BoardChargeWithPowerupPerkSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    bool IsPowered(plat::ecs::Entity player) const;
    void Count(plat::ecs::Entity player, plat::ecs::Entity owner, BoardChargeWithPowerupPerkComponent& perk);

    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<BoardChargeWithPowerupPerkComponent>> _perks{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerReferencesComponent>> _players{this};
    plat::ecs::InjectPool<BoardChargeWithPowerupPerkComponent> _perkPool{this};
    plat::ecs::InjectPool<PlayerCoinDoublerComponent> _doublers{this};
    plat::ecs::InjectPool<PlayerMagnetComponent> _magnets{this};
    plat::ecs::InjectPool<PlayerExtraBoardOnExpireComponent> _extraBoards{this};
    plat::ecs::InjectPool<PerkTriggeredEvents> _perkEvents{this};
};

}  // namespace zarn::tubeway2
