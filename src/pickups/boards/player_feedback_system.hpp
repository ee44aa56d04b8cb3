#pragma once

#include <string_view>

#include "bootstrap/model/shared_data.hpp"
#include "core/configs/boards_config.hpp"
#include "core/ecs/ecs_system.hpp"
#include "pickups/model/boards/player_board_charge_component.hpp"
#include "pickups/model/boards/player_board_feedback_component.hpp"
#include "platform/ecs/inject.hpp"

namespace zarn::tubeway2 {

// Asks the run screen to prompt the player to use a full board: a while after the charge became
// full, then again at a fixed interval, until the player has ridden enough boards.
class PlayerFeedbackSystem final : public common::EcsSystem<PlayerFeedbackSystem>, public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerFeedbackSystem";

    explicit PlayerFeedbackSystem(const BoardsConfig& config);

    void run(plat::ecs::Systems& systems) override;

private:
    const BoardsConfig& _config;
    plat::ecs::InjectShared<SharedData> _shared{this};
    plat::ecs::InjectFilter<plat::ecs::Inc<PlayerBoardChargeComponent, PlayerBoardFeedbackComponent>> _players{this};
    plat::ecs::InjectPool<PlayerBoardChargeComponent> _charges{this};
    plat::ecs::InjectPool<PlayerBoardFeedbackComponent> _feedback{this};
};

}  // namespace zarn::tubeway2
