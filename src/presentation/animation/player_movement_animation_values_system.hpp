#pragma once

#include <string_view>

#include "core/ecs/ecs_system.hpp"
#include "platform/ecs/inject.hpp"
#include "player/model/interactions/player_on_tarp_interaction_component.hpp"
#include "player/model/movement/character.hpp"
#include "player/model/movement/player.hpp"
#include "player/model/movement/player_lane_component.hpp"
#include "player/model/movement/position.hpp"
#include "player/model/movement/speed.hpp"
#include "player/model/movement/states/curving.hpp"
#include "player/model/movement/states/diving.hpp"
#include "player/model/movement/states/dying.hpp"
#include "player/model/movement/states/jumping.hpp"
#include "player/model/movement/states/reviving.hpp"
#include "player/model/movement/states/rewind_enabled.hpp"
#include "player/model/movement/states/rewinding.hpp"
#include "player/model/movement/states/rolling.hpp"
#include "player/model/movement/states/stumbling.hpp"
#include "player/model/movement/velocity.hpp"
#include "presentation/model/animation/player_animation_values_component.hpp"

namespace zarn::tubeway2 {

// Copies each player's movement state into its animation values, and raises each ...Triggered
// flag for the one update in which its state begins (compared with what the previous update
// left in the record). A dying player that is reviving counts as not dying. HoldingItem is the
// magnet's to write.
class PlayerMovementAnimationValuesSystem final : public common::EcsSystem<PlayerMovementAnimationValuesSystem>,
                                                  public plat::ecs::IRun {
public:
    static constexpr std::string_view ClassName = "PlayerMovementAnimationValuesSystem";

    void run(plat::ecs::Systems& systems) override;

private:
    void Update(plat::ecs::Entity e, PlayerAnimationValuesComponent& values);

    plat::ecs::InjectFilter<plat::ecs::Inc<Player, PlayerAnimationValuesComponent>> _players{this};
    plat::ecs::InjectPool<PlayerAnimationValuesComponent> _values{this};
    plat::ecs::InjectPool<Position> _position{this};
    plat::ecs::InjectPool<Velocity> _velocity{this};
    plat::ecs::InjectPool<Speed> _speed{this};
    plat::ecs::InjectPool<Character> _character{this};
    plat::ecs::InjectPool<Jumping> _jumping{this};
    plat::ecs::InjectPool<Rolling> _rolling{this};
    plat::ecs::InjectPool<Reviving> _reviving{this};
    plat::ecs::InjectPool<Diving> _diving{this};
    plat::ecs::InjectPool<Curving> _curving{this};
    plat::ecs::InjectPool<PlayerLaneComponent> _lane{this};
    plat::ecs::InjectPool<PlayerOnTarpInteractionComponent> _tarp{this};
    plat::ecs::InjectPool<Stumbling> _stumbling{this};
    plat::ecs::InjectPool<Dying> _dying{this};
    plat::ecs::InjectPool<Rewinding> _rewinding{this};
    plat::ecs::InjectPool<RewindEnabled> _rewindEnabled{this};
};

}  // namespace zarn::tubeway2
