#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "pickups/model/boards/player_board_config_component.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"

namespace zarn::tubeway2 {

// When a run is prepared, gives every player the board multiplier 1, which the board perk may
// raise before the run starts.
class PlayerBoardConfigInitSystem final : public common::EcsSystem<PlayerBoardConfigInitSystem>,
                                          public plat::ecs::IInit {
public:
    static constexpr std::string_view ClassName = "PlayerBoardConfigInitSystem";

    void init(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<Player>> _players{this};
    plat::ecs::InjectPool<PlayerBoardConfigComponent> _configs{this};
};

}  // namespace zarn::tubeway2
