#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/player_lane_component.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/states/jumping.hpp"
#include "presentation/model/animation/player_animation_values_component.hpp"

namespace zarn::tubeway2 {

// Stand-in for the player animation-values system until the animation lands: fills only what
// the guard reads of the player's animation values, every frame, as the values system will:
// Position, and JumpingTriggered and LaneChangeTriggered with the Jumping and LaneChange they
// are told from (comparing with what the previous frame left in the record).
class PlayerAnimationValuesStandInSystem final : public common::EcsSystem<PlayerAnimationValuesStandInSystem>,
                                                 public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerAnimationValuesStandInSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    plat::ecs::InjectFilter<plat::ecs::Inc<Player, PlayerAnimationValuesComponent>> _players{this};
    plat::ecs::InjectPool<PlayerAnimationValuesComponent> _values{this};
    plat::ecs::InjectPool<Position> _position{this};
    plat::ecs::InjectPool<Jumping> _jumping{this};
    plat::ecs::InjectPool<PlayerLaneComponent> _lane{this};
};

}  // namespace zarn::tubeway2
